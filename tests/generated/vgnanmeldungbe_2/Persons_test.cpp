// The person, address and telephone rules of the personal details (member 1, "NNatPers") and of
// the participant (member 0, "Mitwirkung/Allg_Angaben"), through checkAll of the real validator.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldungbe_2 {
namespace {

using namespace testing;

const std::string kDetails = kRoot + "/PersAngaben/PersAngabenUeberschrift/NNatPers";
const std::string kParticipant = kRoot + "/Mitwirkung/Allg_Angaben";

// The rule ids shared by both blocks. Findings with other ids are filtered out, so the rows need
// not keep the rest of the return consistent.
const std::set<std::string> kIds = {"KT_A_NNNAT_001", "KT_A_NNNAT_002", "KT_A_NNNAT_003",
                                    "KT_A_NNNAT_004", "KT_A_NNNAT_005", "StrAdr_1",
                                    "StrAdr_2",       "Komm_1",         "Komm_2"};

// The valid return with the block at `block` replaced by the given values (paths below it).
Values person(const std::string& block, const Values& values) {
  // For the personal details this drops the salutation, firm name and four address values of the
  // valid return. It holds nothing below the participant's block, so there the values are only
  // added. An empty `values` therefore means a return without the block.
  Values result;
  for (const Value& v : gueltigeAnmeldung()) {
    // rfind with position 0 can match only at the start, which makes it a prefix test. It compares
    // plain text, so a sibling whose name merely begins like the block would be dropped too.
    if (v.path.rfind(block, 0) != 0) result.push_back(v);
  }
  for (const Value& v : values) result.push_back({block + v.path, v.value});
  return result;
}

const Values kDomestic = {{"/Inlandsadresse/Str", "Müllerstraße"},
                          {"/Inlandsadresse/HausNr", "12"},
                          {"/Inlandsadresse/Plz", "13353"},
                          {"/Inlandsadresse/Ort", "Berlin"}};
// Built from kDomestic, which has to be defined first, as both are initialised in the order they
// are written.
const Values kFirm = kDomestic + Values{{"/AnredeId", "5"}, {"/Firmenname", "Muster GmbH"}};

// Runs errors and hints together (kind 3) and shortens each finding to severity, id and field. The
// message is left out here and tested separately below.
std::vector<std::string> personFindings(const Values& values) {
  std::vector<std::string> result;
  for (const Finding& f : findingsOf(Support::check(values, 3), kIds)) {
    result.push_back((f.isError ? "F " : "H ") + f.ruleId + " " + f.field);
  }
  return result;
}

// "$/Nutzdaten/...$" as a filled placeholder writes the field: each element with its occurrence,
// 1 unless the path gives one in brackets.
std::string placeholder(const std::string& path) {
  // "/A/Tel[2]/IntVorw" becomes "$/Nutzdaten/A[1]/Tel[2]/IntVorw[1]$". Each element keeps its
  // leading slash, so no separator is added.
  std::string text = "$/Nutzdaten";
  std::size_t pos = 0;
  while (pos < path.size()) {
    // Searching from pos + 1 skips the slash the element starts with. After the last element find
    // returns npos, which min cuts down to the path's length so that the loop ends. An element is
    // thus at least one character long and back() is valid.
    const std::size_t next = std::min(path.find('/', pos + 1), path.size());
    const std::string element = path.substr(pos, next - pos);
    text += element.back() == ']' ? element : element + "[1]";
    pos = next;
  }
  return text + "$";
}

struct Row {
  const char* name;
  Values values;
  std::vector<std::string> expected;  // "F <id> <field below the block>"
};

// Both blocks run the same rules on their own fields: each row is checked in either block.
void checkInBothBlocks(const std::vector<Row>& rows) {
  // Findings can come from one block at a time: while the participant is tested the details keep
  // their valid values, and while the details are tested the return has no participant.
  for (const std::string& block : {kDetails, kParticipant}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(block + ": " + row.name);
      std::vector<std::string> expected;
      for (const std::string& e : row.expected) {
        // The first " /" is the gap between id and field; the space after "F" or "H" is followed
        // by a letter. "F Komm_2 /Kontakt/Tel/IntVorw" is split behind that second space and the
        // block's path is put in between. Each expected entry must contain such a gap.
        const std::size_t field = e.find(" /");
        expected.push_back(e.substr(0, field + 1) + block + e.substr(field + 1));
      }
      // The order of the findings is free, but their number is not: an extra or repeated finding
      // fails the row.
      EXPECT_THAT(personFindings(person(block, row.values)),
                  ::testing::UnorderedElementsAreArray(expected));
    }
  }
}

