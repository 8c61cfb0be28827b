/*
 * Defines the key texts declared in FehlerKeys.h, each equal to the name of its constant. The
 * error catalogue spells the same texts as literals instead of using these constants, so the two
 * places are tied together by spelling alone. For the predefined types the key takes part in the
 * text lookup, and a spelling that differs from the catalogue ends in a std::runtime_error. The
 * strings are objects with static storage, so code in another static initialiser cannot count on
 * finding them constructed.
 */
#include "kalvorrules/formats/FehlerKeys.h"

namespace kalvorrules_54_0 {

const std::string FehlerKeys::stringZuKurz{"stringZuKurz"};
const std::string FehlerKeys::stringZuLang{"stringZuLang"};
const std::string FehlerKeys::stringMitNewline{"stringMitNewline"};
const std::string FehlerKeys::stringFalschesMuster{"stringFalschesMuster"};
const std::string FehlerKeys::zahlHatUngueltigeZeichen{"zahlHatUngueltigeZeichen"};
const std::string FehlerKeys::zahlOhneDezimalTrenner{"zahlOhneDezimalTrenner"};
const std::string FehlerKeys::zahlFalscheAnzahlNachkommastellen{
    "zahlFalscheAnzahlNachkommastellen"};
const std::string FehlerKeys::zahlHatDezimalTrenner{"zahlHatDezimalTrenner"};
const std::string FehlerKeys::zahlMitVorzeichen{"zahlMitVorzeichen"};
const std::string FehlerKeys::zahlMitPlus{"zahlMitPlus"};
const std::string FehlerKeys::zahlNullEnthaeltVorzeichen{"zahlNullEnthaeltVorzeichen"};
const std::string FehlerKeys::zahlZuvieleVorkommastellen{"zahlZuvieleVorkommastellen"};
const std::string FehlerKeys::zahlIstNull{"zahlIstNull"};
const std::string FehlerKeys::zahlHatFuehrendeNullen{"zahlHatFuehrendeNullen"};
const std::string FehlerKeys::zahlZuKurz{"zahlZuKurz"};
const std::string FehlerKeys::zahlZuLang{"zahlZuLang"};
const std::string FehlerKeys::zahlZuKlein{"zahlZuKlein"};
const std::string FehlerKeys::zahlZuGross{"zahlZuGross"};
// The catalogue files this key for numbers whose digits before and after the separator together
// exceed MaxLaenge or 15.
const std::string FehlerKeys::stelligkeitZuLang{"stelligkeitZuLang"};
const std::string FehlerKeys::feldJaFalsch{"feldJaFalsch"};
const std::string FehlerKeys::feldJaNeinFalsch{"feldJaNeinFalsch"};
const std::string FehlerKeys::datumFormatFalsch{"datumFormatFalsch"};
const std::string FehlerKeys::datumFalsch{"datumFalsch"};
const std::string FehlerKeys::datumBereichFormatFalsch{"datumBereichFormatFalsch"};
const std::string FehlerKeys::datumBereichDatumFalsch{"datumBereichDatumFalsch"};
const std::string FehlerKeys::datumBereichNichtGueltig{"datumBereichNichtGueltig"};
const std::string FehlerKeys::datumBereichTrennerFehlt{"datumBereichTrennerFehlt"};
const std::string FehlerKeys::feldUnbekannt{"feldUnbekannt"};
const std::string FehlerKeys::falscheAnzahlIndices{"falscheAnzahlIndices"};
const std::string FehlerKeys::zuKleineLfdNummer{"zuKleineLfdNummer"};
const std::string FehlerKeys::zuGrosseLfdNummer{"zuGrosseLfdNummer"};
const std::string FehlerKeys::zuKleineZeile{"zuKleineZeile"};
const std::string FehlerKeys::zuGrosseZeile{"zuGrosseZeile"};
const std::string FehlerKeys::zuKleineKontextnummer{"zuKleineKontextnummer"};
const std::string FehlerKeys::zuGrosseKontextnummer{"zuGrosseKontextnummer"};
const std::string FehlerKeys::zuKleinerUsb{"zuKleinerUsb"};
const std::string FehlerKeys::zuGrosserUsb{"zuGrosserUsb"};
const std::string FehlerKeys::keinUsbAngegeben{"keinUsbAngegeben"};
const std::string FehlerKeys::usbAngegebenBeiMaxUsbNull{"usbAngegebenBeiMaxUsbNull"};
const std::string FehlerKeys::feldLeer{"feldLeer"};
const std::string FehlerKeys::wertZuLang{"wertZuLang"};
const std::string FehlerKeys::fuehrendesBlank{"fuehrendesBlank"};
const std::string FehlerKeys::nachfolgendesBlank{"nachfolgendesBlank"};
// The capital first letter is part of the key. The catalogue has the same spelling, and a
// comparison of keys is case-sensitive.
const std::string FehlerKeys::ZeichenNichtImZeichensatz{"ZeichenNichtImZeichensatz"};
const std::string FehlerKeys::mandatoryField{"mandatoryField"};
const std::string FehlerKeys::uniqueIndex{"uniqueIndex"};
// The catalogue has no entry under this key or the next one, so a lookup by either of them with a
// non-zero id throws.
const std::string FehlerKeys::pflichtFeldNichtVorhanden{"pflichtFeldNichtVorhanden"};
const std::string FehlerKeys::pflichtFeldPruefung{"pflichtFeldPruefung"};
// From here on the key selects the text together with the id. This one has a single numbered
// entry, separate from ungueltigeIDNummer, so that a test number gets its own message.
const std::string FehlerKeys::testIDNummer{"testIDNummer"};
// Two numbered entries stand under this key, one for the formal structure and one for the country
// code; another non-zero id throws.
const std::string FehlerKeys::ungueltigeBIC{"ungueltigeBIC"};
const std::string FehlerKeys::ungueltigeBundesfinanzamtsnummer{"ungueltigeBundesfinanzamtsnummer"};
const std::string FehlerKeys::ungueltigeBundessteuernummer{"ungueltigeBundessteuernummer"};
const std::string FehlerKeys::ungueltigesDatumMMJJ{"ungueltigesDatumMMJJ"};
const std::string FehlerKeys::ungueltigesDatumTTMMJJ{"ungueltigesDatumTTMMJJ"};
// Filed with the entry that covers every id, so the lookup returns the same text whichever
// non-zero id the verifier reports.
const std::string FehlerKeys::ungueltigeEmail{"ungueltigeEmail"};
const std::string FehlerKeys::ungueltigeIBAN{"ungueltigeIBAN"};
const std::string FehlerKeys::ungueltigeIBANinternational{"ungueltigeIBANinternational"};
const std::string FehlerKeys::ungueltigeIDNummer{"ungueltigeIDNummer"};
const std::string FehlerKeys::ungueltigesLaenderkuerzel{"ungueltigesLaenderkuerzel"};
// Five numbered entries share this key, so the id decides whether the text speaks of structure,
// length or validity.
const std::string FehlerKeys::ungueltigeUStIDNr{"ungueltigeUStIDNr"};
const std::string FehlerKeys::ungueltigeDeutscheUStIDNr{"ungueltigeDeutscheUStIDNr"};
const std::string FehlerKeys::ungueltigeSteuernummer{"ungueltigeSteuernummer"};
const std::string FehlerKeys::ungueltigesEinheitswertAktenzeichen{
    "ungueltigesEinheitswertAktenzeichen"};
const std::string FehlerKeys::ungueltigeWirtschaftsIdentifikationsnummer{
    "ungueltigeWirtschaftsIdentifikationsnummer"};
const std::string FehlerKeys::ungueltigeWirtschaftsIdentifikationsnummerU{
    "ungueltigeWirtschaftsIdentifikationsnummerU"};
const std::string FehlerKeys::ungueltigesStrafAktenzeichen{"ungueltigesStrafAktenzeichen"};

}  // namespace kalvorrules_54_0
