/*
 * Checks the device entries, base sums and stock figures of the sub-categories G 1 to G 3, U 1 to
 * U 3, W 1 and W 2. The DeviceCategory constants hold what differs between them, the field names
 * and filters, so that a rule form is written once and takes the category as a parameter. A rule
 * function either hands a list of presence tests to checkPresence or opens a RuleScope, sets its
 * range, prepares its references and gives check a lambda that returns true when the error is to
 * be reported. The filters are shared, non-const objects, and a rule function that uses them makes
 * a FilterBinding before its check.
 */
#include "generated/vgnanmeldungbe_2/DeviceCategories.h"

#include "generated/common/PresenceRules.h"

namespace vopa_vgnanmeldungbe_2 {

using namespace vopa::generated;
using Second = CodeFilter::Second;
using Test = PresenceRule::Test;

namespace {

// The filters, one per code, and for U per code and exchange mark.
constexpr Layers kEntry = {-2, 1, 1, -1, 1};
// The code is compared as text and must equal a value in the enumeration of "GKategorie_G" in the
// field table. A code changed in one place only would leave the sub-category without matching
// entries.
CodeFilter kFilterG1{"GKategorie_G", kEntry, "1"};
CodeFilter kFilterG2{"GKategorie_G", kEntry, "2"};
CodeFilter kFilterG3{"GKategorie_G", kEntry, "3"};
// "1" to "3" are codes of G as well, so only the field name keeps U 1 apart from G 1.
CodeFilter kFilterU1{"GKategorie_U_W", kEntry, "1"};
CodeFilter kFilterU2{"GKategorie_U_W", kEntry, "2"};
CodeFilter kFilterU3{"GKategorie_U_W", kEntry, "3"};
CodeFilter kFilterW1{"GKategorie_U_W", kEntry, "4"};
CodeFilter kFilterW2{"GKategorie_U_W", kEntry, "5"};
// The unexchanged and exchanged filters split the entries of one U code by whether "Austausch_U"
// is there; its value plays no part. With five U 1 entries of which two carry the mark, kFilterU1
// picks five, kUnexchangedU1 three and kExchangedU1 two.
CodeFilter kUnexchangedU1{"GKategorie_U_W", kEntry, "1", "Austausch_U", Second::absent};
CodeFilter kUnexchangedU2{"GKategorie_U_W", kEntry, "2", "Austausch_U", Second::absent};
CodeFilter kUnexchangedU3{"GKategorie_U_W", kEntry, "3", "Austausch_U", Second::absent};
CodeFilter kExchangedU1{"GKategorie_U_W", kEntry, "1", "Austausch_U", Second::present};
CodeFilter kExchangedU2{"GKategorie_U_W", kEntry, "2", "Austausch_U", Second::present};
CodeFilter kExchangedU3{"GKategorie_U_W", kEntry, "3", "Austausch_U", Second::present};

// For the fields that occur once per return, such as the base sums and stock figures. They lie one
// layer higher than the fields of a device entry, hence four values and not five.
constexpr Layers kOnce = {-2, 1, 1, 1};
// The entries 1 to 100 of a device group, for a filter to pick those of a sub-category.
constexpr Layers kEntries = {-2, 1, 1, range(1, 100), 1};

}  // namespace

// The initialisers go by position, so the order must stay that of the struct: devices, three
// filters, base sum, opening, additions, disposals, closing. Swapped names would still compile, as
// they are plain strings. For G the device field is the balance, so its entries can be totalled,
// and an entry without a balance does not count as present.
const DeviceCategory kG1{"Positiver_Saldo_G",
                         &kFilterG1,
                         nullptr,
                         nullptr,
                         "Summe_BMG_G1",
                         "Bestandsentwicklung_G1_AB",
                         "Bestandsentwicklung_G1_Zugang",
                         "Bestandsentwicklung_G1_Abgang",
                         "Bestandsentwicklung_G1_EB"};
const DeviceCategory kG2{"Positiver_Saldo_G",
                         &kFilterG2,
                         nullptr,
                         nullptr,
                         "Summe_BMG_G2",
                         "Bestandsentwicklung_G2_AB",
                         "Bestandsentwicklung_G2_Zugang",
                         "Bestandsentwicklung_G2_Abgang",
                         "Bestandsentwicklung_G2_EB"};
const DeviceCategory kG3{"Positiver_Saldo_G",
                         &kFilterG3,
                         nullptr,
                         nullptr,
                         "Summe_BMG_G3",
                         "Bestandsentwicklung_G3_AB",
                         "Bestandsentwicklung_G3_Zugang",
                         "Bestandsentwicklung_G3_Abgang",
                         "Bestandsentwicklung_G3_EB"};
// For U and W the device field is the category code itself. It shows that an entry exists but is
// no amount, so these entries are counted and not summed.
const DeviceCategory kU1{"GKategorie_U_W",
                         &kFilterU1,
                         &kUnexchangedU1,
                         &kExchangedU1,
                         "Summe_BMG_U1",
                         "Bestandsentwicklung_U1_AB",
                         "Bestandsentwicklung_U1_Zugang",
                         "Bestandsentwicklung_U1_Abgang",
                         "Bestandsentwicklung_U1_EB"};
const DeviceCategory kU2{"GKategorie_U_W",
                         &kFilterU2,
                         &kUnexchangedU2,
                         &kExchangedU2,
                         "Summe_BMG_U2",
                         "Bestandsentwicklung_U2_AB",
                         "Bestandsentwicklung_U2_Zugang",
                         "Bestandsentwicklung_U2_Abgang",
                         "Bestandsentwicklung_U2_EB"};
const DeviceCategory kU3{"GKategorie_U_W",
                         &kFilterU3,
                         &kUnexchangedU3,
                         &kExchangedU3,
                         "Summe_BMG_U3",
                         "Bestandsentwicklung_U3_AB",
                         "Bestandsentwicklung_U3_Zugang",
                         "Bestandsentwicklung_U3_Abgang",
                         "Bestandsentwicklung_U3_EB"};
// W has no exchange filters. The null pointers also steer countDiffersFromDetails to its plain
// count, and they rule W out for the functions that dereference them.
const DeviceCategory kW1{"GKategorie_U_W",
                         &kFilterW1,
                         nullptr,
                         nullptr,
                         "Summe_BMG_W1",
                         "Bestandsentwicklung_W1_AB",
                         "Bestandsentwicklung_W1_Zugang",
                         "Bestandsentwicklung_W1_Abgang",
                         "Bestandsentwicklung_W1_EB"};
const DeviceCategory kW2{"GKategorie_U_W",
                         &kFilterW2,
                         nullptr,
                         nullptr,
                         "Summe_BMG_W2",
                         "Bestandsentwicklung_W2_AB",
                         "Bestandsentwicklung_W2_Zugang",
                         "Bestandsentwicklung_W2_Abgang",
                         "Bestandsentwicklung_W2_EB"};

// Keeps a pointer to the filter, so the caller must pass a long-lived object and not a temporary.
// The filter is a parameter of its own because U rules need up to three references to the same
// field.
FieldReference devicesOf(const DeviceCategory& category, CodeFilter& filter) {
  return field(category.devices, kEntries, &filter);
}

void deviceDetailMissing(Controller& c, const ContextIndex& contextIndex, const char* rulePath,
                         const char* ruleId, const char* group, const char* fieldName,
                         const char* message) {
  RuleScope rule(c, rulePath, kFehler);
  // When bounded returns false the rule ends here without a check. The fourth layer is -1 in the
  // references below, so that entry and detail belong to the same row and a detail in row 2 cannot
  // make up for one missing in row 1.
  if (!rule.bounded({-2, 1, 1, 1, 1}, {Bound{2, 100}}, contextIndex)) return;
  const FieldReference entry = container(group, {-2, 1, 1, -1});
  const FieldReference detail = field(fieldName, {-2, 1, 1, -1, 1});
  const RefList& entryL = rule.refs(entry);
  const RefList& detailL = rule.refs(detail);
  rule.check(fieldName, ruleId, message, [&](const IterationState& s) {
    return holds(c.isFilled(s, entryL)) && holds(c.isAbsent(s, detailL));
  });
}

void baseSumMissing(Controller& c, const char* rulePath, const char* ruleId,
                    const DeviceCategory& category, const char* message) {
  // The binding has to be in scope while the check runs, so it is made first and lives to the end
  // of the function.
  const FilterBinding binding(c);
  checkPresence(c, {},
                {rulePath,
                 kFehler,
                 category.baseSum,
                 ruleId,
                 message,
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{category.baseSum, kOnce}}},
                  {Test::isAnyPresent, {{category.devices, kEntries, category.all}}}}});
}