// The rows also pin down which rules stay silent. With first name, name and firm all given, only
// KT_A_NNNAT_005 reports, and without a salutation it gives way to KT_A_NNNAT_004. A house number
// suffix alone already counts as an address, so KT_A_NNNAT_003 is replaced by the StrAdr rules.
// StrAdr_1 is filed on the postcode even where the postcode is filled and the town is missing.
TEST(VgnBePersons, NameSalutationAndAddressRulesOfBothBlocks) {
  checkInBothBlocks({
      {"a complete firm", kFirm, {}},
      {"no salutation", kDomestic + Values{{"/Firmenname", "F"}}, {"F KT_A_NNNAT_004 /AnredeId"}},
      {"5 without the firm name",
       kDomestic + Values{{"/AnredeId", "5"}},
       {"F KT_A_NNNAT_002 /Firmenname"}},
      {"2 with the name alone",
       kDomestic + Values{{"/AnredeId", "2"}, {"/Name", "Muster"}},
       {"F KT_A_NNNAT_001 /AnredeId"}},
      {"1 with first name and name",
       kDomestic + Values{{"/AnredeId", "1"}, {"/Vorname", "Erika"}, {"/Name", "Muster"}},
       {}},
      {"5 with firm and first name: only the either-or rule",
       kFirm + Values{{"/Vorname", "Erika"}},
       {"F KT_A_NNNAT_005 /AnredeId"}},
      {"1 with all three",
       kDomestic + Values{{"/AnredeId", "1"},
                          {"/Vorname", "Erika"},
                          {"/Name", "Muster"},
                          {"/Firmenname", "F"}},
       {"F KT_A_NNNAT_005 /AnredeId"}},
      {"no salutation with firm and name: no salutation rule but the missing one",
       kDomestic + Values{{"/Name", "Muster"}, {"/Firmenname", "F"}},
       {"F KT_A_NNNAT_004 /AnredeId"}},
      {"no domestic address",
       {{"/AnredeId", "5"}, {"/Firmenname", "F"}},
       {"F KT_A_NNNAT_003 /Inlandsadresse/Str"}},
      {"an address with the suffix alone",
       {{"/AnredeId", "5"}, {"/Firmenname", "F"}, {"/Inlandsadresse/HausNrZu", "a"}},
       {"F StrAdr_1 /Inlandsadresse/Plz", "H StrAdr_2 /Inlandsadresse/Str"}},
      {"an address without the town",
       {{"/AnredeId", "5"},
        {"/Firmenname", "F"},
        {"/Inlandsadresse/Str", "Müllerstraße"},
        {"/Inlandsadresse/HausNr", "12"},
        {"/Inlandsadresse/Plz", "13353"}},
       {"F StrAdr_1 /Inlandsadresse/Plz"}},
  });
}

