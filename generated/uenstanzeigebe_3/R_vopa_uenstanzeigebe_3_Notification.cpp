// The notification's own rules: tax office and tax number, beginning and end of the offer, the
// tax period and the number of beds, the address of the object, tax advice with its structural
// check. Every rule sees one
// state, the first occurrence of each level of its reported field; none reads the context index.

#include <initializer_list>
#include <string>

#include "generated/common/AttachmentRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/common/TaxOfficeRules.h"
#include "generated/uenstanzeigebe_3/R_vopa_uenstanzeigebe_3.h"

namespace vopa_uenstanzeigebe_3 {

using namespace vopa::generated;

namespace {

// Fields of the operator section and of the object's address: root, UENSTAnzeigeBE, the section,
// its group, the field.
constexpr Layers kGroupField = {-2, 1, 1, 1, 1};
// Fields directly below a section (Steuernummer, StlBeratung) and containers of that depth.
constexpr Layers kSectionField = {-2, 1, 1, 1};

// A tick and its date in one group: the tick present and the date absent (tickFirst), or the
// tick absent and the date present; reported on the tick.
void tickWithDate(Controller& c, const char* rulePath, const char* ruleId, const char* tick,
                  const char* date, bool tickFirst, const char* message) {
  // The path identifies the rule and kFehler makes its result an error; rules that only advise
  // pass kHinweis instead.
  RuleScope rule(c, rulePath, kFehler);
  // The one state to look at is set before check runs the condition. It has the depth of the
  // reported field, five layers here.
  rule.fixed(templateOf(kGroupField));
  const RefList& tickL = rule.refs(field(tick, kGroupField));
  const RefList& dateL = rule.refs(field(date, kGroupField));
  // Both sides of the conditional are existing lists, so these are further names for tickL and
  // dateL and nothing is copied.
  const RefList& present = tickFirst ? tickL : dateL;
  const RefList& absent = tickFirst ? dateL : tickL;
  // The lambda captures by reference, so the lists it uses have to stay alive in this function
  // while check runs.
  rule.check(tick, ruleId, message, [&](const IterationState& s) {
    // In both directions the tick is tested first and the date only if that test holds. With
    // tickFirst a ticked beginning without a date applies; without it, a date without a tick
    // applies. Both filled or both empty fits neither direction.
    if (tickFirst) return holds(c.isPresent(s, present)) && holds(c.isAbsent(s, absent));
    return holds(c.isAbsent(s, absent)) && holds(c.isPresent(s, present));
  });
}

// The three tax periods in the order the rules name them.
RefList taxPeriods() { return fields({"Quartal", "Monat_Wahl", "Monat"}, kGroupField); }

// A number of beds above or below its limit beside one tax period, reported on the beds.
void bedsBesidePeriod(Controller& c, const char* rulePath, const char* ruleId, const char* period,
                      int op, const char* limit, const char* message) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed(templateOf(kGroupField));
  const FieldReference beds = field("Anzahl_Betten", kGroupField);
  const RefList& bedsL = rule.refs(beds);
  const RefList& periodL = rule.refs(field(period, kGroupField));
  // The report goes to the number of beds even though the message speaks of the tax period beside
  // it.
  rule.check("Anzahl_Betten", ruleId, message, [&](const IterationState& s) {
    // The number is read only after its presence is established; without this line a missing entry
    // would reach the comparison as if it were a number of beds.
    if (!holds(c.isPresent(s, bedsL))) return false;
    const IXURationalNumber count = c.getNumberValue(s, beds);
    const IXURationalNumber limitValue(limit);
    // The limit itself never applies, as the callers pass OP_GREATER or OP_LESS. With OP_GREATER
    // and "9", 10 beds apply and 9 do not; with OP_LESS and "10", 9 beds apply and 10 do not. For
    // whole numbers both describe the same boundary. The period is asked for last and has to be
    // ticked as well.
    return holds(c.compareNumbers(op, count, limitValue)) && holds(c.isPresent(s, periodL));
  });
}

// The answer on tax advice is the value, and the adviser's address data pass the test.
using AddressDataTest = ConditionResult (kalvorrules_54_0::RuntimeController::*)(
    const IterationState&, const RefList&) const;
// The test is passed as a pointer to a member function, so one body serves both answers: "1" with
// isEmpty and "2" with isFilled. Only const members of RuntimeController with exactly this
// signature fit.
void adviceAndAddressData(Controller& c, const char* rulePath, const char* ruleId,
                          const char* answer, AddressDataTest test, const char* message) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed(templateOf(kSectionField));
  const FieldReference advice = field("Beratung_j_n", kSectionField);
  const RefList& adviceL = rule.refs(advice);
  // The address data are a container, not a field, yet they take kSectionField: Adressdaten lies
  // directly below StlBeratung, at the same depth as Beratung_j_n.
  const RefList addressDataL =
      refs(container("/UENSTAnzeigeBE/StlBeratung/Adressdaten", kSectionField));
  rule.check("Beratung_j_n", ruleId, message, [&](const IterationState& s) {
    // Without an answer neither caller applies; the missing answer is reported by 1028.
    if (!holds(c.isPresent(s, adviceL))) return false;
    const IXUString value = c.getStringValue(s, advice);
    // The comparison is with the stored value, "1" or "2" as in the format kBeratung, not with a
    // display text. The member test runs only if the answer matches.
    return holds(c.compareStrings(OP_EQUAL, value, std::string(answer))) &&
           holds((c.*test)(s, addressDataL));
  });
}

}  // namespace

