/*
 * Builds the example notification as a list of path and value pairs, in layers that tests stack
 * and change. The base layer holds the persons, their tax offices and the signature; the valid
 * notification appends section 1 to it. Paths of repeated elements come from helpers that build on
 * each other, so the bracket notation is decided in one place. Each call returns a new list, so a
 * test may change its own without touching another test.
 */
#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"

#include <string>

namespace vopa_vgnanzeigehh_3::testing {

namespace {

// n counts from 1, and the first occurrence stays bare: "Geraet" with 1 gives "Geraet", with 2
// "Geraet[2]".
std::string occurrence(const std::string& element, int n) {
  return n == 1 ? element : element + "[" + std::to_string(n) + "]";
}

}  // namespace

// The same tax number stands in three places: the head, the notifying firm and the installer. A
// test that changes one of them leaves the other two as they are.
Values withoutDevices() {
  const std::string notifying = kNotifying + "/NNatPers";
  const std::string installer = kInstaller + "/NNatPers";
  return {
      {kRoot + "/Finanzamt", "2210"},
      {kRoot + "/VGNAnzeigeHH_StNr/Steuernummer", "2210052384717"},
      {kNotifying + "/LfdNr", "4"},
      {notifying + "/AnredeId", "5"},
      {notifying + "/Firmenname", "Spielhalle Reeperbahn GmbH"},
      {notifying + "/Inlandsadresse/Str", "Reeperbahn"},
      {notifying + "/Inlandsadresse/HausNr", "36"},
      {notifying + "/Inlandsadresse/Plz", "20359"},
      {notifying + "/Inlandsadresse/Ort", "Hamburg"},
      {kNotifying + "/FinanzamtAnzeige/BetriebsFinanzamt", "Hamburg-Mitte"},
      {kNotifying + "/FinanzamtAnzeige/Steuernummer", "2210052384717"},
      {installer + "/AnredeId", "5"},
      {installer + "/Firmenname", "Automaten Nord GmbH"},
      {installer + "/Inlandsadresse/Str", "Billstraße"},
      {installer + "/Inlandsadresse/HausNr", "80"},
      {installer + "/Inlandsadresse/Plz", "20539"},
      {installer + "/Inlandsadresse/Ort", "Hamburg"},
      {kInstaller + "/FinanzamtAufsteller/BetriebsFinanzamt", "Hamburg-Ost"},
      {kInstaller + "/FinanzamtAufsteller/Steuernummer", "2210052384717"},
      {kSignature + "/AlsAufsteller", "X"},
      {kSignature + "/ErsteAufstellung", "X"},
  };
}

// The totals add up: the old 10 and the two devices listed give the new 12. Both set-up days,
// 01.03.2025, lie after DatumVom, 01.02.2025.
Values validNotification() {
  return withoutDevices() + Values{
                                {kSection1 + "/GesamtbestandAlt", "10"},
                                {kSection1 + "/LfdNr", "3"},
                                {kSection1 + "/DatumVom", "01.02.2025"},
                                {entry(kSection1, 1) + "/Aufstellort", "Reeperbahn 36"},
                                {entry(kSection1, 1) + "/Inhaber", "Spielhalle Reeperbahn GmbH"},
                                {device(kSection1, 1, 1) + "/AbfAufstellung", "X"},
                                {device(kSection1, 1, 1) + "/Aufstellungstag", "01.03.2025"},
                                {device(kSection1, 1, 1) + "/Bezeichnung", "Merkur Disc"},
                                {device(kSection1, 1, 1) + "/Zulassungsnummer", "4711"},
                                {device(kSection1, 1, 2) + "/AbfAufstellung", "X"},
                                {device(kSection1, 1, 2) + "/Aufstellungstag", "01.03.2025"},
                                {device(kSection1, 1, 2) + "/Bezeichnung", "Novo Star"},
                                {device(kSection1, 1, 2) + "/Zulassungsnummer", "4712"},
                                {kSection1 + "/Neuer_Gesamtbestand/GesamtbestandNeu", "12"},
                            };
}

std::string entry(const std::string& section, int e) {
  return section + "/" + occurrence("AngabenSpielgeraet", e);
}

// For entry 2 and device 3 the section is followed by "/AngabenSpielgeraet[2]/Geraet[3]".
std::string device(const std::string& section, int e, int d) {
  return entry(section, e) + "/" + occurrence("Geraet", d);
}

Values replyRequested() {
  return {{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"}};
}

}  // namespace vopa_vgnanzeigehh_3::testing
