/*
 * Fills the local variable scope with what the page layout reads while forms, blocks and fields
 * are being printed. The begin methods record the current numbers and the form name; beginBlock
 * and beginMzi also raise a flag that the next fillFieldContext uses up to put spacing before the
 * first field. fillFieldContext then writes the field's attributes and the text that
 * computeFieldValue gets from the formatter for the field's format. Apart from this, two constant
 * tables turn legal form and religion keys into German text, the latter depending on the year.
 * State between calls lives in the FormatState scopes, so a begin method has to run before the
 * fields it applies to.
 */
#include "comp/vopaixu2/print/BasicIteratorAttendant.h"

#include <array>
#include <string_view>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/print/FormatterRegistry.h"
#include "comp/vopaixu2/print/PrintLookups.h"
#include "host/print2/PrintNames.h"
#include "util/Conversion.h"
#include "util/DecimalText.h"
#include "util/StringUtil.h"

namespace vopa::print2 {

namespace {

using businesslogic::formatter::FieldContext;
using businesslogic::formatter::FormatterRegistry;

// Holds 1 from beginBlock or beginMzi until the first field has been handled, then 0.
constexpr const char* kSpacingFlag = "setzeAbstandVorErstemFeld";
// Used when the page description does not define the spacing variable.
constexpr const char* kDefaultSpacing = "5";
// Returned for keys the tables do not know, and also stored inside kReligionen where a key has no
// text for one of the two periods.
constexpr const char* kUnknownKey = "Schl\xC3\xBCssel unbekannt";
constexpr const char* kNoLocalScope =
    "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";

// The string is built on the first call; later calls return a reference to the same object.
const std::string& spacingVariable() {
  static const std::string name("layout.pdf.zeilenabstand.erstesFeldImBlock");
  return name;
}

const std::string& spacingOutput() {
  static const std::string name("haru.platzDavor");
  return name;
}

// The keys have gaps, so getRechtsformText searches the entries one by one and does not use the
// key as an index.
struct Rechtsform {
  std::int32_t key;
  std::string_view text;
};

// The size must match the number of entries: a larger one would add entries with key 0 and an
// empty text, and a field value of 0 would then match them. Some literals are split behind an
// escape because a hex escape takes in every hex digit that follows; in "\x9F" "er" the "e" would
// otherwise become part of the escape.
constexpr std::array<Rechtsform, 45> kRechtsformen = {{
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (au\xC3\x9F"
     "er Hausgewerbetreibende oder "
     "gleichgestellte Person nach dem Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angeh\xC3\xB6rige(r) der freien Berufe"},
    {15, "Sonstige selbstst\xC3\xA4ndig t\xC3\xA4tige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige nat\xC3\xBCrliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des b\xC3\xBCrgerlichen Rechts"},
    {28, "Europ\xC3\xA4ische wirtschaftliche Interessenvereinigung"},
    {29,
     "Sonstige Personengesellschaft (z.B. Grundst\xC3\xBC"
     "cksgemeinschaft o.\xC3\x84.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschr\xC3\xA4nkter Haftung"},
    {36, "Europ\xC3\xA4ische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschr\xC3\xA4nkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41,
     "Kreditgenossenschaft, die Kredite ausschlie\xC3\x9Flich an ihre Mitglieder "
     "gew\xC3\xA4hrt"},
    {42,
     "Zentralkasse, die Kredite ausschlie\xC3\x9Flich an ihre Mitglieder gew\xC3\xA4hrt und "
     "sich auf genossenschaftl. Aufgaben beschr\xC3\xA4nkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europ\xC3\xA4ische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsf\xC3\xA4higer Verein, Anstalt, Stiftung oder anderes Zweckverm\xC3\xB6gen"},
    {71, "Staatsbank"},
    {72,
     "\xC3\x96"
     "ffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73,
     "Sonstige Kreditanstalt des \xC3\xB6"
     "ffentlichen Rechts"},
    {74,
     "\xC3\x96"
     "ffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79,
     "Sonstiger Betrieb gewerblicher Art von jur. Personen des \xC3\xB6"
     "ffentlichen Rechts"},
    {81, "Gebietsk\xC3\xB6rperschaft"},
    {82,
     "\xC3\x96"
     "ffentl.-rechtl. Religionsgemeinschaft"},
    {83,
     "Sonstige juristische Personen des \xC3\xB6"
     "ffentlichen Rechts"},
    {91, "Ausl\xC3\xA4ndische K\xC3\xB6rperschaft"},
    {92, "Ausl\xC3\xA4ndische Personengesellschaft"},
    {99, "Sonstige ausl\xC3\xA4ndische Rechtsform"},
}};

// One religion key: its text before 2012 (from `oldFrom` on; unknown before), and from 2012.
struct Religion {
  // Compared as text, so the leading zero counts: "01" matches and "1" does not.
  std::string_view key;
  std::string_view before2012;
  // Matters only for years before 2012. Key "24" has 2006 here: 2005 gives the unknown text, 2006
  // to 2011 the old wording, and from 2012 on from2012 applies.
  std::int32_t oldFrom;
  std::string_view from2012;
};

// The first year that uses the from2012 wording.
constexpr std::int32_t kReformYear = 2012;

// Key "10" is left out on purpose of the lookup, since getReligionText answers it before searching
// here. A key that is valid in only one period carries kUnknownKey for the other, as "06" does
// from 2012 and "25" before it.
constexpr std::array<Religion, 28> kReligionen = {{
    {"01", "evangelisch-lutherisch", 0, "Evangelisch-lutherisch"},
    {"02", "evangelisch", 0, "Evangelisch"},
    {"03", "r\xC3\xB6misch-katholisch", 0, "R\xC3\xB6misch-katholisch"},
    {"04", "altkatholisch", 0, "Altkatholisch"},
    {"05", "evangelisch-reformiert", 0, "Evangelisch-reformiert"},
    {"06", "evangelisch-uniert", 0, kUnknownKey},
    {"07", "franz. reformiert", 0, "Franz\xC3\xB6sisch-reformiert"},
    {"08", "israelitisch", 0, kUnknownKey},
    {"09",
     "j\xC3\xBC"
     "disch",
     0, kUnknownKey},
    {"11", "keine Religion", 0, "nicht kirchensteuerpflichtig"},
    {"12", "israelitisch-w\xC3\xBCrttembergisch", 0,
     "Israelitische Religionsgemeinschaft W\xC3\xBCrttemberg"},
    {"13", "freireligi\xC3\xB6s - badisch", 0, "Freireligi\xC3\xB6se Landesgemeinde Baden"},
    {"14", "freireligi\xC3\xB6s - Pfalz", 0, "Freireligi\xC3\xB6se Landesgemeinde Pfalz"},
    {"15", "freireligi\xC3\xB6s - Mainz", 0, "Freireligi\xC3\xB6se Gemeinde Mainz"},
    {"16", "freie Religionsgemeinschaft Alzey", 0, "Freie Religionsgemeinschaft Alzey"},
    {"17", "freireligi\xC3\xB6se Gemeinde Offenbach", 0, "Freireligi\xC3\xB6se Gemeinde Offenbach"},
    {"18", "israelitische Kultussteuer Frankfurt", 0,
     "J\xC3\xBC"
     "dische Gemeinde Frankfurt (Hessen)"},
    {"19", "israelitische Kultussteuer Land Hessen", 0,
     "J\xC3\xBC"
     "dische Gemeinden im Landesverband Hessen"},
    {"20",
     "evangelisch-reformierte Kirche B\xC3\xBC"
     "ckeburg",
     2000,
     "Evangelisch-reformierte Kirche B\xC3\xBC"
     "ckeburg"},
    {"21", "evangelisch-reformierte Kirche Stadthagen", 2000,
     "Evangelisch-reformierte Kirche Stadthagen"},
    {"22", "evangelisch-reformierte Gemeinde G\xC3\xB6ttingen", 2000,
     "Evangelisch-reformierte Gemeinde G\xC3\xB6ttingen"},
    {"23",
     "j\xC3\xBC"
     "dische Gemeinde Hannover",
     2000,
     "J\xC3\xBC"
     "dische Gemeinde Hannover"},
    {"24",
     "j\xC3\xBC"
     "dische Gemeinde Hamburg",
     2006,
     "J\xC3\xBC"
     "dische Gemeinde Hamburg"},
    {"25", kUnknownKey, 0, "Israelitische Religionsgemeinschaft Baden"},
    {"26", kUnknownKey, 0, "Landesverband der israelitischen Kultusgemeinden in Bayern"},
    {"27", kUnknownKey, 0,
     "J\xC3\xBC"
     "dische Kultusgemeinden Bad Kreuznach und Koblenz"},
    {"28", kUnknownKey, 0, "Israelitisch (Saarland)"},
    {"29", kUnknownKey, 0,
     "Nordrhein-Westfalen: Israelitisch (j\xC3\xBC"
     "disch)"},
}};

// The key of the free-religion field that belongs to a religion field: 20 further on, or "" for
// a field that has none.
std::string partnerKey(const std::string& key) {
  static constexpr std::array<std::string_view, 2> kPrefixes = {"01004", "01010"};
  for (const std::string_view prefix : kPrefixes) {
    // Only keys of exactly seven digits pass, which makes the cut at position 5 below valid and
    // leaves exactly two characters.
    if (key.size() != 7 || util::keepDigits(key) != key || !util::startsWith(key, prefix)) {
      continue;
    }
    const std::string_view rest = std::string_view(key).substr(5);
    // Comparing as text gives the numeric order here because both sides have two digits. Accepted
    // are "02" and "10" to "21".
    if (rest == "02" || (rest >= "10" && rest <= "21")) {
      // The number loses its leading zero, so it is padded back to seven digits: "0100402" becomes
      // 100402, then 100422, then "0100422".
      return util::padLeft(util::toString(util::toInt(key) + 20), 7, '0');
    }
  }
  return {};
}

}  // namespace

BasicIteratorAttendant::BasicIteratorAttendant() = default;
BasicIteratorAttendant::~BasicIteratorAttendant() = default;

bool BasicIteratorAttendant::getVariables(FormatState& state, std::int32_t scope,
                                          FormatStateVariablesPtr& variables) {
  return lookupScopeVariables(state, scope, variables, "Variablenspeicher", "wird ignoriert");
}

bool BasicIteratorAttendant::getDataSetService(FormatState& state, DataSetServicePtr& service) {
  return lookupDataSetService(state, service, "wird ignoriert");
}

// Marks the next field as the first of its block. Without a local scope nothing is marked, and the
// call ends after the log entry.
void BasicIteratorAttendant::beginBlock(FormatState& state) {
  const FormatStateVariablesPtr local = state.getVariablesOfScope(kScopeLocal);
  if (!local) {
    ixu2::writeLog(4, kNoLocalScope);
    return;
  }
  local->setIntVariable(kSpacingFlag, 1);
}

// Needs a valid field, which is used without a null check. Without a local scope it returns before
// anything is computed or written.
void BasicIteratorAttendant::fillFieldContext(FormatState& state, FormatContext* /*context*/,
                                              DataFieldPtr field) {
  const FormatStateVariablesPtr local = state.getVariablesOfScope(kScopeLocal);
  if (!local) {
    ixu2::writeLog(4, kNoLocalScope);
    return;
  }
  const std::string& kennung = field->getKennung();
  ixu2::writeLog(1,
                 "Befuellung des Contexts mit Context-ID=" + util::toString(local->getContextId()) +
                     "mit Werten aus Feld mit Kennung = " + kennung);

  std::int32_t spacingFlag = 0;
  // A flag that was never set counts as "not the first field", so fields outside a block or MZI
  // get no spacing here.
  if (local->getIntVariable(kSpacingFlag, spacingFlag) && spacingFlag == 1) {
    // The default is in place before the lookup and is what gets written when the page description
    // has no value of its own.
    std::string spacing = kDefaultSpacing;
    if (!local->getStringVariable(spacingVariable(), spacing)) {
      ixu2::writeLog(1, "Abstandswert nicht als Variable '" + spacingVariable() +
                            "' in der Seitenbeschreibung definiert - ignoriere und benutze "
                            "Default: " +
                            kDefaultSpacing);
    }
    local->setStringVariable(spacingOutput(), spacing);
    if (FormatStateVariables* scope = state.getScopeVariables(kScopeLocal)) {
      // Clearing the flag limits the spacing to the first field; left at 1, each further field of
      // the block would come through here again.
      scope->setIntVariable(kSpacingFlag, 0);
    }
  }

  // Written for each field, whether or not it has a Sachbereich.
  local->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), "99");
  // Without a Sachbereich the variable is not touched, so the local scope keeps whatever it held
  // before.
  if (field->hasSachbereich()) {
    local->setStringVariable(getPrintOutput_VAR_FIELD_SB(), field->getSachbereich());
    ixu2::writeLog(1, "\t" + getPrintOutput_VAR_FIELD_SB() + "\t:\t" + field->getSachbereich());
  } else {
    ixu2::writeLog(1, "Kein Sachbereich fuer Feld mit ID=" + kennung + " gesetzt");
  }

  std::string rabeMarker;
  // The marker is looked up only for marked fields, so the log entry about a missing definition
  // cannot come from an unmarked one.
  if (field->isRabeMarkiert() && !local->getStringVariable("k_rabe_markierung", rabeMarker)) {
    ixu2::writeLog(4, "Keine Definition fuer \"k_rabe_markierung\" gefunden");
  }
  // Written even when empty, so that an unmarked field replaces the marker a previous field may
  // have left in the same scope.
  local->setStringVariable(getPrintOutput_VAR_FIELD_RABEMARKIERUNG(), rabeMarker);

  std::string value;
  std::string kennzahlWert;
  // One formatter call delivers both texts. The second is exported below only when the field has a
  // Kennzahl.
  computeFieldValue(state, field, value, kennzahlWert);
  local->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), value);

  if (field->hasKennzahl()) {
    local->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), field->getKennzahl());
    ixu2::writeLog(1, "\t" + getPrintOutput_VAR_FIELD_KZ() + "\t:\t" + field->getKennzahl());
    local->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kennzahlWert);
  } else {
    ixu2::writeLog(1, "Keine Kennzahl fuer Feld mit ID=" + kennung + " gesetzt");
  }
}

