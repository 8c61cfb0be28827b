// Salutations, names and addresses of the three address blocks, through checkAll of the real
// validator with every rule kind requested.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanzeigebe_3::testing {
namespace {

// Checks nine kinds of rule on salutation, name and address wherever an address block occurs: at
// the object, the authorised recipient and the tax adviser. Values are written relative to a
// block's Adressdaten container; objekt(), block() and berater() prefix them and combine them with
// the valid notification. The case table compares findings in short form, which shows which rule
// fires at which block and in what order. The second test compares complete findings, so paths and
// messages are pinned once per kind.
const std::string kObjekt = "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten";
const std::string kEmpfang = "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten";
const std::string kBerater = "/UENSTAnzeigeBE/StlBeratung/Adressdaten";

// The same id is used by the rules of several blocks, so an id alone does not tell where a finding
// belongs; the field path in the expected line does.
const std::set<std::string> kFamilie = {"KT_A_NNNAT_001", "KT_A_NNNAT_002", "KT_A_NNNAT_003",
                                        "KT_A_NNNAT_004", "KT_A_NNNAT_005", "StrAdr_1",
                                        "StrAdr_2",       "AuslAdr_1",      "AuslAdr_2"};

// The notification without the object's address data.
Values ohneObjektAdressdaten() {
  Values values;
  for (const Value& v : validNotification()) {
    // Removes just what lies below Adressdaten. The fields directly below Belegenheit stay, so the
    // object group is still present in the data.
    if (!v.path.starts_with(kObjekt)) values.push_back(v);
  }
  return values;
}

// The notification with the object's address data replaced by the given values below it.
Values objekt(const Values& daten) {
  // Starts from the notification without the block, so the given values are the complete content
  // of the object's address data. Nothing from the valid notification can fill a gap that a case
  // leaves on purpose.
  Values values = ohneObjektAdressdaten();
  for (const Value& v : daten) values.push_back({kObjekt + v.path, v.value});
  return values;
}

// Values of an address block below its Adressdaten container.
Values block(const std::string& adressdaten, const Values& daten) {
  // Returns the block alone, without a notification around it; callers append it to one. It does
  // not remove existing values, which is why the object has its own helper above.
  Values values;
  for (const Value& v : daten) values.push_back({adressdaten + v.path, v.value});
  return values;
}

// A complete domestic address. Cases take one field out with without(): a missing postcode or town
// is the error StrAdr_1, a missing street or house number just the hint StrAdr_2.
const Values kInland = {{"/Inlandsadresse/Str", "Hauptstraße"},
                        {"/Inlandsadresse/HausNr", "5"},
                        {"/Inlandsadresse/Plz", "10115"},
                        {"/Inlandsadresse/Ort", "Berlin"}};
// The foreign counterpart, with its own field names AuslPlz and StaatId. Postcode, town and state
// are required by AuslAdr_1; street and house number lead to the hint AuslAdr_2.
const Values kAusland = {{"/Auslandsadresse/Str", "Rue de Rivoli"},
                         {"/Auslandsadresse/HausNr", "12"},
                         {"/Auslandsadresse/AuslPlz", "75001"},
                         {"/Auslandsadresse/Ort", "Paris"},
                         {"/Auslandsadresse/StaatId", "Frankreich"}};

// The tax adviser's block also needs the answer "1", so that the notification's own rules on
// tax advice stay silent.
Values berater(const Values& daten) {
  return with(validNotification(), "/UENSTAnzeigeBE/StlBeratung/Beratung_j_n", "1") +
         block(kBerater, daten);
}

// A field placeholder as the runtime fills it: the occurrence's path in the data, every element
// at occurrence 1.
std::string stelle(const std::string& pfad) {
  // Turns "/A/B" into "$/Nutzdaten/A[1]/B[1]$". The path must begin with a slash, since reading
  // starts at position 1 without looking at the first character. An empty path skips the loop and
  // gives "$/Nutzdaten$".
  std::string text = "$/Nutzdaten";
  for (std::size_t pos = 1; pos < pfad.size();) {
    // find() returns npos for the last segment, and min() cuts that to the length of the path. For
    // "/A/B" the first round takes "A" from 1 to 2, the second takes "B" from 3 to 4, and the
    // position 5 ends the loop.
    const std::size_t next = std::min(pfad.find('/', pos), pfad.size());
    text += "/" + pfad.substr(pos, next - pos) + "[1]";
    pos = next + 1;
  }
  return text + "$";
}

// Builds the short form of an error for comparison with the output of brief(), so spacing and
// order of the three parts have to agree with it.
std::string f(const std::string& id, const std::string& feld) { return "F " + id + " " + feld; }
// The same for a hint, told apart by the letter "H" alone. A rule that changes its severity
// therefore fails the cases that expect it.
std::string h(const std::string& id, const std::string& feld) { return "H " + id + " " + feld; }

// Unlike the struct of the same name in Notification_test.cpp, this one expects finished short
// lines rather than rule numbers, because the field is needed to tell the blocks apart. Both live
// in unnamed namespaces and do not clash.
struct Fall {
  const char* name;
  Values werte;
  std::vector<std::string> erwartet;
};
// Shows the case by name in a failure message; without it GoogleTest would fall back to a raw dump
// of the struct.
void PrintTo(const Fall& fall, std::ostream* out) { *out << fall.name; }

// Carries no state; it ties the parameter type to the test below and to its instantiation.
class PersonenUENSTAnzeigeBE : public ::testing::TestWithParam<Fall> {};

// The family's findings in the order the lists file them: the object's salutation and address
// at document level, then the three blocks in list order, the hints last.
TEST_P(PersonenUENSTAnzeigeBE, ReportsExactlyTheFamilysFindings) {
  std::vector<std::string> befunde;
  // Findings outside the family are filtered out here, so a case need not satisfy unrelated rules
  // of the notification, such as those on the object's own postcode field.
  for (const Finding& befund : findingsOf(Support::check(GetParam().werte), kFamilie)) {
    befunde.push_back(brief(befund));
  }
  EXPECT_EQ(befunde, GetParam().erwartet);
}

// A surname without a first name under salutation 1. It gives KT_A_NNNAT_001 in the blocks tested,
// and at the object KT_A_NNNAT_005 as well.
const Values kName1 = {{"/AnredeId", "1"}, {"/Name", "Kluge"}};
// Salutation 3 accepts either a firm name or first name and name. Having all of them breaks the
// either-or of KT_A_NNNAT_005.
const Values kDrei = {
    {"/AnredeId", "3"}, {"/Vorname", "Eva"}, {"/Name", "Kluge"}, {"/Firmenname", "Kluge KG"}};
// Salutation 5 with the firm name it needs, so KT_A_NNNAT_002 stays silent; the additional first
// name alone leads to KT_A_NNNAT_005.
const Values kFirmaMitVorname = {
    {"/AnredeId", "5"}, {"/Vorname", "Eva"}, {"/Firmenname", "Kluge KG"}};

// The blocks differ, and the cases hold on to that. The object needs exactly one address: none and
// both give KT_A_NNNAT_003, a foreign one alone passes. The recipient needs a domestic address,
// but only once its block has data. A missing salutation is reported at the object even when its
// address data are absent altogether. Where a case fills two blocks, the object's lines come
// before the recipient's, and in the adviser's case the error StrAdr_1 comes before the hint
// StrAdr_2.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PersonenUENSTAnzeigeBE,
    ::testing::Values(
        Fall{"complete notification", validNotification(), {}},
        Fall{"object without address data",
             ohneObjektAdressdaten(),
             {f("KT_A_NNNAT_004", kObjekt + "/AnredeId")}},
        Fall{"object with a name but no address",
             objekt({{"/AnredeId", "5"}, {"/Firmenname", "Dorfkrug GmbH"}}),
             {f("KT_A_NNNAT_003", kObjekt + "/Inlandsadresse/Str")}},
        Fall{"object with both addresses",
             objekt(Values{{"/AnredeId", "5"}, {"/Firmenname", "Dorfkrug GmbH"}} + kInland +
                    kAusland),
             {f("KT_A_NNNAT_003", kObjekt + "/Inlandsadresse/Str")}},
        Fall{"object with a foreign address only",
             objekt(Values{{"/AnredeId", "5"}, {"/Firmenname", "Dorfkrug GmbH"}} + kAusland),
             {}},
        Fall{"authorised recipient without domestic address",
             validNotification() + block(kEmpfang, {{"/AnredeId", "5"}, {"/Firmenname", "K KG"}}),
             {f("KT_A_NNNAT_003", kEmpfang + "/Inlandsadresse/Str")}},
        Fall{"recipient's address data without salutation",
             validNotification() + block(kEmpfang, Values{{"/Firmenname", "K KG"}} + kInland),
             {f("KT_A_NNNAT_004", kEmpfang + "/AnredeId")}},
        Fall{"salutation 5 without firm name",
             objekt(Values{{"/AnredeId", "5"}} + kInland),
             {f("KT_A_NNNAT_002", kObjekt + "/Firmenname"),
              f("KT_A_NNNAT_005", kObjekt + "/AnredeId")}},
        Fall{"salutation 1 with a name only, object",
             objekt(kName1 + kInland),
             {f("KT_A_NNNAT_001", kObjekt + "/AnredeId"),
              f("KT_A_NNNAT_005", kObjekt + "/AnredeId")}},
        Fall{"salutation 1 with a name only, recipient",
             validNotification() + block(kEmpfang, kName1 + kInland),
             {f("KT_A_NNNAT_001", kEmpfang + "/AnredeId")}},
        Fall{"salutation 3 with a firm name only, every block",
             objekt(Values{{"/AnredeId", "3"}, {"/Firmenname", "K KG"}} + kInland) +
                 block(kEmpfang, Values{{"/AnredeId", "3"}, {"/Firmenname", "K KG"}} + kInland),
             {}},
        Fall{"salutation 3 with first name and name only, every block",
             objekt(Values{{"/AnredeId", "3"}, {"/Vorname", "E"}, {"/Name", "K"}} + kInland) +
                 block(kEmpfang,
                       Values{{"/AnredeId", "3"}, {"/Vorname", "E"}, {"/Name", "K"}} + kInland),
             {}},
        Fall{"salutation 3 with names and firm name, every block",
             objekt(kDrei + kInland) + block(kEmpfang, kDrei + kInland),
             {f("KT_A_NNNAT_005", kObjekt + "/AnredeId"),
              f("KT_A_NNNAT_005", kEmpfang + "/AnredeId")}},
        Fall{"salutation 3 with names and firm name, tax adviser",
             berater(kDrei + kInland),
             {f("KT_A_NNNAT_005", kBerater + "/AnredeId")}},
        Fall{"salutation 5 with firm name and a first name, every block",
             objekt(kFirmaMitVorname + kInland) + block(kEmpfang, kFirmaMitVorname + kInland),
             {f("KT_A_NNNAT_005", kObjekt + "/AnredeId"),
              f("KT_A_NNNAT_005", kEmpfang + "/AnredeId")}},
        Fall{"domestic address without house number",
             without(validNotification(), kObjekt + "/Inlandsadresse/HausNr"),
             {h("StrAdr_2", kObjekt + "/Inlandsadresse/Str")}},
        Fall{"domestic address without postcode",
             without(validNotification(), kObjekt + "/Inlandsadresse/Plz"),
             {f("StrAdr_1", kObjekt + "/Inlandsadresse/Plz")}},
        Fall{"adviser's domestic address without town and street",
             berater(Values{{"/AnredeId", "5"},
                            {"/Firmenname", "Steuer KG"},
                            {"/Inlandsadresse/HausNr", "1"},
                            {"/Inlandsadresse/Plz", "10115"}}),
             {f("StrAdr_1", kBerater + "/Inlandsadresse/Plz"),
              h("StrAdr_2", kBerater + "/Inlandsadresse/Str")}},
        Fall{"foreign address without state",
             objekt(Values{{"/AnredeId", "5"}, {"/Firmenname", "Dorfkrug GmbH"}} +
                    without(kAusland, "/Auslandsadresse/StaatId")),
             {f("AuslAdr_1", kObjekt + "/Auslandsadresse/AuslPlz")}},
        Fall{"foreign address without house number",
             objekt(Values{{"/AnredeId", "5"}, {"/Firmenname", "Dorfkrug GmbH"}} +
                    without(kAusland, "/Auslandsadresse/HausNr")),
             {h("AuslAdr_2", kObjekt + "/Auslandsadresse/Str")}}));