// Works for U 1 to U 3 only: the exchange filters are dereferenced without a test and are null for
// G and W.
void uBaseSumMissing(Controller& c, const char* rulePath, const char* ruleId,
                     const DeviceCategory& category, const char* message) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FilterBinding binding(c);
  const FieldReference baseSum = field(category.baseSum, kOnce);
  const FieldReference devices = devicesOf(category, *category.all);
  const FieldReference unexchanged = devicesOf(category, *category.unexchanged);
  const FieldReference exchanged = devicesOf(category, *category.exchanged);
  const RefList& baseSumL = rule.refs(baseSum);
  const RefList& devicesL = rule.refs(devices);
  const RefList& unexchangedL = rule.refs(unexchanged);
  const RefList& exchangedL = rule.refs(exchanged);
  rule.check(category.baseSum, ruleId, message, [&](const IterationState& s) {
    if (!holds(c.isAbsent(s, baseSumL)) || !holds(c.isAnyPresent(s, devicesL))) return false;
    // Three unmarked and two marked entries are reported here, and so are two of each. With one
    // unmarked and two marked this rule stays silent, and replacementsMissing is the form for that
    // case.
    const IXURationalNumber withMark = c.countPresent(s, exchangedL);
    const IXURationalNumber withoutMark = c.countPresent(s, unexchangedL);
    return holds(c.compareNumbers(OP_GREATER_EQUAL, withoutMark, withMark));
  });
}