void BasicIteratorAttendant::beginVordruck(FormatState& state,
                                           FormatTemplateInstanceAbstract& instance,
                                           std::int32_t number) {
  FormatStateVariablesPtr local;
  if (!getVariables(state, kScopeLocal, local)) return;
  local->setStringVariable("vordrucknr", util::toString(number));
  local->setStringVariable("vordruck.name", instance.getTemplate().getName());
}

void BasicIteratorAttendant::beginUntersachbereich(FormatState& state,
                                                   FormatTemplateInstanceAbstract* /*instance*/,
                                                   std::int32_t number) {
  FormatStateVariablesPtr local;
  if (!getVariables(state, kScopeLocal, local)) return;
  local->setStringVariable("untersachbereich.aktuellerUSB", util::toString(number));
}

// Starting an MZI raises the spacing flag just as beginBlock does, so its first field gets the
// spacing again. beginVordruck and beginUntersachbereich leave the flag alone.
void BasicIteratorAttendant::beginMzi(FormatState& state,
                                      FormatTemplateInstanceAbstract* /*instance*/,
                                      std::int32_t number) {
  FormatStateVariablesPtr local;
  if (!getVariables(state, kScopeLocal, local)) return;
  local->setStringVariable("mzibereich.aktuellerMZI", util::toString(number));
  local->setIntVariable(kSpacingFlag, 1);
}