// --- Tax office and tax number ---

// Exactly one of the tax office and the test tax office.
void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1020_vopa(
    Controller& controller, const ContextIndex& /*contextIndex*/) const {
  tax_office_rules::exactlyOneTaxOffice(controller, "/UENSTAnzeigeBE/UENSTAnzeige_BE_1020_vopa",
                                        "UENSTAnzeige_BE_1020_vopa");
}

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1023(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // "1133" is also the only value listed for the field Finanzamt in the field table, so a change
  // of office has to be made in both places.
  tax_office_rules::taxOfficeOtherThan(controller, "/UENSTAnzeigeBE/UENSTAnzeige_BE_1023",
                                       "UENSTAnzeige_BE_1023", "1133");
}

// The tax number begins with "1133" or "1197".
void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1001(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // StNr lies directly below Steuernummer, hence four layers. Both beginnings are accepted
  // although the message names only the first office: "1197" is the value of the test office in
  // the field table.
  tax_office_rules::taxNumberOfNeitherOffice(
      controller, "/UENSTAnzeigeBE/Steuernummer/UENSTAnzeige_BE_1001", "UENSTAnzeige_BE_1001",
      "StNr", kSectionField, "1133", "1197",
      "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Marzahn-Hellersdorf möglich.");
}

// --- Beginning and end of the offer ---

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1010(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // The first of two directions: "Beginn_j" ticked, "Beginn_Datum" missing.
  tickWithDate(controller, "/UENSTAnzeigeBE/Anzeige_Betreiber/Beginn/UENSTAnzeige_BE_1010",
               "UENSTAnzeige_BE_1010", "Beginn_j", "Beginn_Datum", true,
               "Bitte geben Sie das Datum des Beginns an.");
}

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1011(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // The other direction, a date without its tick. The report still goes to "Beginn_j", the empty
  // field, and not to the date that was entered.
  tickWithDate(controller, "/UENSTAnzeigeBE/Anzeige_Betreiber/Beginn/UENSTAnzeige_BE_1011",
               "UENSTAnzeige_BE_1011", "Beginn_j", "Beginn_Datum", false,
               "Bitte geben Sie das Datum des Beginns nur an, wenn Sie auch Beginn des "
               "Angebots angekreuzt haben.");
}

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1014(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // The same pair of rules as 1010 and 1011, for the end of the offer; a beginning and an end are
  // checked independently of each other.
  tickWithDate(controller, "/UENSTAnzeigeBE/Anzeige_Betreiber/Ende/UENSTAnzeige_BE_1014",
               "UENSTAnzeige_BE_1014", "Ende_j", "Ende_Datum", true,
               "Bitte geben Sie das Datum der Beendigung an.");
}

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1015(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // Here too the report goes to the missing tick, "Ende_j".
  tickWithDate(controller, "/UENSTAnzeigeBE/Anzeige_Betreiber/Ende/UENSTAnzeige_BE_1015",
               "UENSTAnzeige_BE_1015", "Ende_j", "Ende_Datum", false,
               "Bitte geben Sie das Datum des Endes nur an, wenn Sie auch Beendigung des "
               "Angebots angekreuzt haben.");
}

