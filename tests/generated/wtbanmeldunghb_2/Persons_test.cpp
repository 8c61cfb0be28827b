// The person and address rules of the taxpayer's address block, through checkAll of the real
// validator.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_wtbanmeldunghb_2 {
namespace {

using namespace testing;

// The paths are namespace constants built at start-up in the order they stand here. Since kInland
// is made from kAdresse, it has to follow it.
const std::string kAdresse = "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben";
const std::string kInland = kAdresse + "/Inlandsadresse";

// The rules whose findings the rows compare. The check runs every rule of the return, so a new
// person or address rule needs its id here before its findings can show up in a row.
const std::set<std::string> kIds = {"KT_A_NNNAT_001", "KT_A_NNNAT_002", "KT_A_NNNAT_003",
                                    "KT_A_NNNAT_004", "KT_A_NNNAT_005", "StrAdr_1",
                                    "StrAdr_2"};

// A RuleText holds the rule's path, its id and its message. The field is given separately by each
// row, because a rule may report somewhere other than the missing value: this one reports at the
// salutation even when it is the first name that is absent.
const RuleText k001{"/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Person_vollstaendig",
                    "KT_A_NNNAT_001", "Bitte geben Sie Vorname und Name an."};
const RuleText k002{"/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Firma_vollstaendig",
                    "KT_A_NNNAT_002", "Bitte geben Sie den Firmennamen an."};
const RuleText k003{"/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Anschrift_angegeben",
                    "KT_A_NNNAT_003", "Bitte geben Sie eine Inlandsadresse an."};
const RuleText k004{"/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/AnredeId_angegeben",
                    "KT_A_NNNAT_004", "Bitte geben Sie eine Anrede an."};
// This rule covers both too much and too little: salutation 5 with a firm name and a name breaks
// it, and so does salutation 3 with neither.
const RuleText k005{"/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/NNat_angegeben",
                    "KT_A_NNNAT_005",
                    "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an."};
// Unlike the other rules here this one is expected as a hint, so it only shows in a run whose kind
// includes hints.
const RuleText kStrAdr2{
    "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Inlandsadresse/StrAdr_Hinweis_Str_HausNr",
    "StrAdr_2",
    "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
    "beziehungsweise Hausnummer."};

// The message of StrAdr_1 as filed: its placeholders name the fields' data paths.
const RuleText kStrAdr1{
    "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Inlandsadresse/StrAdr_vollstaendig",
    "StrAdr_1",
    "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier mindestens "
    "ausgefüllt sein: '$/Nutzdaten/WTBAnmeldungHB[1]/Persoenliche_Angaben[1]/Adressangaben[1]/"
    "Inlandsadresse[1]/Plz[1]$', '$/Nutzdaten/WTBAnmeldungHB[1]/Persoenliche_Angaben[1]/"
    "Adressangaben[1]/Inlandsadresse[1]/Ort[1]$'."};

// The valid return with the address block replaced by the given values (paths below it).
Values person(const Values& block) {
  // The test is a plain prefix match, so it removes everything below the address block, the
  // domestic address included, and leaves the rest of the return in its order.
  Values values;
  for (const Value& v : validReturn()) {
    if (!v.path.starts_with(kAdresse)) values.push_back(v);
  }
  // The paths are joined without a separator, so each path in a block must start with a slash:
  // "/AnredeId" becomes "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/AnredeId". An empty
  // block adds nothing, which leaves a return with no address block at all.
  for (const Value& v : block) values.push_back({kAdresse + v.path, v.value});
  return values;
}

// A complete domestic address. Rows about the salutation add it so that the address rules stay
// silent and only the names and the firm decide the result.
const Values kAnschrift = {{"/Inlandsadresse/Str", "Am Wall"},
                           {"/Inlandsadresse/HausNr", "12"},
                           {"/Inlandsadresse/Plz", "28195"},
                           {"/Inlandsadresse/Ort", "Bremen"}};

// Salutation 5 needs the firm name and no personal name, 1 and 2 need first name and name without
// a firm, and 3 takes the firm alone but not a name alone. With no salutation only its absence is
// reported, even if a name and a firm stand side by side.
TEST(WtbPersons, SalutationNamesAndFirmOfTheTaxpayer) {
  const struct {
    const char* name;
    Values block;
    // The findings are compared as a sequence, so their order counts. The salutation's absence
    // comes first because its rule is in the document list, which runs before the main form's
    // rules; KT_A_NNNAT_001 comes before KT_A_NNNAT_005 because the main form's list has them in
    // that order.
    std::vector<Finding> expected;
  } rows[] = {
      {"firm complete", kAnschrift + Values{{"/AnredeId", "5"}, {"/Firmenname", "Wettstube"}}, {}},
      {"an empty block asks for the salutation only", {}, {error(k004, kAdresse + "/AnredeId")}},
      {"only a telephone number",
       {{"/Kommunikation/Tel/RufNr", "123456"}},
       {error(k004, kAdresse + "/AnredeId"), error(k003, kInland + "/Str")}},
      {"firm without its name",
       kAnschrift + Values{{"/AnredeId", "5"}},
       {error(k002, kAdresse + "/Firmenname")}},
      {"firm with its name and a name",
       kAnschrift + Values{{"/AnredeId", "5"}, {"/Firmenname", "Wettstube"}, {"/Name", "Muster"}},
       {error(k005, kAdresse + "/AnredeId")}},
      {"Herr without first name",
       kAnschrift + Values{{"/AnredeId", "1"}, {"/Name", "Muster"}},
       {error(k001, kAdresse + "/AnredeId")}},
      {"Frau complete",
       kAnschrift + Values{{"/AnredeId", "2"}, {"/Vorname", "Erika"}, {"/Name", "Muster"}},
       {}},
      {"Frau with a firm beside first name and name",
       kAnschrift + Values{{"/AnredeId", "2"},
                           {"/Vorname", "Erika"},
                           {"/Name", "Muster"},
                           {"/Firmenname", "Wettstube"}},
       {error(k005, kAdresse + "/AnredeId")}},
      {"Herr with a firm and a name only",
       kAnschrift + Values{{"/AnredeId", "1"}, {"/Name", "Muster"}, {"/Firmenname", "Wettstube"}},
       {error(k001, kAdresse + "/AnredeId"), error(k005, kAdresse + "/AnredeId")}},
      {"Keine Anrede with nothing",
       kAnschrift + Values{{"/AnredeId", "3"}},
       {error(k005, kAdresse + "/AnredeId")}},
      {"Keine Anrede with a name only",
       kAnschrift + Values{{"/AnredeId", "3"}, {"/Name", "Muster"}},
       {error(k005, kAdresse + "/AnredeId")}},
      {"Keine Anrede with the firm",
       kAnschrift + Values{{"/AnredeId", "3"}, {"/Firmenname", "W"}},
       {}},
      {"names without a salutation",
       kAnschrift + Values{{"/Name", "Muster"}, {"/Firmenname", "Wettstube"}},
       {error(k004, kAdresse + "/AnredeId")}},
      // A salutation outside the value list is a formal error: no rule on it fires.
      {"a salutation the format check refuses", kAnschrift + Values{{"/AnredeId", "4"}}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Kind 3 runs errors and hints together, so these rows also prove that a complete address
    // draws no hint.
    EXPECT_EQ(findingsOf(Support::check(person(row.block), 3), kIds), row.expected);
  }
}

// A missing house number alone gives just the hint, while a missing post code and town give an
// error at the post code. An address holding only an addition breaks both rules, error first. With
// no address at all both stay silent and KT_A_NNNAT_003 reports instead.
TEST(WtbPersons, TheDomesticAddressIsComplete) {
  // Salutation 5 with a firm name satisfies the salutation rules, so whatever a row reports comes
  // from its address.
  const Values firma = {{"/AnredeId", "5"}, {"/Firmenname", "Wettstube"}};
  const struct {
    const char* name;
    Values block;
    std::vector<Finding> expected;
  } rows[] = {
      {"complete", firma + kAnschrift, {}},
      {"without house number",
       firma + Values{{"/Inlandsadresse/Str", "Am Wall"},
                      {"/Inlandsadresse/Plz", "28195"},
                      {"/Inlandsadresse/Ort", "Bremen"}},
       {hint(kStrAdr2, kInland + "/Str")}},
      {"street and number without post code and town",
       firma + Values{{"/Inlandsadresse/Str", "Am Wall"}, {"/Inlandsadresse/HausNr", "12"}},
       {error(kStrAdr1, kInland + "/Plz")}},
      {"only an addition",
       firma + Values{{"/Inlandsadresse/AdressErg", "Hinterhaus"}},
       {error(kStrAdr1, kInland + "/Plz"), hint(kStrAdr2, kInland + "/Str")}},
      {"no address", firma, {error(k003, kInland + "/Str")}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(findingsOf(Support::check(person(row.block), 3), kIds), row.expected);
  }
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