// Both tests must be met. One absent figure is enough for the second, so an opening stock of 4
// with no closing stock is reported although the other figures are there.
void stockIncomplete(Controller& c, const char* rulePath, const char* ruleId,
                     const DeviceCategory& category) {
  const FilterBinding binding(c);
  checkPresence(c, {},
                {rulePath,
                 kFehler,
                 category.opening,
                 ruleId,
                 "Bitte geben Sie den Anfangsbestand, die Zugänge sowie Abgänge und den Endbestand "
                 "im Auslesezeitraum an (gegebenenfalls mit Wert \"0\").",
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isAnyPresent, {{category.devices, kEntries, category.all}}},
                  {Test::isAnyAbsent,
                   {{category.opening, kOnce},
                    {category.additions, kOnce},
                    {category.disposals, kOnce},
                    {category.closing, kOnce}}}}});
}

// Uses no device entries, hence no filter and no binding.
void disposalsAboveStock(Controller& c, const char* rulePath, const char* ruleId,
                         const DeviceCategory& category) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference opening = field(category.opening, kOnce);
  const FieldReference disposals = field(category.disposals, kOnce);
  const FieldReference additions = field(category.additions, kOnce);
  const RefList& openingL = rule.refs(opening);
  const RefList& stockL = rule.refs(opening, additions);
  rule.check(category.disposals, ruleId,
             "Der Wert der Abgänge darf nicht größer sein als die Summe von Anfangsbestand und "
             "Zugängen.",
             [&](const IterationState& s) {
               // Without an opening stock there is nothing to compare with, and the rule stays
               // silent; the missing figure is the matter of stockIncomplete. With opening stock 5
               // and additions 2 the stock is 7: disposals of 8 are reported, 7 are not.
               if (!holds(c.isPresent(s, openingL))) return false;
               const IXURationalNumber stock = c.sum(s, stockL);
               const IXURationalNumber disposed = c.getNumberValue(s, disposals);
               return holds(c.compareNumbers(OP_GREATER, disposed, stock));
             });
}

// The mirror image of baseSumMissing: the two need opposite states of the base sum, so they cannot
// both report the same category.
void sumWithoutDetails(Controller& c, const char* rulePath, const char* ruleId,
                       const DeviceCategory& category, const char* message) {
  const FilterBinding binding(c);
  checkPresence(c, {},
                {rulePath,
                 kFehler,
                 category.baseSum,
                 ruleId,
                 message,
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isPresent, {{category.baseSum, kOnce}}},
                  {Test::isAbsent, {{category.devices, kEntries, category.all}}}}});
}

