// The person and address rules of the business's person (member 0) and of the third person's
// address data (member 1), through checkAll of the real validator.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/uenstanmeldungbe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanmeldungbe_3 {
namespace {

using namespace testing;

const std::string kBetrieb = "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson";
const std::string kDritte = "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten";
const std::string kMitwirkung = "/UENSTAnmeldungBE/SonstigeAngaben/Mitwirkung";

// Handed to findingsOf with each run, so the expectations deal with these ten ids only. The same
// address and salutation ids serve both person containers; the path in a finding tells which one
// is meant.
const std::set<std::string> kIds = {
    "KT_A_NNNAT_001", "KT_A_NNNAT_002", "KT_A_NNNAT_003", "KT_A_NNNAT_004", "KT_A_NNNAT_005",
    "KT_A_NNNAT_006", "StrAdr_1",       "StrAdr_2",       "AuslAdr_1",      "AuslAdr_2"};

constexpr const char* kFirmaOderName =
    "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an.";

// fehler is true for errors, the usual case here, and false for hints, as with StrAdr_2 and
// AuslAdr_2.
Finding befund(const std::string& pfad, const char* id, const std::string& feld,
               const std::string& text, bool fehler = true) {
  return {pfad, id, feld, text, fehler};
}

// The valid return with the business's person replaced by the given values (paths below it).
Values betrieb(const Values& person) {
  Values values;
  for (const Value& v : gueltigeAnmeldung()) {
    // rfind with start 0 can match only at the beginning, which makes this a prefix test. Dropping
    // the old values keeps a path such as kBetrieb + "/AnredeId" from appearing twice when person
    // brings its own.
    if (v.path.rfind(kBetrieb, 0) != 0) values.push_back(v);
  }
  // An empty person adds nothing, so betrieb({}) yields a return without a single value below
  // kBetrieb.
  for (const Value& v : person) values.push_back({kBetrieb + v.path, v.value});
  return values;
}

// Complete enough that neither StrAdr_1 nor StrAdr_2 reports anything, so rows built on it isolate
// the salutation and name rules.
const Values kInland = {{"/Inlandsadresse/Str", "Torstraße"},
                        {"/Inlandsadresse/HausNr", "5"},
                        {"/Inlandsadresse/Plz", "10115"},
                        {"/Inlandsadresse/Ort", "Berlin"}};

// The address data of a third person who helped, with the given values below it.
Values dritte(const Values& person) {
  // 1 is the true value in the format of Mitwirkung. The business's person from the valid return
  // stays in place and draws no finding, so what these rows expect comes from the address data
  // alone.
  Values values = with(gueltigeAnmeldung(), kMitwirkung, "1");
  for (const Value& v : person) values.push_back({kDritte + v.path, v.value});
  return values;
}

// Builds a field placeholder as it appears in the message texts, with index 1 on each step of the
// path. "/A/B" gives "$/Nutzdaten/A[1]/B[1]$", and an empty path gives "$/Nutzdaten$".
std::string platzhalter(const std::string& pfad) {
  std::string text = "$/Nutzdaten";
  std::size_t pos = 0;
  while (pos < pfad.size()) {
    // Searching from pos + 1 skips the slash at pos; otherwise the search would find it again and
    // the loop would never advance. After the last slash find returns npos, the largest size_t, so
    // min picks the length: for "/A/B" next is 2, then 4, and the loop ends.
    const std::size_t next = std::min(pfad.find('/', pos + 1), pfad.size());
    text += pfad.substr(pos, next - pos) + "[1]";
    pos = next;
  }
  return text + "$";
}

TEST(UenstPersons, TheSalutationKeineAnredeAsksForAFirmOrFirstNameAndName) {
  // Expected by each failing business row below. The rule's own path differs from the field it
  // reports on, which is Firmenname.
  const Finding k006Betrieb = befund(kBetrieb + "/KeineAnrede_angegeben", "KT_A_NNNAT_006",
                                     kBetrieb + "/Firmenname", kFirmaOderName);
  // Under salutation 3 the business must give either the firm alone or first name and name
  // together; all three, none of them, or the name alone fail. In the address data the counterpart
  // is KT_A_NNNAT_005, reported on AnredeId, and there name plus firm fails although the first
  // name is absent.
  const struct {
    const char* name;
    Values values;
    std::vector<Finding> expected;
  } rows[] = {
      {"3 with first name, name and firm",
       betrieb(kInland + Values{{"/AnredeId", "3"},
                                {"/Vorname", "Erika"},
                                {"/Name", "Muster"},
                                {"/Firmenname", "Muster GmbH"}}),
       {k006Betrieb}},
      {"3 with first name and name",
       betrieb(kInland + Values{{"/AnredeId", "3"}, {"/Vorname", "Erika"}, {"/Name", "Muster"}}),
       {}},
      {"3 with the firm alone",
       betrieb(kInland + Values{{"/AnredeId", "3"}, {"/Firmenname", "F"}}),
       {}},
      {"3 with nothing of the three", betrieb(kInland + Values{{"/AnredeId", "3"}}), {k006Betrieb}},
      {"3 with the name alone",
       betrieb(kInland + Values{{"/AnredeId", "3"}, {"/Name", "Muster"}}),
       {k006Betrieb}},
      {"1 with all three: no firm-or-name rule here",
       betrieb(kInland + Values{{"/AnredeId", "1"},
                                {"/Vorname", "Erika"},
                                {"/Name", "Muster"},
                                {"/Firmenname", "Muster GmbH"}}),
       {}},
      {"address data under 3 with name and firm",
       dritte(kInland + Values{{"/AnredeId", "3"}, {"/Name", "Muster"}, {"/Firmenname", "F"}}),
       {befund(kDritte + "/NNat_angegeben", "KT_A_NNNAT_005", kDritte + "/AnredeId",
               kFirmaOderName)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The whole vector is compared, so an empty expectation demands that none of the ten ids was
    // reported.
    EXPECT_EQ(findingsOf(Support::check(row.values, 3), kIds), row.expected);
  }
}

TEST(UenstPersons, FamiliesOfBothPersonContainers) {
  const std::string inland = kBetrieb + "/Inlandsadresse";
  const std::string ausland = kDritte + "/Auslandsadresse";
  // A missing business person draws the salutation finding but no address finding, while the
  // address data may be absent altogether. A town alone is enough to make the postcode mandatory,
  // whereas the missing street and house number bring only a hint. For the foreign address the
  // missing StaatId is reported on AuslPlz, and a street without a house number already draws the
  // hint.
  const struct {
    const char* name;
    Values values;
    std::vector<Finding> expected;
  } rows[] = {
      {"no address data", gueltigeAnmeldung(), {}},
      {"no business person",
       betrieb({}),
       {befund(kBetrieb + "/AnredeId_angegeben", "KT_A_NNNAT_004", kBetrieb + "/AnredeId",
               "Bitte geben Sie eine Anrede an.")}},
      {"salutation 2 without the first name",
       betrieb(kInland + Values{{"/AnredeId", "2"}, {"/Name", "Muster"}}),
       {befund(kBetrieb + "/Person_vollstaendig", "KT_A_NNNAT_001", kBetrieb + "/AnredeId",
               "Bitte geben Sie Vorname und Name an.")}},
      {"salutation 5 without the firm",
       betrieb(kInland + Values{{"/AnredeId", "5"}}),
       {befund(kBetrieb + "/Firma_vollstaendig", "KT_A_NNNAT_002", kBetrieb + "/Firmenname",
               "Bitte geben Sie den Firmennamen an.")}},
      {"both addresses",
       betrieb(kInland + Values{{"/AnredeId", "5"},
                                {"/Firmenname", "F"},
                                {"/Auslandsadresse/Str", "Rue"},
                                {"/Auslandsadresse/HausNr", "1"},
                                {"/Auslandsadresse/AuslPlz", "75001"},
                                {"/Auslandsadresse/Ort", "Paris"},
                                {"/Auslandsadresse/StaatId", "Frankreich"}}),
       {befund(kBetrieb + "/Anschrift_angegeben", "KT_A_NNNAT_003", inland + "/Str",
               "Bitte geben Sie eine Inlandsadresse oder eine Auslandsadresse an.")}},
      {"a domestic address without postcode and street",
       betrieb({{"/AnredeId", "5"}, {"/Firmenname", "F"}, {"/Inlandsadresse/Ort", "Berlin"}}),
       {befund(inland + "/StrAdr_vollstaendig", "StrAdr_1", inland + "/Plz",
               "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
               "mindestens ausgefüllt sein: '" +
                   platzhalter(inland + "/Plz") + "', '" + platzhalter(inland + "/Ort") + "'."),
        befund(inland + "/StrAdr_Hinweis_Str_HausNr", "StrAdr_2", inland + "/Str",
               "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur "
               "Straße beziehungsweise Hausnummer.",
               false)}},
      {"address data: a foreign address without state and house number",
       dritte({{"/AnredeId", "1"},
               {"/Vorname", "Jean"},
               {"/Name", "Dupont"},
               {"/Auslandsadresse/Str", "Rue"},
               {"/Auslandsadresse/AuslPlz", "75001"},
               {"/Auslandsadresse/Ort", "Paris"}}),
       {befund(ausland + "/AuslAdr_vollstaendig", "AuslAdr_1", ausland + "/AuslPlz",
               "Es wurden Angaben zu einer Auslandsanschrift gemacht. Folgende Felder müssen hier "
               "mindestens ausgefüllt sein: '" +
                   platzhalter(ausland + "/AuslPlz") + "', '" + platzhalter(ausland + "/Ort") +
                   "', '" + platzhalter(ausland + "/StaatId") + "'."),
        befund(ausland + "/AuslAdr_Hinweis_Str_HausNr", "AuslAdr_2", ausland + "/Str",
               "Es wurden Angaben zu einer Auslandsanschrift gemacht, jedoch fehlen Angaben zur "
               "Straße beziehungsweise Hausnummer.",
               false)}},
      {"address data without salutation or address",
       dritte({{"/Name", "Muster"}}),
       {befund(kDritte + "/Anschrift_angegeben", "KT_A_NNNAT_003", kDritte + "/Inlandsadresse/Str",
               "Bitte geben Sie eine Inlandsadresse oder eine Auslandsadresse an."),
        befund(kDritte + "/AnredeId_angegeben", "KT_A_NNNAT_004", kDritte + "/AnredeId",
               "Bitte geben Sie eine Anrede an.")}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Kind 3 is needed because two rows expect an error and a hint from the same run. Order counts
    // as well: for the address data, Anschrift_angegeben stands in the document list, which runs
    // before the error list that holds AnredeId_angegeben.
    EXPECT_EQ(findingsOf(Support::check(row.values, 3), kIds), row.expected);
  }
}

}  // namespace
}  // namespace vopa_uenstanmeldungbe_3
