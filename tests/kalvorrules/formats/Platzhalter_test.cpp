/*
 * Checks, pair by pair, how convertPlatzhalter renames the placeholders of catalogue messages to
 * the names used at runtime, and that the text around them is kept.
 */
#include "kalvorrules/formats/Platzhalter.h"

#include <gtest/gtest.h>

namespace kalvorrules_54_0 {
namespace {

// One message before and after the conversion; the two are compared whole, so a changed blank or
// umlaut fails as well.
struct Case {
  const char* catalogue;
  const char* runtime;
};

// Some names are replaced only in their surroundings: <FeldName> needs a dollar sign on both
// sides, <DezimalTrenner> needs <Nullen> or 00 right after it, and <Nullen> alone stays. Names
// that begin alike, such as <Datumwert> and <DatumwertTag>, must not be mixed up. <NullWert>
// becomes the digit 0 itself, not another placeholder. In the first pair the whole sentence
// decides: one trailing blank and the general rule applies, giving <fieldName> instead of Feld.
constexpr Case kCases[] = {
    // The enumeration text is a special case, only when it matches exactly.
    {"Das Feld '$<FeldName>$' enthält einen ungültigen Wert.",
     "Das Feld '$Feld$' enthält einen ungültigen Wert."},
    {"Das Feld '$<FeldName>$' enthält einen ungültigen Wert. ",
     "Das Feld '$<fieldName>$' enthält einen ungültigen Wert. "},
    // The worked example: error 52.
    {"'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Es sind nur "
     "Daten ab dem 16.10.1583 erlaubt.",
     "'$<fieldName>$': Bitte geben Sie ein gültiges Datum <dateFormat> ein. Es sind nur Daten ab "
     "dem 16.10.1583 erlaubt."},
    // Path and context names lose their dollar signs.
    {"Für das Feld '$<FeldPfadname>$' wurden <AnzahlIndicesAngegeben> Indices spezifiziert, aber "
     "<AnzahlIndicesErwartet> Indices erwartet.",
     "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
     "<numberOfIndicesExpected> Indices erwartet."},
    {"Kontext '$<KontextName>$' mit <KontextIndexAngegeben>, maximal <MaxKontextIndex>",
     "Kontext '<groupName>' mit <groupIndexSpecified>, maximal <maxGroupIndex>"},
    {"'$<FeldName>.Wert$' und '$<FeldName>$'", "'$<fieldName>.Value$' und '$<fieldName>$'"},
    // Every occurrence; the compound decimal forms only.
    {"'0<DezimalTrenner><Nullen>' oder '-0<DezimalTrenner><Nullen>'",
     "'0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>'"},
    {"0<DezimalTrenner>00 <DezimalTrennerFalsch>",
     "0<decimalSeparator>00 <decimalSeparatorInvalid>"},
    {"<DezimalTrenner> <Nullen> <FeldName> $<FeldName>",
     "<DezimalTrenner> <Nullen> <FeldName> $<FeldName>"},
    {"Der Wert <NullWert> sowie", "Der Wert 0 sowie"},
    {"<AnzahlNachkommastellen> bis <AnzahlNachkommastellenBis>",
     "<numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces>"},
    {"<AnzahlVorkommastellen> <MinLaenge> <MaxLaenge> <MinWert> <MaxWert>",
     "<numberOfDigitsBeforeDecimalPoint> <minLength> <maxLength> <minValue> <maxValue>"},
    {"'<WahrWert>' oder '<FalschWert>'", "'<trueValue>' oder '<falseValue>'"},
    {"<Datumwert> <DatumwertTag> <DatumwertMonat> <DatumwertJahr> <Datumsbereichsformat>",
     "<dateString> <dateStringDay> <dateStringMonth> <dateStringYear> <timeIntervalFormat>"},
    {"", ""},
};

TEST(Platzhalter, RenamesCataloguePlaceholders) {
  // The catalogue text is printed on failure, because the rows have no name of their own.
  for (const Case& c : kCases) {
    EXPECT_EQ(convertPlatzhalter(c.catalogue), c.runtime) << c.catalogue;
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