// The reported field is a parameter because any one of the four figures can trigger the rule, and
// the category alone does not tell where the message belongs.
void stockWithoutDevices(Controller& c, const char* rulePath, const char* ruleId,
                         const DeviceCategory& category, const char* reportedField,
                         const char* message) {
  const FilterBinding binding(c);
  checkPresence(c, {},
                {rulePath,
                 kFehler,
                 reportedField,
                 ruleId,
                 message,
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isAnyPresent,
                   {{category.opening, kOnce},
                    {category.additions, kOnce},
                    {category.disposals, kOnce},
                    {category.closing, kOnce}}},
                  {Test::isAbsent, {{category.devices, kEntries, category.all}}}}});
}

void dateInFuture(Controller& c, const ContextIndex& contextIndex, const char* rulePath,
                  const char* ruleId, const char* fieldName, const char* message) {
  RuleScope rule(c, rulePath, kFehler);
  if (!rule.bounded({-2, 1, 1, 1, 1}, {Bound{2, 100}}, contextIndex)) return;
  const FieldReference date = field(fieldName, {-2, 1, 1, -1, 1});
  const RefList& dateL = rule.refs(date);
  rule.check(fieldName, ruleId, message, [&](const IterationState& s) {
    // An absent date is left alone, so that no comparison is made with a value that was not
    // entered. The comparison is strict: a date equal to today passes, the day after is reported.
    if (!holds(c.isPresent(s, dateL))) return false;
    const IXUDate today = c.getToday();
    const IXUDate value = c.getDateValue(s, date);
    return holds(c.compareDates(OP_GREATER, value, today));
  });
}

void replacementsMissing(Controller& c, const char* rulePath, const char* ruleId,
                         const DeviceCategory& category) {
  RuleScope rule(c, rulePath, kFehler);
  // Five layers here, not four as in the other single-run rules, because the message goes to
  // "GKategorie_U_W", a field inside a device entry. Like uBaseSumMissing, this form needs a
  // category with exchange filters.
  rule.fixed({-2, 1, 1, 1, 1});
  const FilterBinding binding(c);
  const FieldReference unexchanged = devicesOf(category, *category.unexchanged);
  const FieldReference exchanged = devicesOf(category, *category.exchanged);
  const RefList& unexchangedL = rule.refs(unexchanged);
  const RefList& exchangedL = rule.refs(exchanged);
  rule.check("GKategorie_U_W", ruleId,
             "Es wurde angegeben, dass Unterhaltungsspielautomaten ausgetauscht wurden. Die Anzahl "
             "dieser Automaten ist möglicherweise unvollständig. Bitte geben Sie auch die "
             "Automaten an, die im Rahmen des Austauschs neu aufgestellt wurden.",
             [&](const IterationState& s) {
               const IXURationalNumber withMark = c.countPresent(s, exchangedL);
               const IXURationalNumber withoutMark = c.countPresent(s, unexchangedL);
               // One unmarked entry against two marked ones is reported; equal numbers pass. This
               // is the exact opposite of the condition in uBaseSumMissing and
               // countDiffersFromDetails, so those stay silent whenever this rule reports.
               return holds(c.compareNumbers(OP_LESS, withoutMark, withMark));
             });
}

void sumDiffersFromDetails(Controller& c, const char* rulePath, const char* ruleId,
                           const DeviceCategory& category, const char* message) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FilterBinding binding(c);
  const FieldReference baseSum = field(category.baseSum, kOnce);
  const FieldReference devices = devicesOf(category, *category.all);
  const RefList& baseSumL = rule.refs(baseSum);
  const RefList& devicesL = rule.refs(devices);
  rule.check(category.baseSum, ruleId, message, [&](const IterationState& s) {
    // Both sides must be there before they are compared; baseSumMissing and sumWithoutDetails
    // cover the cases where one is missing. Balances of 100.00 and 50.50 give 150.50, and a stated
    // 150.00 is reported, as no tolerance is applied.
    if (!holds(c.isPresent(s, baseSumL)) || !holds(c.isAnyPresent(s, devicesL))) return false;
    const IXURationalNumber total = c.sum(s, devicesL);
    const IXURationalNumber stated = c.getNumberValue(s, baseSum);
    return holds(c.compareNumbers(OP_NOT_EQUAL, stated, total));
  });
}