// Each kind's rule path, field, message and severity, by one firing case each.
TEST(PersonenUENSTAnzeigeBE, EachKindFilesItsPathMessageAndSeverity) {
  // Filters by one id, so the data of a row may raise other kinds without disturbing it.
  // Salutation 5 without a firm name, for example, gives KT_A_NNNAT_005 next to KT_A_NNNAT_002 in
  // the object's case above.
  const auto einzig = [](const Values& werte, const std::string& id) {
    const auto befunde = findingsOf(Support::check(werte), id);
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot be
    // used in a lambda that returns a Finding.
    EXPECT_EQ(befunde.size(), 1u) << id;
    // front() on an empty vector is undefined, so a missing finding is replaced by a default one.
    // That differs from every expected row and makes the comparison fail too.
    return befunde.empty() ? Finding{} : befunde.front();
  };
  // Ten rows for nine ids: KT_A_NNNAT_003 appears twice because its message depends on the block.
  // The object may have a domestic or a foreign address, the recipient is asked for a domestic
  // one. The messages of StrAdr_1 and AuslAdr_1 list the required fields as placeholders, which
  // stelle() builds from the same paths as the data. The two rows ending in false are the hints.
  const struct {
    Values werte;
    Finding erwartet;
  } rows[] = {
      {ohneObjektAdressdaten(),
       {kObjekt + "/AnredeId_angegeben", "KT_A_NNNAT_004", kObjekt + "/AnredeId",
        "Bitte geben Sie eine Anrede an.", true}},
      {objekt({{"/AnredeId", "5"}, {"/Firmenname", "D"}}),
       {kObjekt + "/Anschrift_angegeben", "KT_A_NNNAT_003", kObjekt + "/Inlandsadresse/Str",
        "Bitte geben Sie eine Inlandsadresse oder eine Auslandsadresse an.", true}},
      {validNotification() + block(kEmpfang, {{"/AnredeId", "5"}, {"/Firmenname", "K"}}),
       {kEmpfang + "/Anschrift_angegeben", "KT_A_NNNAT_003", kEmpfang + "/Inlandsadresse/Str",
        "Bitte geben Sie eine Inlandsadresse an.", true}},
      {validNotification() + block(kEmpfang, kName1 + kInland),
       {kEmpfang + "/Person_vollstaendig", "KT_A_NNNAT_001", kEmpfang + "/AnredeId",
        "Bitte geben Sie Vorname und Name an.", true}},
      {berater(Values{{"/AnredeId", "5"}} + kInland),
       {kBerater + "/Firma_vollstaendig", "KT_A_NNNAT_002", kBerater + "/Firmenname",
        "Bitte geben Sie den Firmennamen an.", true}},
      {berater(kDrei + kInland),
       {kBerater + "/NNat_angegeben", "KT_A_NNNAT_005", kBerater + "/AnredeId",
        "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an.", true}},
      {without(validNotification(), kObjekt + "/Inlandsadresse/Ort"),
       {kObjekt + "/Inlandsadresse/StrAdr_vollstaendig", "StrAdr_1",
        kObjekt + "/Inlandsadresse/Plz",
        "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
        "mindestens ausgefüllt sein: '" +
            stelle(kObjekt + "/Inlandsadresse/Plz") + "', '" +
            stelle(kObjekt + "/Inlandsadresse/Ort") + "'.",
        true}},
      {validNotification() + block(kEmpfang, Values{{"/AnredeId", "5"}, {"/Firmenname", "K"}} +
                                                 without(kInland, "/Inlandsadresse/Str")),
       {kEmpfang + "/Inlandsadresse/StrAdr_Hinweis_Str_HausNr", "StrAdr_2",
        kEmpfang + "/Inlandsadresse/Str",
        "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
        "beziehungsweise Hausnummer.",
        false}},
      {objekt(Values{{"/AnredeId", "5"}, {"/Firmenname", "D"}} +
              without(kAusland, "/Auslandsadresse/Ort")),
       {kObjekt + "/Auslandsadresse/AuslAdr_vollstaendig", "AuslAdr_1",
        kObjekt + "/Auslandsadresse/AuslPlz",
        "Es wurden Angaben zu einer Auslandsanschrift gemacht. Folgende Felder müssen hier "
        "mindestens ausgefüllt sein: '" +
            stelle(kObjekt + "/Auslandsadresse/AuslPlz") + "', '" +
            stelle(kObjekt + "/Auslandsadresse/Ort") + "', '" +
            stelle(kObjekt + "/Auslandsadresse/StaatId") + "'.",
        true}},
      {objekt(Values{{"/AnredeId", "5"}, {"/Firmenname", "D"}} +
              without(kAusland, "/Auslandsadresse/Str")),
       {kObjekt + "/Auslandsadresse/AuslAdr_Hinweis_Str_HausNr", "AuslAdr_2",
        kObjekt + "/Auslandsadresse/Str",
        "Es wurden Angaben zu einer Auslandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
        "beziehungsweise Hausnummer.",
        false}},
  };
  // The trace gives the rule id; for the id that has two rows, the rule path in the printed
  // finding shows which of them failed.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.erwartet.ruleId);
    EXPECT_EQ(einzig(row.werte, row.erwartet.ruleId), row.erwartet);
  }
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3::testing
