/*
 * Supplies the example return and the strings by which tests address its values and rules. The
 * return is a flat list of paths and texts whose amounts agree with one another, so a test that
 * changes one amount breaks the sums resting on it.
 */
#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghb_2::testing {

// 24.69 + 2.19 = 26.88 stands both in schedule A1's total and in the return's own sum, and 26.88 +
// 800.00 = 826.88 in Gesamt.
Values validReturn() {
  // The schedules have roots of their own beside kReturn. Their first device carries no index, the
  // second one [2].
  const std::string a1 = "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk";
  const std::string a2 = "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk";
  return {
      {kReturn + "/Finanzamt", "2460"},
      {kReturn + "/Besteuerungszeitraum/Steuernummer", "2460012345672"},
      {kReturn + "/Besteuerungszeitraum/Angabe", "03.25"},
      {kPerson + "/AnredeId", "5"},
      {kPerson + "/Firmenname", "Spielhalle am Wall GmbH"},
      {kPerson + "/Inlandsadresse/Str", "Am Wall"},
      {kPerson + "/Inlandsadresse/HausNr", "12"},
      {kPerson + "/Inlandsadresse/Plz", "28195"},
      {kPerson + "/Inlandsadresse/Ort", "Bremen"},
      {kSums + "/A1", "26.88"},
      {kSums + "/A2", "800.00"},
      {kSums + "/Gesamt", "826.88"},
      {a1 + "/Aufstellort", "Am Wall 12, 28195 Bremen"},
      {a1 + "/Geraet/Zulassungsnummer", "Z-1001"},
      {a1 + "/Geraet/Geraetenummer", "G-1"},
      {a1 + "/Geraet/Einspielergebnis", "123.45"},
      {a1 + "/Geraet/Vergnuegungssteuer_Geraet", "24.69"},
      {a1 + "/Geraet[2]/Zulassungsnummer", "Z-1002"},
      {a1 + "/Geraet[2]/Geraetenummer", "G-2"},
      {a1 + "/Geraet[2]/Einspielergebnis", "10.99"},
      {a1 + "/Geraet[2]/Vergnuegungssteuer_Geraet", "2.19"},
      {"/VGNAnmeldungHBA1/Gesamtsumme/Vergnuegungssteuer_Summe_A1", "26.88"},
      {a2 + "/Aufstellort", "Am Wall 12, 28195 Bremen"},
      {a2 + "/Geraet/Aufstellung", "01.01.2025"},
      {a2 + "/Geraet[2]/Aufstellung", "01.02.2025"},
      {a2 + "/Geraet[2]/Herausnahme", "31.03.2025"},
      {"/VGNAnmeldungHBA2/Gesamtsumme/Vergnuegungssteuer_Summe_A2", "800.00"},
  };
}

std::string returnSum(int n) { return kSums + "/A" + std::to_string(n); }

std::string scheduleTotal(int n) {
  return "/VGNAnmeldungHBA" + std::to_string(n) + "/Gesamtsumme/Vergnuegungssteuer_Summe_A" +
         std::to_string(n);
}

// Both ends count: 3 to 5 gives three ids, and a from above to gives an empty set. The set sorts
// as text, so _10 comes before _2.
std::set<std::string> ruleIds(int from, int to) {
  std::set<std::string> ids;
  for (int id = from; id <= to; ++id) ids.insert("VGNAnmeld_HB_" + std::to_string(id));
  return ids;
}

}  // namespace vopa_vgnanmeldunghb_2::testing
