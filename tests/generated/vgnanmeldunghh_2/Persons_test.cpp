// The person and address rules of the return, through checkAll of the real validator.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghh_2::testing {
namespace {

// The ids handed to briefFindings; the expected lists below name findings of these rules alone.
const std::set<std::string> kFamily = {"KT_A_NNNAT_001", "KT_A_NNNAT_002", "KT_A_NNNAT_003",
                                       "KT_A_NNNAT_004", "KT_A_NNNAT_005", "StrAdr_1",
                                       "StrAdr_2"};

// Serves twice: person() takes the paths to drop from it, named() the values to add.
const Values kFullAddress = {{kAddress + "/Str", "Reeperbahn"},
                             {kAddress + "/HausNr", "42"},
                             {kAddress + "/Plz", "20359"},
                             {kAddress + "/Ort", "Hamburg"}};

// The valid return with the person's names and address replaced by the given values.
Values person(const Values& values) {
  // Drops first and adds afterwards, so person({}) leaves no personal data at all. A further
  // personal field in validReturn() has to be dropped here too, or the case without a
  // personal-data block no longer tests that.
  Values result = validReturn();
  for (const char* name : {"/AnredeId", "/Firmenname"}) result = without(result, kPerson + name);
  for (const Value& v : kFullAddress) result = without(result, v.path);
  return result + values;
}
// The same with the full domestic address.
Values named(const Values& names) { return person(names + kFullAddress); }

// The keys are those of the AnredeId enumeration: "1" Herr, "2" Frau, "3" Keine Anrede, "5" Firma.
// Without names the return has just the salutation and the full address.
Values salutation(const std::string& key, const Values& names = {}) {
  return named(Values{{kPerson + "/AnredeId", key}} + names);
}
const Value kFirm{kPerson + "/Firmenname", "Spielhalle Elbblick GmbH"};
const Value kName{kPerson + "/Name", "Lührs"};
const Value kFirstName{kPerson + "/Vorname", "Heike"};

// Rules 001, 004 and 005 concern several fields at once, and their findings are expected at the
// salutation, even where the salutation itself is what is missing.
const std::string kOnSalutation = kPerson + "/AnredeId";

class PersonsVGNAnmeldungHH : public ::testing::TestWithParam<Case> {};

// The family's findings in the order the lists file them, the hint last.
TEST_P(PersonsVGNAnmeldungHH, ReportsExactlyTheFamilysFindings) {
  // Rule kind 0 runs the errors only and 1 the hints only; a case that names no kind gets both, as
  // the expected lists mixing F and H show.
  EXPECT_EQ(briefFindings(Support::check(GetParam().values, GetParam().ruleKind), kFamily),
            GetParam().expected);
}

// Herr and Frau need name and first name (001). A firm needs its name (002) and must not have a
// first name (005). Keine Anrede takes either the firm name alone or name and first name together
// (005). One address field is enough to make postcode and town mandatory (StrAdr_1), while a
// missing street or house number gives just a hint (StrAdr_2). The last two cases run the same
// data by kind: the errors stay empty, the hints report it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersonsVGNAnmeldungHH,
    ::testing::Values(
        Case{"the valid return", validReturn(), {}}, Case{"no personal-data block", person({}), {}},
        Case{"only a firm name",
             person({kFirm}),
             {"F KT_A_NNNAT_003 " + kAddress + "/Str", "F KT_A_NNNAT_004 " + kOnSalutation}},
        Case{"firm without its name",
             salutation("5"),
             {"F KT_A_NNNAT_002 " + kPerson + "/Firmenname"}},
        Case{"firm with a first name",
             salutation("5", {kFirm, kFirstName}),
             {"F KT_A_NNNAT_005 " + kOnSalutation}},
        Case{"Herr with the name only",
             salutation("1", {kName}),
             {"F KT_A_NNNAT_001 " + kOnSalutation}},
        Case{"Frau with name and first name", salutation("2", {kName, kFirstName}), {}},
        Case{"Frau with the firm name only",
             salutation("2", {kFirm}),
             {"F KT_A_NNNAT_001 " + kOnSalutation}},
        Case{"Keine Anrede without any name",
             salutation("3"),
             {"F KT_A_NNNAT_005 " + kOnSalutation}},
        Case{"Keine Anrede with the firm name", salutation("3", {kFirm}), {}},
        Case{"Keine Anrede with the name only",
             salutation("3", {kName}),
             {"F KT_A_NNNAT_005 " + kOnSalutation}},
        Case{"Keine Anrede with name and first name", salutation("3", {kName, kFirstName}), {}},
        Case{"Keine Anrede with firm name and name",
             salutation("3", {kFirm, kName}),
             {"F KT_A_NNNAT_005 " + kOnSalutation}},
        Case{"the address with the town only",
             person({{kPerson + "/AnredeId", "5"}, kFirm, {kAddress + "/Ort", "Hamburg"}}),
             {"F StrAdr_1 " + kAddress + "/Plz", "H StrAdr_2 " + kAddress + "/Str"}},
        Case{"the address with the house number addition only",
             person({{kPerson + "/AnredeId", "5"}, kFirm, {kAddress + "/HausNrZu", "a"}}),
             {"F StrAdr_1 " + kAddress + "/Plz", "H StrAdr_2 " + kAddress + "/Str"}},
        Case{"the address without the house number, errors only",
             without(validReturn(), kAddress + "/HausNr"),
             {},
             0},
        Case{"the address without the house number, hints only",
             without(validReturn(), kAddress + "/HausNr"),
             {"H StrAdr_2 " + kAddress + "/Str"},
             1}));