// The end lies before the beginning; the same day is accepted.
void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1019(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller, "/UENSTAnzeigeBE/Anzeige_Betreiber/Ende/UENSTAnzeige_BE_1019",
                 kFehler);
  rule.fixed(templateOf(kGroupField));
  const FieldReference beginning = field("Beginn_Datum", kGroupField);
  const FieldReference end = field("Ende_Datum", kGroupField);
  // One list with both dates, so that a single isPresent call can demand the two together.
  const RefList& bothL = rule.refs(beginning, end);
  rule.check("Ende_Datum", "UENSTAnzeige_BE_1019",
             "Das Datum des Endes der Übernachtungsmöglichkeit liegt vor dem Datum des Beginns.",
             [&](const IterationState& s) {
               // With only one of the dates there is nothing to compare. This line also guards the
               // two reads that follow.
               if (!holds(controller.isPresent(s, bothL))) return false;
               const IXUDate beginningDate = controller.getDateValue(s, beginning);
               const IXUDate endDate = controller.getDateValue(s, end);
               // The order of the arguments carries the meaning: the end is on the left. An end on
               // 30 April with a beginning on 1 May is reported, while 1 May for both is not.
               return holds(controller.compareDates(OP_LESS, endDate, beginningDate));
             });
}

// --- Tax period and number of beds ---

// A notified beginning needs a tax period or a notified end.
void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1012(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller,
                 "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1012",
                 kFehler);
  rule.fixed(templateOf(kGroupField));
  const RefList& beginningL = rule.refs(field("Beginn_j", kGroupField));
  const RefList& endL = rule.refs(field("Ende_j", kGroupField));
  // taxPeriods returns a new list, held here by value so that it outlives the lambda that refers
  // to it.
  const RefList periodsL = taxPeriods();
  rule.check("Quartal", "UENSTAnzeige_BE_1012",
             "Bitte machen Sie Angaben zum Besteuerungszeitraum oder zur Beendigung des Angebots.",
             [&](const IterationState& s) {
               // All three conditions must hold. A ticked beginning with nothing else is reported;
               // a ticked end or any one of the three periods ends the case, because isAbsent over
               // periodsL needs all of them to be missing.
               return holds(controller.isPresent(s, beginningL)) &&
                      holds(controller.isAbsent(s, endL)) &&
                      holds(controller.isAbsent(s, periodsL));
             });
}

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1013(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller,
                 "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1013",
                 kFehler);
  rule.fixed(templateOf(kGroupField));
  const RefList periodsL = taxPeriods();
  const RefList& bedsL = rule.refs(field("Anzahl_Betten", kGroupField));
  rule.check("Anzahl_Betten", "UENSTAnzeige_BE_1013", "Bitte geben Sie die Anzahl der Betten an.",
             [&](const IterationState& s) {
               // One ticked period is enough to demand the beds. The rules 1016 to 1018 need the
               // number and stay silent without it, so this rule is what catches its absence.
               return holds(controller.isAnyPresent(s, periodsL)) &&
                      holds(controller.isAbsent(s, bedsL));
             });
}

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1030(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller,
                 "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1030",
                 kFehler);
  rule.fixed(templateOf(kGroupField));
  const RefList& bedsL = rule.refs(field("Anzahl_Betten", kGroupField));
  const RefList periodsL = taxPeriods();
  rule.check("Quartal", "UENSTAnzeige_BE_1030",
             "Sie haben die Anzahl der angebotenen Betten angegeben, es fehlen jedoch Angaben zum "
             "Besteuerungszeitraum.",
             [&](const IterationState& s) {
               // The reverse of 1013: a number of beds with none of the three periods ticked. The
               // report goes to "Quartal", the first of the periods, as there is no filled period
               // to point at.
               return holds(controller.isPresent(s, bedsL)) &&
                      holds(controller.isAbsent(s, periodsL));
             });
}

// At most one tax period.
void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1031(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller,
                 "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1031",
                 kFehler);
  rule.fixed(templateOf(kGroupField));
  // The container that holds the periods; it lies one layer above its fields and therefore takes
  // kSectionField.
  const RefList periodL =
      refs(container("/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum", kSectionField));
  const RefList periodsL = taxPeriods();
  rule.check("Quartal", "UENSTAnzeige_BE_1031",
             "Bitte geben Sie nur einen Besteuerungszeitraum an.", [&](const IterationState& s) {
               // A shortcut for an empty group. Being filled does not prove that a period is
               // ticked, since the number of beds belongs to the same container; the count below
               // decides.
               if (!holds(controller.isFilled(s, periodL))) return false;
               const IXURationalNumber count = controller.countPresent(s, periodsL);
               const IXURationalNumber one("1");
               // None or one ticked period passes, two or three are reported. The case of none
               // belongs to 1012 and 1030.
               return holds(controller.compareNumbers(OP_GREATER, count, one));
             });
}

