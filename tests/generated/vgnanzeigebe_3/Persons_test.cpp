// Salutations, names and domestic addresses of the three parties, through checkAll of the real
// validator with every rule kind requested. Each case runs in each party's block, the other
// blocks as the complete notification has them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigebe_3::testing {
namespace {

// Puts the same person and address data into the blocks of three parties and checks that the rules
// answer alike in each, apart from the path. Data and expected fields are written relative to a
// block; withBlock and the tests add the party's path before the validator runs and the findings
// are compared. The ids below keep out rules that concern one party alone: an empty declarant
// block also raises VGNAnzeigeBE_1017, which would otherwise break the case without a block. Two
// further tests compare complete findings, including message texts.
const std::set<std::string> kFamily = {"KT_A_NNNAT_001", "KT_A_NNNAT_002", "KT_A_NNNAT_003",
                                       "KT_A_NNNAT_004", "KT_A_NNNAT_005", "StrAdr_1",
                                       "StrAdr_2"};

// The block is an absolute path without a slash at its end, because the relative fields bring
// their own leading slash.
struct Party {
  const char* name;
  std::string block;
};
// Lets googletest show the party by name when it prints the tuple of a failing test.
void PrintTo(const Party& party, std::ostream* out) { *out << party.name; }

// The first two blocks are three segments deep and the declarant's is two, so code that works on a
// block must not assume a fixed depth.
const Party kParties[] = {
    {"recipient", "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht"},
    {"adviser", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung"},
    {"declarant", "/VGNAnzeigeAngBE/AllgAngaben"},
};

// The complete notification with the party's block replaced by the values below it.
Values withBlock(const std::string& block, const Values& data) {
  // Empty data leaves the party's block out of the notification entirely, which is what the case
  // without a block relies on.
  Values values;
  for (const Value& v : validNotification()) {
    // The added slash limits the match to values below the block, so a neighbour whose name merely
    // begins with the block's name is kept.
    if (!v.path.starts_with(block + "/")) values.push_back(v);
  }
  for (const Value& v : data) values.push_back({block + v.path, v.value});
  return values;
}

// A complete address, which raises neither KT_A_NNNAT_003 nor a StrAdr rule. Cases about names add
// it so that only the name rules are left to report.
const Values kAddress = {{"/Inlandsadresse/Str", "Seestraße"},
                         {"/Inlandsadresse/HausNr", "5"},
                         {"/Inlandsadresse/Plz", "13353"},
                         {"/Inlandsadresse/Ort", "Berlin"}};

// An expected finding: "F" or "H", the id, the field below the block.
struct Expected {
  const char* kind;
  const char* id;
  const char* field;
};

// Paths in data and fields in expected are relative to the block, which lets one case serve all
// three parties.
struct Case {
  const char* name;
  Values data;
  std::vector<Expected> expected;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Each parameter pairs a party with a case. Three parties and twelve cases give 36 tests.
class PersonsVGNAnzeigeBE : public ::testing::TestWithParam<std::tuple<Party, Case>> {};

// The family's findings of the block in the order the lists file them: errors in list order,
// the hint last.
TEST_P(PersonsVGNAnzeigeBE, ReportsExactlyTheFamilysFindingsOnTheBlock) {
  const auto& [party, c] = GetParam();
  std::vector<std::string> expected;
  for (const Expected& e : c.expected) {
    // The first operand has to be a std::string, since two character pointers cannot be added. For
    // the declarant an entry becomes, for example, "F KT_A_NNNAT_003
    // /VGNAnzeigeAngBE/AllgAngaben/Inlandsadresse/Str".
    expected.push_back(std::string(e.kind) + " " + e.id + " " + party.block + e.field);
  }
  EXPECT_EQ(briefFindings(Support::check(withBlock(party.block, c.data)), kFamily), expected);
}

// Salutation 5 stands for a firm, 1 and 2 for persons. The address rules take turns: with no
// address field at all KT_A_NNNAT_003 reports, and as soon as one is filled, even the house number
// suffix, the StrAdr rules take over. Without postcode and town StrAdr_1 is an error; a missing
// house number alone gives just the hint StrAdr_2. One block can break several rules, as a man
// with name and firm name does with 001 and 005.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersonsVGNAnzeigeBE,
    ::testing::Combine(
        ::testing::ValuesIn(kParties),
        ::testing::Values(
            Case{"no block", {}, {}},
            Case{"a firm name only",
                 {{"/Firmenname", "Kluge KG"}},
                 {{"F", "KT_A_NNNAT_003", "/Inlandsadresse/Str"},
                  {"F", "KT_A_NNNAT_004", "/AnredeId"}}},
            Case{"a firm's salutation only",
                 {{"/AnredeId", "5"}},
                 {{"F", "KT_A_NNNAT_002", "/Firmenname"},
                  {"F", "KT_A_NNNAT_003", "/Inlandsadresse/Str"}}},
            Case{"a firm with a first name",
                 Values{{"/AnredeId", "5"}, {"/Vorname", "Eva"}, {"/Firmenname", "Kluge KG"}} +
                     kAddress,
                 {{"F", "KT_A_NNNAT_005", "/AnredeId"}}},
            Case{"a man with a name only",
                 Values{{"/AnredeId", "1"}, {"/Name", "Kluge"}} + kAddress,
                 {{"F", "KT_A_NNNAT_001", "/AnredeId"}}},
            Case{"a man with name and firm name",
                 Values{{"/AnredeId", "1"}, {"/Name", "Kluge"}, {"/Firmenname", "Kluge KG"}} +
                     kAddress,
                 {{"F", "KT_A_NNNAT_001", "/AnredeId"}, {"F", "KT_A_NNNAT_005", "/AnredeId"}}},
            Case{"a woman with a firm name only",
                 Values{{"/AnredeId", "2"}, {"/Firmenname", "Kluge KG"}} + kAddress,
                 {{"F", "KT_A_NNNAT_001", "/AnredeId"}}},
            Case{"a woman with first name and name",
                 Values{{"/AnredeId", "2"}, {"/Vorname", "Eva"}, {"/Name", "Kluge"}} + kAddress,
                 {}},
            // No alternative for a block without any name, unlike the Hamburg return.
            Case{"a man without any name",
                 Values{{"/AnredeId", "1"}} + kAddress,
                 {{"F", "KT_A_NNNAT_001", "/AnredeId"}}},
            Case{"an address with the town only",
                 {{"/AnredeId", "5"},
                  {"/Firmenname", "Kluge KG"},
                  {"/Inlandsadresse/Ort", "Berlin"}},
                 {{"F", "StrAdr_1", "/Inlandsadresse/Plz"},
                  {"H", "StrAdr_2", "/Inlandsadresse/Str"}}},
            Case{"an address with the house number suffix only",
                 {{"/AnredeId", "5"},
                  {"/Firmenname", "Kluge KG"},
                  {"/Inlandsadresse/HausNrZu", "a"}},
                 {{"F", "StrAdr_1", "/Inlandsadresse/Plz"},
                  {"H", "StrAdr_2", "/Inlandsadresse/Str"}}},
            Case{"an address without house number",
                 {{"/AnredeId", "5"},
                  {"/Firmenname", "Kluge KG"},
                  {"/Inlandsadresse/Str", "Seestraße"},
                  {"/Inlandsadresse/Plz", "13353"},
                  {"/Inlandsadresse/Ort", "Berlin"}},
                 {{"H", "StrAdr_2", "/Inlandsadresse/Str"}}})));

// The postcode rule names the block's own postcode and town, each filled in by its data path.
TEST(PersonsVGNAnzeigeBE, EachBlockFilesItsPathsAndItsOwnPostcodeMessage) {
  // A town without postcode and street raises both address rules at once, the error first and the
  // hint after it.
  for (const Party& party : kParties) {
    SCOPED_TRACE(party.name);
    const ValidationRun run = Support::check(withBlock(
        party.block, {{"/AnredeId", "5"}, {"/Firmenname", "K KG"}, {"/Inlandsadresse/Ort", "B"}}));
    // Builds the data path expected in the message, with index 1 on each segment. The declarant's
    // block becomes "$/Nutzdaten/VGNAnzeigeAngBE[1]/AllgAngaben[1]", to which the address group
    // and the field are added below.
    std::string place = "$/Nutzdaten";
    // Starting at 1 skips the leading slash, which would otherwise produce an empty segment.
    for (std::size_t pos = 1; pos < party.block.size();) {
      // The last segment has no slash after it, so find returns npos. Capping it at the length
      // makes the next position lie past the end and stops the loop; npos + 1 would wrap to 0 and
      // start it over.
      const std::size_t next = std::min(party.block.find('/', pos), party.block.size());
      place += "/" + party.block.substr(pos, next - pos) + "[1]";
      pos = next + 1;
    }
    place += "/Inlandsadresse[1]/";
    EXPECT_THAT(findingsOf(run, kFamily),
                ::testing::ElementsAre(
                    Finding{party.block + "/Inlandsadresse/StrAdr_vollstaendig", "StrAdr_1",
                            party.block + "/Inlandsadresse/Plz",
                            "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder "
                            "müssen hier mindestens ausgefüllt sein: '" +
                                place + "Plz[1]$', '" + place + "Ort[1]$'.",
                            true},
                    Finding{party.block + "/Inlandsadresse/StrAdr_Hinweis_Str_HausNr", "StrAdr_2",
                            party.block + "/Inlandsadresse/Str",
                            "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen "
                            "Angaben zur Straße beziehungsweise Hausnummer.",
                            false}));
  }
}

// One block is enough here, since the parameterised cases already cover all three. The rules'
// paths end in names of their own, such as Firma_vollstaendig, and not in the id as those of the
// notification rules do.
TEST(PersonsVGNAnzeigeBE, TheSalutationRulesFileTheirPathsAndMessages) {
  const std::string block = "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung";
  const struct {
    Values data;
    Finding expected;
  } rows[] = {
      {Values{{"/Firmenname", "K KG"}} + kAddress,
       {block + "/AnredeId_angegeben", "KT_A_NNNAT_004", block + "/AnredeId",
        "Bitte geben Sie eine Anrede an.", true}},
      {Values{{"/AnredeId", "5"}, {"/Vorname", "Eva"}},
       {block + "/Firma_vollstaendig", "KT_A_NNNAT_002", block + "/Firmenname",
        "Bitte geben Sie den Firmennamen an.", true}},
      {Values{{"/AnredeId", "5"}, {"/Firmenname", "K KG"}},
       {block + "/Anschrift_angegeben", "KT_A_NNNAT_003", block + "/Inlandsadresse/Str",
        "Bitte geben Sie eine Inlandsadresse an.", true}},
      {Values{{"/AnredeId", "2"}, {"/Vorname", "Eva"}} + kAddress,
       {block + "/Person_vollstaendig", "KT_A_NNNAT_001", block + "/AnredeId",
        "Bitte geben Sie Vorname und Name an.", true}},
      {Values{{"/AnredeId", "5"}, {"/Name", "Kluge"}, {"/Firmenname", "K KG"}} + kAddress,
       {block + "/NNat_angegeben", "KT_A_NNNAT_005", block + "/AnredeId",
        "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an.", true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected.ruleId);
    const ValidationRun run = Support::check(withBlock(block, row.data));
    std::vector<Finding> found;
    // Some rows break more than one rule: a firm without name and address raises 002 and 003.
    // Picking out the row's id keeps the others away, while the matcher still demands that the
    // rule reports exactly once.
    for (const Finding& f : findingsOf(run, kFamily)) {
      if (f.ruleId == row.expected.ruleId) found.push_back(f);
    }
    EXPECT_THAT(found, ::testing::ElementsAre(row.expected));
  }
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3::testing
