/*
 * Checks the lookup of error texts by runtime id and by key plus id, and the variant that shortens
 * such texts. Two parameterised suites compare catalogue entries word for word, and the plain
 * tests cover the special ids, the exceptions for unknown input and the agreement between the free
 * functions and lookup objects. Expected texts are written out here instead of being taken from
 * the catalogue, so a changed catalogue text needs the same change in these tables.
 */
#include "kalvorrules/formats/DefaultFehlerLookup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "kalvorrules/formats/UtilFehlerLookup.h"

namespace kalvorrules_54_0 {
namespace {

// Runs the call and returns the text of the std::runtime_error it throws. A call that returns
// normally gives a marker that matches none of the expected messages, so a missing exception shows
// up as a readable difference. Other exception types are not caught here and fail the running
// test.
std::string messageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "<no exception>";
}

// One id with the text expected for it. The text is a plain character pointer because the table is
// constexpr, and a std::string that owns heap memory could not be stored in it.
struct RuntimeCase {
  std::int32_t id;
  const char* text;
};

// The stored texts carry the runtime's placeholder names.
// clang-format off
constexpr RuntimeCase kRuntimeCases[] = {
    {1, "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten."},
    {3, "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
    {4, "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
    {8, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden."},
    {10, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden."},
    {12, "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein negatives Vorzeichen enthalten."},
    {20, "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein."},
    {21, "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein."},
    {26, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."},
    {35, "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
    {37, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
    {47, "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten."},
    {49, "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) eingetragen werden."},
    {50, "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden."},
    {52, "'$<fieldName>$': Bitte geben Sie ein gültiges Datum <dateFormat> ein. Es sind nur Daten ab dem 16.10.1583 erlaubt. Falls ein älteres Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein."},
    {56, "'$<fieldName>$': Bitte geben Sie ein gültiges Datum <dateFormat> ein. '<dateString>' ist keine gültige Tagesangabe, weil <dateStringYear> kein Schaltjahr ist."},
    {66, "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {68, "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>)."},
    {71, "'$<fieldName>$': Bitte geben Sie einen gültigen Datumsbereich <timeIntervalFormat> ein. Startdatum: '<dateString>' ist kein gültiges Datum, weil es den Tag '<dateStringDay>' im gewählten Monat nicht gibt."},
    {76, "'$<fieldName>$': Bitte geben Sie einen gültigen Datumsbereich <timeIntervalFormat> ein. Enddatum: '<dateString>' ist keine gültige Tagesangabe, weil <dateStringYear> kein Schaltjahr ist."},
    {77, "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."},
    {86, "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen."},
    {89, "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt."},
    {91, "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber <numberOfIndicesExpected> Indices erwartet."},
    {92, "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber nur Zahlen größer 0 erlaubt."},
    {93, "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber maximal <maxGroupIndex> erlaubt."},
    {94, "'$<fieldName>$': Das Feld muss angegeben werden."},
    {95, "'$<fieldName>$': Die Werte des Feldes müssen eindeutig sein."},
    {96, "Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen möchten, haben aber außer der Angabe im Feld '$<fieldName>$' keine weiteren Angaben getätigt."},
    {97, "Das Feld '$Feld$' enthält einen ungültigen Wert."},
};
// clang-format on

class RuntimeFehlertext : public testing::TestWithParam<RuntimeCase> {};

// Runs once per row of the table. The rows are a selection of the runtime ids; a later test walks
// through the whole range from 1 to 97 and checks there merely that a text exists.
TEST_P(RuntimeFehlertext, AnswersConvertedCatalogueText) {
  // The comparison is byte for byte, so umlauts have to be encoded in this source exactly as in
  // the catalogue.
  EXPECT_EQ(getFehlertext(GetParam().id), GetParam().text);
}

// The generator names each case after its id, for example Id52 for the date text, so a failure
// points at the entry and not at its position in the table. GoogleTest needs these names to be
// unique, so an id may appear in one row only.
INSTANTIATE_TEST_SUITE_P(Catalogue, RuntimeFehlertext, testing::ValuesIn(kRuntimeCases),
                         [](const auto& info) { return "Id" + std::to_string(info.param.id); });

// A row for the lookup by key and id. Several rows may share a key, as the four for ungueltigeIBAN
// do with 601 to 604, and the pair of key and id identifies the entry.
struct VordefiniertCase {
  const char* key;
  // The value -1 marks an entry whose single text serves whatever id is reported for the key.
  std::int32_t id;
  const char* text;
};

// Every predefined-type entry, looked up by its own key and id.
// clang-format off
constexpr VordefiniertCase kVordefiniertCases[] = {
    {"ungueltigeEmail", -1, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
    {"testIDNummer", 705, "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {"ungueltigeIDNummer", -1, "Feld '$<fieldName>$': Ungültige Identifikationsnummer."},
    {"ungueltigeIBAN", 601, "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."},
    {"ungueltigeIBAN", 602, "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im KALVOR-Verfahren nicht unterstützt."},
    {"ungueltigeIBAN", 603, "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {"ungueltigeIBAN", 604, "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden Prüfziffer."},
    {"ungueltigeBIC", 101, "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {"ungueltigeBIC", 102, "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im KALVOR-Verfahren nicht unterstützt."},
    {"ungueltigeBundesfinanzamtsnummer", 201, "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {"ungueltigeBundesfinanzamtsnummer", 202, "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell im KALVOR-Verfahren nicht unterstützt."},
    {"ungueltigesLaenderkuerzel", -1, "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im KALVOR-Verfahren nicht unterstützt."},
    {"ungueltigeUStIDNr", 901, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen Sonderzeichen, keine Leerzeichen und keine Umlaute sein."},
    {"ungueltigeUStIDNr", 902, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 903, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 904, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 905, "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {"ungueltigeSteuernummer", -1, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."},
    {"ungueltigeBundessteuernummer", -1, "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
    {"ungueltigeDeutscheUStIDNr", 1102, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {"ungueltigeDeutscheUStIDNr", 1101, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."},
    {"ungueltigeDeutscheUStIDNr", 1103, "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {"ungueltigesDatumMMJJ", -1, "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {"ungueltigesDatumTTMMJJ", -1, "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {"ungueltigesEinheitswertAktenzeichen", -1, "Feld '$<fieldName>$': Sie haben ein ungültiges Aktenzeichen angegeben."},
    {"ungueltigeWirtschaftsIdentifikationsnummer", 1701, "Feld '$<fieldName>$': Ungültige Wirtschafts-Identifikationsnummer: Der formale Aufbau der angegebenen Wirtschafts-Identifikationsnummer ist ungültig. Die Wirtschafts-Identifikationsnummer muss nach dem Präfix DE genau 9 Ziffern enthalten."},
    {"ungueltigeWirtschaftsIdentifikationsnummer", 1702, "Feld '$<fieldName>$': Ungültige Wirtschafts-Identifikationsnummer: Die angegebene Wirtschafts-Identifikationsnummer ist ungültig."},
    {"ungueltigesStrafAktenzeichen", 1801, "Feld '$<fieldName>$': Ungültiges Straf-Aktenzeichen."},
    {"ungueltigesStrafAktenzeichen", 1802, "Feld '$<fieldName>$': Ungültiges Straf-Aktenzeichen."},
    {"ungueltigesStrafAktenzeichen", 1803, "Feld '$<fieldName>$': Ungültiges Straf-Aktenzeichen."},
    {"ungueltigeWirtschaftsIdentifikationsnummerU", 1901, "Feld '$<fieldName>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Der formale Aufbau der angegebenen Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig. Die Wirtschafts-Identifikationsnummer muss mit DE beginnen, dann müssen 9 Ziffern, ein Bindestrich und die 5-stellige Unterscheidungsnummer folgen."},
    {"ungueltigeWirtschaftsIdentifikationsnummerU", 1902, "Feld '$<fieldName>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Die angegebene Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig."},
    {"ungueltigeIBANinternational", 2001, "Feld '$<fieldName>$': Ungültige IBAN (International): IBAN (International) muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."},
    {"ungueltigeIBANinternational", 2002, "Feld '$<fieldName>$': Ungültige IBAN (International): Die angegebene IBAN (International) entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {"ungueltigeIBANinternational", 2003, "Feld '$<fieldName>$': Ungültige IBAN (International): Die Prüfziffernberechnung zur angegebenen IBAN (International) führt zu einer abweichenden Prüfziffer."},
};
// clang-format on

class VordefiniertFehlertext : public testing::TestWithParam<VordefiniertCase> {};

// Asks for each entry with exactly the id it is stored under, -1 included. That an entry stored
// under -1 also answers other ids is left to a separate test below.
TEST_P(VordefiniertFehlertext, AnswersConvertedCatalogueText) {
  EXPECT_EQ(getFehlertext(GetParam().key, GetParam().id), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, VordefiniertFehlertext, testing::ValuesIn(kVordefiniertCases),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so a minus sign cannot be used. A negative id is written as
                           // "alle", which gives ungueltigeEmail_alle next to names such as
                           // ungueltigeIBAN_601.
                           const std::int32_t id = info.param.id;
                           return std::string(info.param.key) + "_" +
                                  (id < 0 ? "alle" : std::to_string(id));
                         });

TEST(DefaultFehlerLookup, EveryRuntimeIdHasAText) {
  // The runtime ids run from 1 to 97 without a gap. An id without an entry would end this test
  // with an exception, and an entry with an empty text fails the expectation, so both kinds of
  // hole are noticed.
  for (std::int32_t id = 1; id <= 97; ++id) {
    EXPECT_FALSE(getFehlertext(id).empty()) << id;
  }
}

// Id 0 means that nothing went wrong, and both lookups answer it with an empty text instead of an
// exception.
TEST(DefaultFehlerLookup, IdZeroIsNoError) {
  EXPECT_EQ(getFehlertext(0), "");
  EXPECT_EQ(getFehlertext("ungueltigeIBAN", 0), "");
  // This key does not exist, yet no exception follows: id 0 is settled without regard to the key.
  EXPECT_EQ(getFehlertext("keinSolcherSchluessel", 0), "");
}

// When a key is stored with the id -1, its one text answers for any other id as well, even an
// arbitrary one such as 12345. Id 0 is the exception and still gives the empty text.
TEST(DefaultFehlerLookup, KeyWithAllIdsEntryAnswersAnyId) {
  const std::string text = "Feld '$<fieldName>$': Ungültige Identifikationsnummer.";
  EXPECT_EQ(getFehlertext("ungueltigeIDNummer", 702), text);
  EXPECT_EQ(getFehlertext("ungueltigeIDNummer", 701), text);
  EXPECT_EQ(getFehlertext("ungueltigeIDNummer", 12345), text);
  EXPECT_EQ(getFehlertext("ungueltigesEinheitswertAktenzeichen", 1606),
            "Feld '$<fieldName>$': Sie haben ein ungültiges Aktenzeichen angegeben.");
}

// A key and id that must be refused, with the complete message expected from the exception.
struct UnknownCase {
  const char* key;
  std::int32_t id;
  const char* message;
};

// The rows cover different ways to miss. testIDNummer exists but has only 705, and ungueltigeIBAN
// ends at 604. Asking ungueltigeIBAN for -1 fails too, because that key has no entry for all ids
// and -1 is no wildcard on the asking side. The last two keys are not in the catalogue. The line
// break at the end belongs to the message.
constexpr UnknownCase kUnknownCases[] = {
    {"testIDNummer", 701,
     "Unbekannte Kombination aus errorKey 'testIDNummer' und fehlerId '701'\n"},
    {"ungueltigeIBAN", 605,
     "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n"},
    {"ungueltigeIBAN", -1,
     "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '-1'\n"},
    {"stringZuLang", 47, "Unbekannte Kombination aus errorKey 'stringZuLang' und fehlerId '47'\n"},
    {"", 1001, "Unbekannte Kombination aus errorKey '' und fehlerId '1001'\n"},
};

TEST(DefaultFehlerLookup, UnknownKeyAndIdThrows) {
  for (const UnknownCase& c : kUnknownCases) {
    // The returned text is of no interest here; messageOf() turns the exception into a string, and
    // key and id are printed if the comparison fails.
    EXPECT_EQ(messageOf([&] { getFehlertext(c.key, c.id); }), c.message) << c.key << c.id;
  }
}

// Tries the id just past the end, a negative one and one far outside the range. The message for a
// runtime id names the id alone, as no key is involved.
TEST(DefaultFehlerLookup, UnknownRuntimeIdThrowsAndCatalogueStaysIntact) {
  EXPECT_EQ(messageOf([] { getFehlertext(98); }), "Unbekannte fehlerId '98'\n");
  EXPECT_EQ(messageOf([] { getFehlertext(-1); }), "Unbekannte fehlerId '-1'\n");
  EXPECT_EQ(messageOf([] { getFehlertext(100000); }), "Unbekannte fehlerId '100000'\n");
  // Reading a known id after three failed lookups shows that a refused id does not disturb the
  // stored texts.
  EXPECT_EQ(getFehlertext(8),
            "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen "
            "ohne Vorzeichen eingetragen werden.");
}

// A freshly created object and the free functions have to give equal answers, for the lookup by
// runtime id as well as for the one by key.
TEST(DefaultFehlerLookup, InstancesShareTheCatalogue) {
  const DefaultFehlerLookup lookup;
  EXPECT_EQ(lookup.getFehlertext(97), getFehlertext(97));
  EXPECT_EQ(lookup.getFehlertext("ungueltigeBIC", 102), getFehlertext("ungueltigeBIC", 102));
}

// A key and id with the text expected after shortening, in contrast to the full texts in the
// tables above.
struct UtilCase {
  const char* key;
  std::int32_t id;
  const char* text;
};

// Shortening removes the leading field mention up to the first colon and the space after it. For
// 604 the stored text "Feld '$<fieldName>$': Ungültige IBAN: Die ..." therefore keeps its second
// colon and starts with "Ungültige IBAN:". Both conditions are needed, the beginning "Feld" and a
// colon, and two rows each lack one of them. Ids such as 1601 and 401 are answered by entries
// stored under -1.
constexpr UtilCase kUtilCases[] = {
    {"ungueltigesEinheitswertAktenzeichen", 1601,
     "Sie haben ein ungültiges Aktenzeichen angegeben."},
    {"ungueltigeIBAN", 604,
     "Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden "
     "Prüfziffer."},
    // Does not begin with "Feld": unchanged.
    {"ungueltigesDatumMMJJ", 401,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    // Begins with "Feld" but has no colon: unchanged.
    {"testIDNummer", 705,
     "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb "
     "zugelassen."},
    {"ungueltigeIBAN", 0, ""},
};

// The last row makes sure that the empty text for id 0 passes through the shortening unharmed.
TEST(UtilFehlerLookup, ShortensTextsThatBeginWithFeld) {
  const UtilFehlerLookup lookup;
  for (const UtilCase& c : kUtilCases) {
    EXPECT_EQ(lookup.getFehlertext(c.key, c.id), c.text) << c.key << c.id;
  }
}

TEST(UtilFehlerLookup, RuntimeLookupIsInherited) {
  const UtilFehlerLookup lookup;
  // In C++ an override hides the other overloads of the same name unless the derived class makes
  // them visible again. Calling the one-argument form on the derived type therefore also checks,
  // at compile time, that it can still be reached.
  EXPECT_EQ(lookup.getFehlertext(94), "'$<fieldName>$': Das Feld muss angegeben werden.");
  // The call through a base reference has to reach the shortening version, so the lookup by key
  // must stay virtual. With static binding the text would still begin with "Feld
  // '$<fieldName>$':".
  const DefaultFehlerLookup& base = lookup;
  EXPECT_EQ(base.getFehlertext("ungueltigeEmail", 501), "ungültige E-Mail-Adresse.");
}

}  // namespace
}  // namespace kalvorrules_54_0
