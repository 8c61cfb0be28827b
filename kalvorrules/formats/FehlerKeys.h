/*
 * Names the kinds of formal error as string constants, so that checks and lookups can share one
 * spelling per key. The struct has static members only and needs no instance. The keys are grouped
 * by the check they belong to, and one key may cover several catalogue texts that differ by id. A
 * new key of a predefined type also needs a catalogue entry, because its text is looked up by key
 * and id.
 */
#pragma once

#include <string>

namespace kalvorrules_54_0 {

// The error keys under which formal findings are reported, one constant per key text.
struct FehlerKeys {
  // String and enumeration formats.
  static const std::string stringZuKurz;
  static const std::string stringZuLang;
  static const std::string stringMitNewline;
  static const std::string stringFalschesMuster;
  // Number formats.
  static const std::string zahlHatUngueltigeZeichen;
  static const std::string zahlOhneDezimalTrenner;
  // In the catalogue this key stands for several variants, whose texts depend on whether the
  // places are fixed or variable and whether a sign is allowed.
  static const std::string zahlFalscheAnzahlNachkommastellen;
  static const std::string zahlHatDezimalTrenner;
  static const std::string zahlMitVorzeichen;
  static const std::string zahlMitPlus;
  // Meant for a signed zero where zero itself is allowed; where it is not, the zero errors apply
  // instead.
  static const std::string zahlNullEnthaeltVorzeichen;
  static const std::string zahlZuvieleVorkommastellen;
  static const std::string zahlIstNull;
  static const std::string zahlHatFuehrendeNullen;
  static const std::string zahlZuKurz;
  static const std::string zahlZuLang;
  static const std::string zahlZuKlein;
  static const std::string zahlZuGross;
  static const std::string stelligkeitZuLang;
  // Yes and yes/no formats.
  static const std::string feldJaFalsch;
  static const std::string feldJaNeinFalsch;
  // Date format.
  static const std::string datumFormatFalsch;
  // For dates that can be read but are not accepted, such as one before 16 October 1583;
  // unreadable ones belong to datumFormatFalsch.
  static const std::string datumFalsch;
  // Date range format.
  static const std::string datumBereichFormatFalsch;
  static const std::string datumBereichDatumFalsch;
  // The end of the range lies before its start, although both dates can be read.
  static const std::string datumBereichNichtGueltig;
  static const std::string datumBereichTrennerFehlt;
  // Formal check of a validation run.
  static const std::string feldUnbekannt;
  static const std::string falscheAnzahlIndices;
  static const std::string zuKleineLfdNummer;
  static const std::string zuGrosseLfdNummer;
  static const std::string zuKleineZeile;
  static const std::string zuGrosseZeile;
  static const std::string zuKleineKontextnummer;
  static const std::string zuGrosseKontextnummer;
  static const std::string zuKleinerUsb;
  static const std::string zuGrosserUsb;
  static const std::string keinUsbAngegeben;
  // The counterpart of keinUsbAngegeben: a USB was given for a field on a form that has none.
  static const std::string usbAngegebenBeiMaxUsbNull;
  static const std::string feldLeer;
  static const std::string wertZuLang;
  static const std::string fuehrendesBlank;
  static const std::string nachfolgendesBlank;
  static const std::string ZeichenNichtImZeichensatz;
  // Structural checks.
  static const std::string mandatoryField;
  // Values of an index field must differ on their repetition level.
  static const std::string uniqueIndex;
  // Kept beside the others; no check raises them.
  static const std::string pflichtFeldNichtVorhanden;
  static const std::string pflichtFeldPruefung;
  // Predefined types.
  static const std::string testIDNummer;
  static const std::string ungueltigeBIC;
  static const std::string ungueltigeBundesfinanzamtsnummer;
  static const std::string ungueltigeBundessteuernummer;
  static const std::string ungueltigesDatumMMJJ;
  static const std::string ungueltigesDatumTTMMJJ;
  static const std::string ungueltigeEmail;
  static const std::string ungueltigeIBAN;
  static const std::string ungueltigeIBANinternational;
  // Test numbers are reported under testIDNummer, not here.
  static const std::string ungueltigeIDNummer;
  static const std::string ungueltigesLaenderkuerzel;
  static const std::string ungueltigeUStIDNr;
  static const std::string ungueltigeDeutscheUStIDNr;
  static const std::string ungueltigeSteuernummer;
  static const std::string ungueltigesEinheitswertAktenzeichen;
  static const std::string ungueltigeWirtschaftsIdentifikationsnummer;
  static const std::string ungueltigeWirtschaftsIdentifikationsnummerU;
  static const std::string ungueltigesStrafAktenzeichen;
};

}  // namespace kalvorrules_54_0