// Below 10 beds the quarter or the month by choice, from 10 beds on the month.
void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1016(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // 10 beds with "Quartal" are reported, because 10 is greater than 9; 9 beds are not.
  bedsBesidePeriod(
      controller, "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1016",
      "UENSTAnzeige_BE_1016", "Quartal", OP_GREATER, "9",
      "Sie haben als Besteuerungszeitraum das Kalendervierteljahr angegeben, die Anzahl der "
      "Betten beträgt jedoch 10 oder mehr Betten.");
}

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1017(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // The token in the message carries the field's name and its layers, the same numbers as in
  // kGroupField. If the field moves to another depth, the text has to change along with the
  // constant.
  bedsBesidePeriod(
      controller, "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1017",
      "UENSTAnzeige_BE_1017", "Monat_Wahl", OP_GREATER, "9",
      "Eine Eintragung im Feld $Monat_Wahl@-2@1@1@1@1$ ist nicht möglich, da die Anzahl der "
      "Betten 10 oder mehr Betten beträgt.");
}

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1018(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // The opposite side of the boundary in 1016 and 1017: 9 beds with "Monat" are reported, 10 are
  // not. Its limit has to move together with their "9", or some numbers of beds would allow no
  // period or more than intended.
  bedsBesidePeriod(
      controller, "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1018",
      "UENSTAnzeige_BE_1018", "Monat", OP_LESS, "10",
      "Sie haben den Kalendermonat als Besteuerungszeitraum gewählt. Die Anzahl der angebotenen "
      "Betten ist jedoch kleiner als 10.");
}

// --- The operator section ---

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1029(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller, "/UENSTAnzeigeBE/Anzeige_Betreiber/UENSTAnzeige_BE_1029", kFehler);
  // The state has the depth of the reported "Beginn_j", while the section tested below lies two
  // layers higher and brings its own three layers.
  rule.fixed(templateOf(kGroupField));
  const RefList& sectionL = rule.refs(container("/UENSTAnzeigeBE/Anzeige_Betreiber", {-2, 1, 1}));
  // An empty section is reported here alone: the other rules on the operator section each need at
  // least one of its entries, so none of them applies to it.
  rule.check("Beginn_j", "UENSTAnzeige_BE_1029",
             "Bitte machen Sie Angaben im Bereich \"Als Betreiber(in) des Beherbergungsbetriebs "
             "zeige ich hiermit an\".",
             [&](const IterationState& s) { return holds(controller.isEmpty(s, sectionL)); });
}

// --- Address of the object ---

// Postcode and town, whether or not the object's group holds anything.
void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1021(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller, "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/UENSTAnzeige_BE_1021",
                 kFehler);
  rule.fixed(templateOf(kGroupField));
  // "Plz_1" and "Ort_2" belong to the object itself; the addresses nested below Belegenheit use
  // the same element names under other suffixes. One of the two missing is enough for isAnyAbsent.
  const RefList postcodeTownL = fields({"Plz_1", "Ort_2"}, kGroupField);
  rule.check(
      "Plz_1", "UENSTAnzeige_BE_1021",
      "Es wurden Angaben zu der Anschrift des Objekts gemacht. Folgende Felder müssen hier "
      "mindestens ausgefüllt sein: '$Plz_1@-2@1@1@1@1$', '$Ort_2@-2@1@1@1@1$'.",
      [&](const IterationState& s) { return holds(controller.isAnyAbsent(s, postcodeTownL)); });
}

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1022(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // kHinweis makes this a hint, unlike 1021 on the same address: a missing street or house number
  // is pointed out, a missing postcode or town is an error.
  RuleScope rule(controller, "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/UENSTAnzeige_BE_1022",
                 kHinweis);
  rule.fixed(templateOf(kGroupField));
  const RefList& objectL = rule.refs(container("/UENSTAnzeigeBE/AllgAngaben/Belegenheit", kSectionField));
  const RefList streetNumberL = fields({"Str_2", "HausNr_2"}, kGroupField);
  rule.check("Str_2", "UENSTAnzeige_BE_1022",
             "Es wurden Angaben zu der Anschrift des Objekts gemacht, jedoch fehlen Angaben zur "
             "Straße beziehungsweise Hausnummer.",
             [&](const IterationState& s) {
               // Unlike 1021 this needs something in the object's group first, so an empty group
               // brings no hint. After that, either the street or the house number missing is
               // enough.
               return holds(controller.isFilled(s, objectL)) &&
                      holds(controller.isAnyAbsent(s, streetNumberL));
             });
}

