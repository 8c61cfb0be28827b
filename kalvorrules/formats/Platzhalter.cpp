/*
 * Translates the placeholders of a catalogue text through a fixed table of pairs, leaving all
 * other characters as they are. One complete sentence is handled ahead of the table, because it
 * needs a different placeholder from the one the table would give it. The functions that later
 * fill the messages search for exactly the names written here, so a changed runtime name must
 * change there too.
 */
#include "kalvorrules/formats/Platzhalter.h"

#include <utility>

#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {

namespace {

// Both sides are literal texts, not patterns, so dollar signs and angle brackets count as ordinary
// characters.
struct Ersetzung {
  const char* katalogForm;
  const char* laufzeitForm;
};

// Applied in this order, each step on the result of the one before. "<DezimalTrenner>" and
// "<Nullen>" are renamed only inside the two compound forms.
constexpr Ersetzung kErsetzungen[] = {
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumwert>", "<dateString>"},
    {"<DatumwertTag>", "<dateStringDay>"},
    {"<DatumwertMonat>", "<dateStringMonth>"},
    {"<DatumwertJahr>", "<dateStringYear>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
};

// Compared byte for byte, umlaut included, so this literal and the catalogue text must have the
// same encoding.
constexpr const char* kEnumerationText = "Das Feld '$<FeldName>$' enthält einen ungültigen Wert.";
constexpr const char* kEnumerationTextLaufzeit = "Das Feld '$Feld$' enthält einen ungültigen Wert.";

}  // namespace

std::string convertPlatzhalter(const std::string& text) {
  // Only the complete sentence matches. With any other character in it, the text goes through the
  // table, and its "$<FeldName>$" becomes "$<fieldName>$" instead of "$Feld$".
  if (text == kEnumerationText) {
    return kEnumerationTextLaufzeit;
  }
  std::string result = text;
  // A text holds two or three of the forms: the cheap search skips the rest.
  for (const Ersetzung& ersetzung : kErsetzungen) {
    if (result.find(ersetzung.katalogForm) == std::string::npos) continue;
    // Replaces the whole catalogue form, including any dollar signs in it: "$<FeldPfadname>$"
    // becomes "<fieldPathName>" without them, while "$<FeldName>$" keeps them.
    result = replaceAll(std::move(result), ersetzung.katalogForm, ersetzung.laufzeitForm);
  }
  return result;
}

}  // namespace kalvorrules_54_0