// Collects what a formatter may need in a FieldContext and lets the formatter registered for the
// field's format build the text. A missing local scope or data set service does not stop the call:
// the matching context member keeps its initial value and formatting goes on.
void BasicIteratorAttendant::computeFieldValue(FormatState& state, DataFieldPtr field,
                                               std::string& value, std::string& kennzahlWert) {
  const auto* formatter = FormatterRegistry::instance().getFormatter(field->getFeldformat());
  FieldContext context;
  // The context only borrows the field and the state; both outlive the format call below.
  context.dataField = field.get();
  context.formatState = &state;
  FormatStateVariablesPtr local;
  if (getVariables(state, kScopeLocal, local)) {
    local->getStringVariable("export.meta.veranlagungszeitraum", context.veranlagungszeitraum);
  }
  DataSetServicePtr service;
  if (getDataSetService(state, service)) {
    context.printDaten = service->getPrintDaten();
  } else {
    ixu2::writeLog(4, "DataSetService nicht gefunden - wird ignoriert");
  }
  value = formatter->format(context, &kennzahlWert);
}

// Compares the field's value with the table as a number: 35 gives "Gesellschaft mit beschränkter
// Haftung". A value that is no integer, or a number in one of the gaps such as 17, gives the
// unknown text.
std::string BasicIteratorAttendant::getRechtsformText(DataFieldPtr field, std::int32_t /*unused*/) {
  const std::string& value = field->getWert();
  if (util::isInteger(value)) {
    const std::int32_t key = util::toInt(value, 0);
    for (const Rechtsform& entry : kRechtsformen) {
      if (entry.key == key) return std::string(entry.text);
    }
  }
  return kUnknownKey;
}

