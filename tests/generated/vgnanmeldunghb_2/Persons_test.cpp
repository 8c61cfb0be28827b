// The person and address rules through checkAll of the real validator.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace testing;

// The filter for this file's findings. A finding with another id is dropped before the comparison,
// so "exactly" in the tests below means exactly among these seven ids.
const std::set<std::string> kPersonIds = {"KT_A_NNNAT_001", "KT_A_NNNAT_002", "KT_A_NNNAT_003",
                                          "KT_A_NNNAT_004", "KT_A_NNNAT_005", "StrAdr_1",
                                          "StrAdr_2"};

// The valid return with the person's and the address's values replaced by those given.
Values person(const Values& personValues, bool withAddress = true) {
  // Values given by the caller have paths relative to the person: "/AnredeId" is filed as kPerson
  // + "/AnredeId".
  Values values;
  for (const Value& v : validReturn()) {
    // The address lies below kPerson too, so this also removes the valid return's address, and it
    // has to be added again below.
    if (!v.path.starts_with(kPerson)) values.push_back(v);
  }
  for (const Value& v : personValues) values.push_back({kPerson + v.path, v.value});
  // The complete address keeps the address rules quiet in rows that are only about names. A caller
  // that passes address values of its own has to say false, or the same path could be in the list
  // twice.
  if (withAddress) {
    values = values + Values{{kPerson + "/Inlandsadresse/Str", "Am Wall"},
                             {kPerson + "/Inlandsadresse/HausNr", "12"},
                             {kPerson + "/Inlandsadresse/Plz", "28195"},
                             {kPerson + "/Inlandsadresse/Ort", "Bremen"}};
  }
  return values;
}

// The person findings in short, in the order filed.
std::vector<std::string> personFindings(const ValidationRun& run) {
  std::vector<std::string> result;
  for (const Finding& f : findingsOf(run, kPersonIds)) {
    // An error on the salutation becomes "F KT_A_NNNAT_004 /AnredeId", a hint starts with "H ".
    // Cutting off the prefix relies on the field lying below kPerson; substr throws for a field
    // shorter than that prefix. Order and duplicates are kept, so a rule that files twice makes
    // the comparison fail.
    result.push_back((f.isError ? "F " : "H ") + f.ruleId + " " + f.field.substr(kPerson.size()));
  }
  return result;
}

