// The telephone numbers of the three parties, through checkAll of the real validator. Each case
// runs in each party's telephone container, both occurrences visited.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigebe_3::testing {
namespace {

// Both ids matter in every case: the comparison is exact, so a case expecting Komm_1 also proves
// that Komm_2 was not raised.
const std::set<std::string> kFamily = {"Komm_1", "Komm_2"};

// The telephone path has no occurrence number and no element; both are added for each case, which
// lets one case serve all parties.
struct Party {
  const char* name;
  std::string telephone;
  std::string suffix;
};
void PrintTo(const Party& party, std::ostream* out) { *out << party.name; }

const Party kParties[] = {
    {"recipient", "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Tel",
     "_0"},
    {"adviser", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation/Tel", "_1"},
    {"declarant", "/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Tel", "_2"},
};

// One part of a number: occurrence, element, value.
struct Part {
  int occurrence;
  const char* element;
  const char* value;
};

// Parts and expected fields are held relative to the telephone container, since the full paths are
// known only once a party is paired with the case.
struct Case {
  const char* name;
  std::vector<Part> parts;
  // "F", the id, the occurrence and element of the reported field.
  std::vector<std::tuple<const char*, int, const char*>> expected;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// For n = 2 the path ends in "Tel[2]"; the first occurrence stays without a number, as findings
// report it.
std::string occurrence(const std::string& telephone, int n) {
  return n == 1 ? telephone : telephone + "[" + std::to_string(n) + "]";
}

class TelephoneVGNAnzeigeBE : public ::testing::TestWithParam<std::tuple<Party, Case>> {};

TEST_P(TelephoneVGNAnzeigeBE, ReportsExactlyTheFamilysFindings) {
  const auto& [party, c] = GetParam();
  Values values = validNotification();
  for (const Part& p : c.parts) {
    values.push_back({occurrence(party.telephone, p.occurrence) + "/" + p.element, p.value});
  }
  std::vector<std::string> expected;
  // Completes the expected strings with the party's path: {"Komm_2", 2, "IntVorw"} for the
  // declarant becomes "F Komm_2 /VGNAnzeigeAngBE/AllgAngaben/Kontakt/Tel[2]/IntVorw".
  for (const auto& [id, n, element] : c.expected) {
    expected.push_back(std::string("F ") + id + " " + occurrence(party.telephone, n) + "/" +
                       element);
  }
  EXPECT_EQ(briefFindings(Support::check(values), kFamily), expected);
}

// Combine pairs three parties with seven cases, giving 21 tests. Komm_1 fires when just one of
// area code and number is given, and it reports the area code field even if that is the missing
// one. Komm_2 needs the international code with neither of the two, so code plus number gives
// Komm_1 alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, TelephoneVGNAnzeigeBE,
    ::testing::Combine(
        ::testing::ValuesIn(kParties),
        ::testing::Values(
            Case{"no telephone", {}, {}},
            Case{"the international code alone",
                 {{1, "IntVorw", "+49"}},
                 {{"Komm_2", 1, "IntVorw"}}},
            Case{"the area code alone", {{1, "NatVorw", "30"}}, {{"Komm_1", 1, "NatVorw"}}},
            Case{"the number alone", {{1, "RufNr", "4561234"}}, {{"Komm_1", 1, "NatVorw"}}},
            Case{"international code and number",
                 {{1, "IntVorw", "+49"}, {1, "RufNr", "4561234"}},
                 {{"Komm_1", 1, "NatVorw"}}},
            Case{"all three parts",
                 {{1, "IntVorw", "+49"}, {1, "NatVorw", "30"}, {1, "RufNr", "4561234"}},
                 {}},
            Case{"the second number's international code alone",
                 {{1, "NatVorw", "30"}, {1, "RufNr", "4561234"}, {2, "IntVorw", "0049"}},
                 {{"Komm_2", 2, "IntVorw"}}})));

// The message names the fields of the occurrence it reports on.
TEST(TelephoneVGNAnzeigeBE, TheMessageNamesTheReportedOccurrence) {
  const std::string tel = "/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Tel";
  // Both occurrences are faulty in different ways: the second lacks its area code, the first has
  // only the international code. A message that took its index from the wrong occurrence would
  // show here.
  const std::string place = "$/Nutzdaten/VGNAnzeigeAngBE[1]/AllgAngaben[1]/Kontakt[1]/Tel[2]/";
  // The first occurrence is written as "Tel[1]" and comes last in the data, yet its finding names
  // the field without the index. The expected order puts Komm_1 on occurrence 2 before Komm_2 on
  // occurrence 1, so findings do not follow the occurrence numbers.
  const ValidationRun run =
      Support::check(validNotification() + Values{{tel + "[2]/IntVorw", "+49"}} +
                     Values{{tel + "[2]/RufNr", "4561234"}} + Values{{tel + "[1]/IntVorw", "+49"}});
  EXPECT_THAT(
      findingsOf(run, kFamily),
      ::testing::ElementsAre(
          Finding{tel + "/Tel_vollstaendig", "Komm_1", tel + "[2]/NatVorw",
                  "Die Felder '" + place + "NatVorw[1]$' und '" + place +
                      "RufNr[1]$' müssen gemeinsam angegeben werden.",
                  true},
          Finding{tel + "/IntVorw_alleine", "Komm_2", tel + "/IntVorw",
                  "Das Feld '$/Nutzdaten/VGNAnzeigeAngBE[1]/AllgAngaben[1]/Kontakt[1]/Tel[1]/"
                  "IntVorw[1]$' darf nicht alleine angegeben werden. Bitte geben Sie auch eine "
                  "nationale Vorwahl und eine Rufnummer an.",
                  true}));
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3::testing
