/*
 * Supplies the test data and the short forms of findings that the tests of this dataset share.
 * Values are plain lists of path and text: one function gives a whole valid return, others a
 * single device for a chosen entry of its group. The remaining functions run the validator or take
 * its result, and reduce findings to strings that a table of expected rows can be compared with.
 */
#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vopa_vgnanmeldungbe_2::testing {

// The amounts depend on each other: the device's balance of 100.00 returns as the base sum in two
// places, and the 25.00 computed from it is carried through three fields. The stock adds up as 1 +
// 0 - 0 = 1, and the printout date lies in the declared month 06 of 2025. Change one and the
// others must follow.
Values gueltigeAnmeldung() {
  const std::string& a = kRoot;
  const std::string person = a + "/PersAngaben/PersAngabenUeberschrift/NNatPers";
  return {
      {a + "/Finanzamt", "1123"},
      {a + "/StNr/Steuernummer", "1123012345689"},
      {a + "/Anmeldezeitraum/Jahr", "2025"},
      {a + "/Anmeldezeitraum/Monat", "06"},
      {person + "/AnredeId", "5"},
      {person + "/Firmenname", "Spielhalle am Leopoldplatz GmbH"},
      {person + "/Inlandsadresse/Str", "Müllerstraße"},
      {person + "/Inlandsadresse/HausNr", "12"},
      {person + "/Inlandsadresse/Plz", "13353"},
      {person + "/Inlandsadresse/Ort", "Berlin"},
      {kDevicesG + "/Aufstellort_G", "Spielhalle am Leopoldplatz, Müllerstraße 12, 13353 Berlin"},
      {kDevicesG + "/Anschrift_Inhaber_G", "Müllerstraße 12, 13353 Berlin"},
      {kDevicesG + "/GKategorie_G", "1"},
      {kDevicesG + "/Geraetenummer_G", "G-4711"},
      {kDevicesG + "/Zulassungsnummer_G", "Z-0815"},
      {kDevicesG + "/Datum_ZAusdruck_G", "30.06.2025"},
      {kDevicesG + "/Lfd_Nummer_Ausdruck_G", "17"},
      {kDevicesG + "/Positiver_Saldo_G", "100.00"},
      {a + "/Summe_BMG_G/Summe_BMG_G1", "100.00"},
      {a + "/Bestandsentwicklung_G/Bestandsentwicklung_G1_AB", "1"},
      {a + "/Bestandsentwicklung_G/Bestandsentwicklung_G1_Zugang", "0"},
      {a + "/Bestandsentwicklung_G/Bestandsentwicklung_G1_Abgang", "0"},
      {a + "/Bestandsentwicklung_G/Bestandsentwicklung_G1_EB", "1"},
      {a + "/Berechnung/GeraetekategorieG/Berechnung_Summe_BMG_G1", "100.00"},
      {a + "/Berechnung/GeraetekategorieG/ZWSumme_VGN_G1", "25.00"},
      {a + "/Berechnung/GeraetekategorieG/Summe_VGN_G", "25.00"},
      {a + "/Berechnung/Sum/SummeVGN", "25.00"},
  };
}

// Entry 1 gets no brackets, so its path equals the one in the valid return; n = 2 gives
// "...[2]/name". Counting starts at 1.
std::string at(const std::string& group, int n, const std::string& name) {
  return group + (n == 1 ? std::string() : "[" + std::to_string(n) + "]") + "/" + name;
}

std::vector<std::string> shortFindings(const ValidationRun& run) {
  std::vector<std::string> result;
  for (const Finding& f : ruleFindings(run)) result.push_back(brief(f));
  return result;
}

// The entry number also goes into the device, licence and printout numbers, which keeps devices of
// one return distinct. Entry 1 has the same paths as the device of the valid return.
Values gDevice(int n, const std::string& code, const std::string& balance) {
  Values values = {
      {at(kDevicesG, n, "Aufstellort_G"), "Spielhalle am Leopoldplatz"},
      {at(kDevicesG, n, "GKategorie_G"), code},
      {at(kDevicesG, n, "Geraetenummer_G"), "G-" + std::to_string(n)},
      {at(kDevicesG, n, "Zulassungsnummer_G"), "Z-" + std::to_string(n)},
      {at(kDevicesG, n, "Datum_ZAusdruck_G"), "30.06.2025"},
      {at(kDevicesG, n, "Lfd_Nummer_Ausdruck_G"), std::to_string(n)},
  };
  // An empty balance leaves the field out altogether instead of filing an empty text; "0.00" would
  // still be written.
  if (!balance.empty()) values.push_back({at(kDevicesG, n, "Positiver_Saldo_G"), balance});
  return values;
}

Values uwDevice(int n, const std::string& code, bool exchanged) {
  Values values = {
      {at(kDevicesUW, n, "Aufstellort_U_W"), "Café am Leopoldplatz"},
      {at(kDevicesUW, n, "GKategorie_U_W"), code},
      {at(kDevicesUW, n, "Geraetenummer_U_W"), "U-" + std::to_string(n)},
      {at(kDevicesUW, n, "Zulassungsnummer_U_W"), "Z-" + std::to_string(n)},
      {at(kDevicesUW, n, "Tag_Aufstellung"), "01.06.2025"},
  };
  // "1" is the mark the formal check accepts; without an exchange the field is absent.
  if (exchanged) values.push_back({at(kDevicesUW, n, "Austausch_U"), "1"});
  return values;
}

std::vector<std::string> findingsIn(const ValidationRun& run, const std::set<std::string>& ids) {
  std::vector<std::string> result;
  for (const Finding& f : findingsOf(run, ids)) result.push_back(f.ruleId + " " + f.field);
  return result;
}

std::set<std::string> ruleIds(std::initializer_list<int> numbers) {
  std::set<std::string> result;
  // These are the ids as findings carry them, without the "rkz_" that the keys in the rule lists
  // begin with.
  for (const int n : numbers) result.insert("VGNAnmeldBE_" + std::to_string(n));
  return result;
}

void expectFamily(const std::set<std::string>& family, const std::vector<FamilyRow>& rows) {
  for (const FamilyRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Kind 0 leaves hints out, and findings of other families are ignored. The order counts, so
    // expected entries must be written in the order filed.
    EXPECT_EQ(findingsIn(Support::check(row.values, 0), family), row.expected);
  }
}

}  // namespace vopa_vgnanmeldungbe_2::testing