// Berlin postcodes begin with "10", "12", "13" or "14".
void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1024(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller, "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/UENSTAnzeige_BE_1024",
                 kHinweis);
  rule.fixed(templateOf(kGroupField));
  const FieldReference postcode = field("Plz_1", kGroupField);
  const RefList& postcodeL = rule.refs(postcode);
  rule.check("Plz_1", "UENSTAnzeige_BE_1024",
             "Sie haben möglicherweise bei \"Belegenheit des Objekts\" die Postleitzahl einer "
             "Gemeinde außerhalb Berlins eingegeben. Bitte überprüfen Sie Ihre Angaben.",
             [&](const IterationState& s) {
               // A missing postcode is left to 1021. Only the first two characters count: "10115"
               // gives "10" and passes, "20095" gives "20", which is in none of the four, and
               // brings the hint.
               return holds(controller.isPresent(s, postcodeL)) &&
                      substringIsNoneOf(controller, s, postcode, 0, 2, {"10", "12", "13", "14"});
             });
}

// --- Tax advice ---

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1026(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // Answer "1", yes, while the container Adressdaten of the adviser is empty. Any entry in it ends
  // the case; which fields are filled is not looked at here.
  adviceAndAddressData(controller, "/UENSTAnzeigeBE/StlBeratung/UENSTAnzeige_BE_1026",
                       "UENSTAnzeige_BE_1026", "1", &kalvorrules_54_0::RuntimeController::isEmpty,
                       "Sie haben angegeben, dass Sie steuerlich beraten sind. Es fehlen jedoch "
                       "weitere Angaben.");
}

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1027(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // The counterpart of 1026: answer "2", no, although the container holds something. As the answer
  // has one value, the two never apply together.
  adviceAndAddressData(
      controller, "/UENSTAnzeigeBE/StlBeratung/UENSTAnzeige_BE_1027", "UENSTAnzeige_BE_1027", "2",
      &kalvorrules_54_0::RuntimeController::isFilled,
      "Sie haben angegeben, dass Sie nicht steuerlich beraten sind. Sie haben jedoch weitere "
      "Angaben dazu gemacht.");
}

void R_vopa_uenstanzeigebe_3::rkz_UENSTAnzeige_BE_1028(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller, "/UENSTAnzeigeBE/StlBeratung/UENSTAnzeige_BE_1028", kFehler);
  rule.fixed(templateOf(kSectionField));
  const RefList& adviceL = rule.refs(field("Beratung_j_n", kSectionField));
  // Applies whenever the answer is missing, whether or not the section holds anything else. Thus
  // an untouched section is reported as well, and the question cannot be skipped.
  rule.check("Beratung_j_n", "UENSTAnzeige_BE_1028",
             "Bitte machen Sie Angaben, ob Sie steuerlich beraten sind.",
             [&](const IterationState& s) { return holds(controller.isAbsent(s, adviceL)); });
}

// The tax adviser's data without the answer whether the operator is advised: a structural check.
void R_vopa_uenstanzeigebe_3::rkz_vk_vkBeratung_j_n_req(
    Controller& controller, const ContextIndex& /*contextIndex*/) const {
  // Takes the section and the field with separate layers, three for StlBeratung and four for the
  // answer inside it. It is narrower than 1028, which needs no other data in the section, so data
  // without an answer meet both rules. The field table marks the same field with explizitPflicht.
  attachment_rules::vkPflichtfeld(controller, "/UENSTAnzeigeBE/StlBeratung/vk_vkBeratung_j_n_req",
                                  "/UENSTAnzeigeBE/StlBeratung", {-2, 1, 1}, "Beratung_j_n",
                                  {-2, 1, 1, 1});
}

}  // namespace vopa_uenstanzeigebe_3