void countDiffersFromDetails(Controller& c, const char* rulePath, const char* ruleId,
                             const DeviceCategory& category, const char* message) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FilterBinding binding(c);
  const FieldReference stated = field(category.baseSum, kOnce);
  const FieldReference devices = devicesOf(category, *category.all);
  const RefList& statedL = rule.refs(stated);
  const RefList& devicesL = rule.refs(devices);
  // Must come before the exchange filters are dereferenced below. For W the count of the entries
  // is the expected number, so three W 1 entries ask for a stated 3.
  if (category.exchanged == nullptr) {
    rule.check(category.baseSum, ruleId, message, [&](const IterationState& s) {
      if (!holds(c.isPresent(s, statedL)) || !holds(c.isAnyPresent(s, devicesL))) return false;
      const IXURationalNumber count = c.countPresent(s, devicesL);
      const IXURationalNumber value = c.getNumberValue(s, stated);
      return holds(c.compareNumbers(OP_NOT_EQUAL, value, count));
    });
    return;
  }
  const RefList& unexchangedL = rule.refs(devicesOf(category, *category.unexchanged));
  const RefList& exchangedL = rule.refs(devicesOf(category, *category.exchanged));
  rule.check(category.baseSum, ruleId, message, [&](const IterationState& s) {
    if (!holds(c.isPresent(s, statedL)) || !holds(c.isAnyPresent(s, devicesL))) return false;
    const IXURationalNumber withMark = c.countPresent(s, exchangedL);
    const IXURationalNumber withoutMark = c.countPresent(s, unexchangedL);
    // With fewer unmarked than marked entries the list itself is incomplete, and
    // replacementsMissing is the rule to report it.
    if (!holds(c.compareNumbers(OP_GREATER_EQUAL, withoutMark, withMark))) return false;
    const IXURationalNumber marked = c.countPresent(s, exchangedL);
    const IXURationalNumber all = c.countPresent(s, devicesL);
    // A marked entry is an exchanged device whose replacement is listed as well, so it must not
    // count twice. Five entries with two marked give 5 - 2 = 3, and a stated 5 is reported.
    const IXURationalNumber expected = all.subtract(marked);
    const IXURationalNumber value = c.getNumberValue(s, stated);
    return holds(c.compareNumbers(OP_NOT_EQUAL, value, expected));
  });
}

void closingStockWrong(Controller& c, const char* rulePath, const char* ruleId,
                       const DeviceCategory& category, StockGuard guard) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference closing = field(category.closing, kOnce);
  const FieldReference opening = field(category.opening, kOnce);
  const FieldReference additions = field(category.additions, kOnce);
  const FieldReference disposals = field(category.disposals, kOnce);
  const RefList& closingL = rule.refs(closing);
  const RefList& openingL = rule.refs(opening);
  const RefList& stockL = rule.refs(opening, additions);
  const RefList& othersL = rule.refs(opening, additions, disposals);
  // Kept apart from the guards because both of them end in this same equation. Opening stock 10,
  // additions 3 and disposals 4 give 9, so a closing stock of 8 fails.
  const auto equationFails = [&](const IterationState& s) {
    const IXURationalNumber disposed = c.getNumberValue(s, disposals);
    const IXURationalNumber added = c.getNumberValue(s, additions);
    const IXURationalNumber opened = c.getNumberValue(s, opening);
    const IXURationalNumber expected = opened.add(added).subtract(disposed);
    const IXURationalNumber closed = c.getNumberValue(s, closing);
    return holds(c.compareNumbers(OP_NOT_EQUAL, closed, expected));
  };
  rule.check(category.closing, ruleId,
             "Der Endbestand entspricht nicht der Berechnung aus Anfangsbestand plus Zugängen "
             "minus Abgängen.",
             [&](const IterationState& s) {
               if (!holds(c.isPresent(s, closingL))) return false;
               // The looser guard needs just one of the other figures: additions of 3 alone ask
               // for a closing stock of 3. The test is still needed, since a closing stock with no
               // other figure would otherwise be compared with 0.
               if (guard == StockGuard::anyFigure) {
                 return holds(c.isAnyPresent(s, othersL)) && equationFails(s);
               }
               if (!holds(c.isPresent(s, openingL))) return false;
               const IXURationalNumber stock = c.sum(s, stockL);
               const IXURationalNumber disposed = c.getNumberValue(s, disposals);
               // Disposals above the stock are left to disposalsAboveStock, so that one wrong
               // figure does not bring two messages. With a stock of 13, disposals of 14 end here,
               // while 13 go on to the equation and ask for a closing stock of 0.
               return holds(c.compareNumbers(OP_LESS_EQUAL, disposed, stock)) && equationFails(s);
             });
}

}  // namespace vopa_vgnanmeldungbe_2