// Komm_1 reports when just one of area code and number is given, and files on the area code
// whichever is absent. Komm_2 reports an international code that stands alone. In the last row the
// first number is complete, so the finding must carry the [2] of the second.
TEST(VgnBePersons, TelephoneRulesJudgeEachOfTheTwoNumbers) {
  checkInBothBlocks({
      {"the international code alone",
       kFirm + Values{{"/Kontakt/Tel/IntVorw", "+49"}},
       {"F Komm_2 /Kontakt/Tel/IntVorw"}},
      {"international and area code without number",
       kFirm + Values{{"/Kontakt/Tel/IntVorw", "+49"}, {"/Kontakt/Tel/NatVorw", "030"}},
       {"F Komm_1 /Kontakt/Tel/NatVorw"}},
      {"the number alone, reported on the absent area code",
       kFirm + Values{{"/Kontakt/Tel/RufNr", "4711"}},
       {"F Komm_1 /Kontakt/Tel/NatVorw"}},
      {"international code and number",
       kFirm + Values{{"/Kontakt/Tel/IntVorw", "+49"}, {"/Kontakt/Tel/RufNr", "4711"}},
       {"F Komm_1 /Kontakt/Tel/NatVorw"}},
      {"all three",
       kFirm + Values{{"/Kontakt/Tel/IntVorw", "+49"},
                      {"/Kontakt/Tel/NatVorw", "030"},
                      {"/Kontakt/Tel/RufNr", "4711"}},
       {}},
      {"the second number with its international code alone",
       kFirm + Values{{"/Kontakt/Tel/NatVorw", "030"},
                      {"/Kontakt/Tel/RufNr", "4711"},
                      {"/Kontakt/Tel[2]/IntVorw", "0049"}},
       {"F Komm_2 /Kontakt/Tel[2]/IntVorw"}},
  });
}

TEST(VgnBePersons, TheTelephoneMessagesNameTheFieldsOfTheirOccurrence) {
  const std::string tel2 = kParticipant + "/Kontakt/Tel[2]";
  // The block has a second telephone entry but no first one, and the finding must still name entry
  // 2.
  const ValidationRun run =
      Support::check(person(kParticipant, kFirm + Values{{"/Kontakt/Tel[2]/IntVorw", "+49"}}), 0);
  // Whole findings are compared: rule path, id, field, message and severity. The rule path has no
  // occurrence, while field and message do.
  EXPECT_EQ(findingsOf(run, "Komm_2"),
            (std::vector<Finding>{{kParticipant + "/Kontakt/Tel/IntVorw_alleine", "Komm_2",
                                   tel2 + "/IntVorw",
                                   "Das Feld '" + placeholder(tel2 + "/IntVorw") +
                                       "' darf nicht alleine angegeben werden. Bitte geben Sie "
                                       "auch eine nationale Vorwahl und eine Rufnummer an.",
                                   true}}));
  // For the first occurrence the field path stays without brackets, but the message writes it out
  // as Tel[1].
  const std::string tel1 = kDetails + "/Kontakt/Tel";
  const ValidationRun second =
      Support::check(person(kDetails, kFirm + Values{{"/Kontakt/Tel/NatVorw", "030"}}), 0);
  // Only the area code was given, yet the message names both fields, area code first.
  EXPECT_EQ(findingsOf(second, "Komm_1"),
            (std::vector<Finding>{{tel1 + "/Tel_vollstaendig", "Komm_1", tel1 + "/NatVorw",
                                   "Die Felder '" + placeholder(tel1 + "/NatVorw") + "' und '" +
                                       placeholder(tel1 + "/RufNr") +
                                       "' müssen gemeinsam angegeben werden.",
                                   true}}));
}

// The salutation rule of the personal details has no container test and runs at the document
// level; the participant's rules need the participant's block.
TEST(VgnBePersons, WithoutEitherBlockOnlyTheDetailsSalutationReports) {
  // The valid return has no participant, so removing the details leaves neither block. The
  // details' address rule stays silent as well, although no address is left.
  const ValidationRun run = Support::check(person(kDetails, {}), 3);
  EXPECT_EQ(
      findingsOf(run, kIds),
      (std::vector<Finding>{{kDetails + "/AnredeId_angegeben", "KT_A_NNNAT_004",
                             kDetails + "/AnredeId", "Bitte geben Sie eine Anrede an.", true}}));
  // The trace shows the rule among those run at index 0, even though its block is absent. Kind 0
  // is enough, since the document list belongs to the error run.
  EXPECT_THAT(rulesRun(Support::check(person(kDetails, {}), 0, true)),
              ::testing::Contains("rkz_AnredeId_angegeben_1(0)"));
}

}  // namespace
}  // namespace vopa_vgnanmeldungbe_2