// Returns an empty text when there is no data set service, even for keys that the table alone
// could answer. The year picks the wording: key "11" is "keine Religion" for 2011 and "nicht
// kirchensteuerpflichtig" for 2012.
std::string BasicIteratorAttendant::getReligionText(FormatState& state, DataFieldPtr field,
                                                    std::int32_t year) {
  DataSetServicePtr service;
  if (!getDataSetService(state, service)) return {};
  const std::string& key = field->getWert();
  // The part of the Kennung behind the last "/" is the key that partnerKey expects.
  const std::string fieldKey = util::afterLast(field->getKennung(), "/");
  ixu2::writeLog(1, "Veranlagerungszeitraum fuer Religion: " + util::toString(year));
  const std::string partner = partnerKey(fieldKey);
  ixu2::writeLog(1, "Religionskey wird ersetzt");

  const bool reformed = year >= kReformYear;
  // Key "10" means the text stands in a field of its own: for religion field "0100402" that is
  // "0100422". Only when that field is not found does the general word apply, capitalised from
  // 2012 on like the table texts.
  if (key == "10") {
    ixu2::writeLog(1, "freieReligionField gelesen.");
    if (const DataFieldPtr freeReligion = service->getDataField(partner)) {
      return freeReligion->getWert();
    }
    return reformed ? "Sonstige" : "sonstige";
  }
  for (const Religion& entry : kReligionen) {
    if (entry.key != key) continue;
    if (reformed) return std::string(entry.from2012);
    // A year before oldFrom gives the unknown text although the key is in the table. With oldFrom
    // 0 the old wording holds for every earlier year.
    return year >= entry.oldFrom ? std::string(entry.before2012) : kUnknownKey;
  }
  return kUnknownKey;
}

}  // namespace vopa::print2