// Each rule's path and message, the placeholders of StrAdr_1 replaced by the indexed data paths.
TEST(PersonsVGNAnmeldungHH, PathsAndMessages) {
  // The paths expected here are those of the rules, not of the fields: rule 002 is filed under
  // Firmenname in the cases above but has the path ending in Firma_vollstaendig.
  const std::string nnat = kPerson + "/";
  // Data paths in a message start at /Nutzdaten and carry an index at each later step, unlike the
  // rule paths.
  const std::string data = "/Nutzdaten/VGNAnmeldungHH[1]/VGNAnmeldungHH_PersAngaben[1]/NNatPers[1]";
  // Each row gives the rule id, values that break the rule, the rule's path and its message. The
  // closing false belongs to StrAdr_2, the one hint among these rules.
  expectMessages(
      Support::validator(),
      {
          {"KT_A_NNNAT_001", salutation("1", {kName}), nnat + "Person_vollstaendig",
           "Bitte geben Sie Vorname und Name an."},
          {"KT_A_NNNAT_002", salutation("5"), nnat + "Firma_vollstaendig",
           "Bitte geben Sie den Firmennamen an."},
          {"KT_A_NNNAT_003", person({{kPerson + "/AnredeId", "5"}, kFirm}),
           nnat + "Anschrift_angegeben", "Bitte geben Sie eine Inlandsadresse an."},
          {"KT_A_NNNAT_004", named({kFirm}), nnat + "AnredeId_angegeben",
           "Bitte geben Sie eine Anrede an."},
          {"KT_A_NNNAT_005", salutation("3"), nnat + "NNat_angegeben",
           "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an."},
          {"StrAdr_1", without(validReturn(), kAddress + "/Ort"), kAddress + "/StrAdr_vollstaendig",
           "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
           "mindestens ausgefüllt sein: '$" +
               data + "/Inlandsadresse[1]/Plz[1]$', '$" + data + "/Inlandsadresse[1]/Ort[1]$'."},
          {"StrAdr_2", without(validReturn(), kAddress + "/Str"),
           kAddress + "/StrAdr_Hinweis_Str_HausNr",
           "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
           "beziehungsweise Hausnummer.",
           false},
      });
}

}  // namespace
}  // namespace vopa_vgnanmeldunghh_2::testing