TEST(VgnHbPersons, ReportsExactlyThePersonFindings) {
  // As the row names tell, code 1 is Herr, 2 is Frau, 3 no salutation and 5 a firm. Code 3 needs
  // either the firm name or both first name and name: "Eva" alone gives KT_A_NNNAT_005, "Eva" with
  // "Meyer" gives nothing. The same id is filed when a Herr has a firm name beside his own. With
  // no address at all KT_A_NNNAT_003 is filed, but once a part of it is given, StrAdr_1 and
  // StrAdr_2 take its place.
  const struct {
    const char* name;
    Values values;
    bool withAddress;
    std::vector<std::string> expected;
  } rows[] = {
      {"firm with its name", {{"/AnredeId", "5"}, {"/Firmenname", "F GmbH"}}, true, {}},
      {"no salutation",
       {{"/Vorname", "Eva"}, {"/Name", "Meyer"}},
       true,
       {"F KT_A_NNNAT_004 /AnredeId"}},
      {"Frau without her name",
       {{"/AnredeId", "2"}, {"/Vorname", "Eva"}},
       true,
       {"F KT_A_NNNAT_001 /AnredeId"}},
      {"Herr with first name and name",
       {{"/AnredeId", "1"}, {"/Vorname", "Jan"}, {"/Name", "Roß"}},
       true,
       {}},
      {"firm without its name", {{"/AnredeId", "5"}}, true, {"F KT_A_NNNAT_002 /Firmenname"}},
      {"no salutation code, nothing given",
       {{"/AnredeId", "3"}},
       true,
       {"F KT_A_NNNAT_005 /AnredeId"}},
      {"no salutation code, first name only",
       {{"/AnredeId", "3"}, {"/Vorname", "Eva"}},
       true,
       {"F KT_A_NNNAT_005 /AnredeId"}},
      {"no salutation code, firm name only",
       {{"/AnredeId", "3"}, {"/Firmenname", "F GmbH"}},
       true,
       {}},
      {"no salutation code, both names",
       {{"/AnredeId", "3"}, {"/Vorname", "Eva"}, {"/Name", "Meyer"}},
       true,
       {}},
      {"Herr with firm name and name beside",
       {{"/AnredeId", "1"}, {"/Vorname", "Jan"}, {"/Name", "Roß"}, {"/Firmenname", "F GmbH"}},
       true,
       {"F KT_A_NNNAT_005 /AnredeId"}},
      {"person without an address",
       {{"/AnredeId", "5"}, {"/Firmenname", "F GmbH"}},
       false,
       {"F KT_A_NNNAT_003 /Inlandsadresse/Str"}},
      {"address without town, without house number",
       {{"/AnredeId", "5"},
        {"/Firmenname", "F GmbH"},
        {"/Inlandsadresse/Str", "Am Wall"},
        {"/Inlandsadresse/Plz", "28195"}},
       false,
       {"F StrAdr_1 /Inlandsadresse/Plz", "H StrAdr_2 /Inlandsadresse/Str"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The default kind runs errors and hints together, as the last row expects one of each.
    EXPECT_EQ(personFindings(Support::check(person(row.values, row.withAddress))), row.expected);
  }
}

TEST(VgnHbPersons, TheRulesFileTheirMessagesUnderTheirPaths) {
  const ValidationRun run =
      Support::check(person({{"/Firmenname", "F GmbH"}, {"/Inlandsadresse/Plz", "28195"}}, false));
  // Whole findings are compared here, in order: rule path, id, field, text and the error flag. The
  // rule path ends in the rule's name, not in its id, so AnredeId_angegeben stands beside
  // KT_A_NNNAT_004. The field carries no index, while the paths inside the message text have [1]
  // on their repeatable steps and stand between $ signs.
  const std::vector<Finding> expected = {
      {kPerson + "/AnredeId_angegeben", "KT_A_NNNAT_004", kPerson + "/AnredeId",
       "Bitte geben Sie eine Anrede an.", true},
      {kPerson + "/Inlandsadresse/StrAdr_vollstaendig", "StrAdr_1", kPerson + "/Inlandsadresse/Plz",
       "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
       "mindestens ausgefüllt sein: "
       "'$/Nutzdaten/VGNAnmeldungHB[1]/Persoenliche_Angaben[1]/NichtNurNatuerlichePerson[1]/"
       "Inlandsadresse[1]/Plz[1]$', "
       "'$/Nutzdaten/VGNAnmeldungHB[1]/Persoenliche_Angaben[1]/NichtNurNatuerlichePerson[1]/"
       "Inlandsadresse[1]/Ort[1]$'.",
       true},
      {kPerson + "/Inlandsadresse/StrAdr_Hinweis_Str_HausNr", "StrAdr_2",
       kPerson + "/Inlandsadresse/Str",
       "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
       "beziehungsweise Hausnummer.",
       false},
  };
  EXPECT_EQ(findingsOf(run, kPersonIds), expected);
}

// Hints alone run the address hint and no person error.
TEST(VgnHbPersons, HintsAloneRunOnlyTheAddressHint) {
  // A postcode alone trips three rules: the missing salutation, the incomplete address and the
  // hint on street and house number. Kind 1 has to report just the hint and kind 0 just the two
  // errors, so the two runs share out the findings without overlap.
  const Values values = person({{"/Inlandsadresse/Plz", "28195"}}, false);
  EXPECT_EQ(personFindings(Support::check(values, 1)),
            std::vector<std::string>{"H StrAdr_2 /Inlandsadresse/Str"});
  EXPECT_EQ(
      personFindings(Support::check(values, 0)),
      (std::vector<std::string>{"F KT_A_NNNAT_004 /AnredeId", "F StrAdr_1 /Inlandsadresse/Plz"}));
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
