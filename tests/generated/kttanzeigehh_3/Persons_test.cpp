// The person and address rules of KTTAnzeigeHH_3 through checkAll of its validator: the operator,
// the new operator of a change and the new address of a relocation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/kttanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_kttanzeigehh_3::testing {
namespace {

const std::string kOperator = "/Anzeige_der_KTT/Betreiber/NNatPers";
const std::string kNewOperator = "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers";
// The relocation has an address but no person around it, so only the two StrAdr rules are expected
// below this path.
const std::string kRelocation = "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr";

const std::set<std::string> kPersonIds = {"KT_A_NNNAT_001", "KT_A_NNNAT_002", "KT_A_NNNAT_003",
                                          "KT_A_NNNAT_004", "KT_A_NNNAT_005", "StrAdr_1",
                                          "StrAdr_2",       "AuslAdr_1",      "AuslAdr_2"};

// The notification with the operator's values replaced by the given ones (paths below the
// operator container).
Values withOperator(const Values& values) {
  Values result;
  for (const Value& w : validNotification()) {
    // Removes the whole container, both person and addresses, so a test that wants an address has
    // to supply it again, usually through withDomestic. The new operator's path starts differently
    // and is not affected. withOperator({}) therefore yields a notification that is complete
    // except for its operator.
    if (!w.path.starts_with(kOperator)) result.push_back(w);
  }
  for (const Value& w : values) result.push_back({kOperator + w.path, w.value});
  return result;
}
// Complete for both domestic rules. StrAdr_1 requires postcode and town, while StrAdr_2 only gives
// a hint when street or house number is absent.
const Values kDomestic = {{"/Inlandsadresse/Str", "Elbchaussee"},
                          {"/Inlandsadresse/HausNr", "118"},
                          {"/Inlandsadresse/Plz", "22763"},
                          {"/Inlandsadresse/Ort", "Hamburg"}};
// Complete for both foreign rules. Besides postcode and town, AuslAdr_1 also requires the state.
// The postcode element is called AuslPlz here, not Plz as in the domestic address.
const Values kForeign = {{"/Auslandsadresse/Str", "Strandvejen"},
                         {"/Auslandsadresse/HausNr", "12"},
                         {"/Auslandsadresse/AuslPlz", "2900"},
                         {"/Auslandsadresse/Ort", "Hellerup"},
                         {"/Auslandsadresse/StaatId", "Dänemark"}};
// Keeps the address rules quiet in cases about the person. Calling it with a foreign address as
// well would give the operator two addresses and lead to KT_A_NNNAT_003.
Values withDomestic(Values values) { return (std::move(values) + kDomestic); }

// A change of operator on 1 April 2025 with the new operator's values below its container.
Values withNewOperator(const Values& values) {
  // The valid notification has no values for a new operator, so nothing has to be removed before
  // the given ones are appended. The present operator stays complete, which means that the person
  // findings in these cases come from the new operator alone.
  Values result =
      with(validNotification(), "/Anzeige_der_KTT/GrundAnzeige/Wechsel/DatumW", "01.04.2025");
  for (const Value& w : values) result.push_back({kNewOperator + w.path, w.value});
  return result;
}

class KTTAnzeigeHH3Personen : public ::testing::TestWithParam<Case> {};

// The salutation decides which names are needed. Keys 1 and 2 require first name and name
// (KT_A_NNNAT_001), key 5 the firm name (KT_A_NNNAT_002), and key 3 accepts either form.
// KT_A_NNNAT_005 reports when key 3 has neither form complete, or when personal names and a firm
// name are mixed. One person can break two rules: key 1 with Name and Firmenname but no Vorname
// gives 001 and 005. Key 4, which the formal check rejects, gives no finding here.
TEST_P(KTTAnzeigeHH3Personen, ReportsExactlyThePersonAndAddressFindings) {
  const Case& row = GetParam();
  // Order does not matter, but number and content do, so a case with two findings fails if a third
  // one with an id from the set turns up.
  EXPECT_THAT(briefFindings(Support::check(row.values, row.ruleKind), kPersonIds),
              ::testing::UnorderedElementsAreArray(row.expected));
}

// Three rules point to the salutation field: 001, 004 and 005. The finding about a missing firm
// name points to Firmenname, and the one about the addresses to the domestic street, even if only
// a foreign address could be meant.
const std::string kSalutation0 = kOperator + "/AnredeId";

// An operator without any value gives KT_A_NNNAT_004 alone; the absent address is not reported as
// well. Otherwise exactly one address is required, so both and none lead to the same finding.
// Address findings have a fixed field, which need not be the empty one: with postcode 22605 given
// and the town absent, StrAdr_1 still points to Plz, and an absent house number is reported at
// Str. The rejected postcode 2076 counts as given. The number after the expectations is the rule
// kind: 0 leaves out hints, 1 is used for a case that expects only a hint.
INSTANTIATE_TEST_SUITE_P(
    Cases, KTTAnzeigeHH3Personen,
    ::testing::Values(
        Case{"a firm with a domestic address", validNotification(), {}},
        Case{"no operator: only the salutation",
             withOperator({}),
             {"F KT_A_NNNAT_004 " + kSalutation0}},
        Case{"no operator, errors only", withOperator({}), {"F KT_A_NNNAT_004 " + kSalutation0}, 0},
        Case{"firm without its name",
             withOperator(withDomestic({{"/AnredeId", "5"}})),
             {"F KT_A_NNNAT_002 " + kOperator + "/Firmenname"}},
        Case{"Herr with a name and no first name",
             withOperator(withDomestic({{"/AnredeId", "1"}, {"/Name", "Lührs"}})),
             {"F KT_A_NNNAT_001 " + kSalutation0}},
        Case{"Frau with first name and name",
             withOperator(
                 withDomestic({{"/AnredeId", "2"}, {"/Vorname", "Greta"}, {"/Name", "Lührs"}})),
             {}},
        Case{"no salutation key and nothing else",
             withOperator(withDomestic({{"/AnredeId", "3"}})),
             {"F KT_A_NNNAT_005 " + kSalutation0}},
        Case{"no salutation key with a first name alone",
             withOperator(withDomestic({{"/AnredeId", "3"}, {"/Vorname", "Greta"}})),
             {"F KT_A_NNNAT_005 " + kSalutation0}},
        Case{"no salutation key with first name and name",
             withOperator(
                 withDomestic({{"/AnredeId", "3"}, {"/Vorname", "Greta"}, {"/Name", "Lührs"}})),
             {}},
        Case{"no salutation key with a firm name alone",
             withOperator(withDomestic({{"/AnredeId", "3"}, {"/Firmenname", "Lührs KG"}})),
             {}},
        Case{"Herr with name, first name and firm name",
             withOperator(withDomestic({{"/AnredeId", "1"},
                                        {"/Vorname", "Jan"},
                                        {"/Name", "Lührs"},
                                        {"/Firmenname", "Lührs KG"}})),
             {"F KT_A_NNNAT_005 " + kSalutation0}},
        Case{"Herr with name and firm name",
             withOperator(withDomestic(
                 {{"/AnredeId", "1"}, {"/Name", "Lührs"}, {"/Firmenname", "Lührs KG"}})),
             {"F KT_A_NNNAT_001 " + kSalutation0, "F KT_A_NNNAT_005 " + kSalutation0}},
        Case{"a salutation the formal check rejects",
             withOperator(withDomestic({{"/AnredeId", "4"}, {"/Name", "Lührs"}})),
             {}},
        Case{"both addresses",
             withOperator((withDomestic({{"/AnredeId", "5"}, {"/Firmenname", "Lührs KG"}}) +
                           kForeign)),
             {"F KT_A_NNNAT_003 " + kOperator + "/Inlandsadresse/Str"}},
        Case{"no address",
             withOperator({{"/AnredeId", "5"}, {"/Firmenname", "Lührs KG"}}),
             {"F KT_A_NNNAT_003 " + kOperator + "/Inlandsadresse/Str"}},
        Case{"a foreign address alone",
             withOperator((Values{{"/AnredeId", "5"}, {"/Firmenname", "Lührs KG"}} + kForeign)),
             {}},
        Case{"domestic street without house number",
             without(validNotification(), kOperator + "/Inlandsadresse/HausNr"),
             {"H StrAdr_2 " + kOperator + "/Inlandsadresse/Str"}},
        Case{"domestic street without house number, errors only",
             without(validNotification(), kOperator + "/Inlandsadresse/HausNr"),
             {},
             0},
        Case{"domestic address without postcode",
             without(validNotification(), kOperator + "/Inlandsadresse/Plz"),
             {"F StrAdr_1 " + kOperator + "/Inlandsadresse/Plz"}},
        Case{"domestic postcode the formal check rejects",
             with(validNotification(), kOperator + "/Inlandsadresse/Plz", "2076"),
             {}},
        Case{"foreign address without state",
             withOperator((Values{{"/AnredeId", "5"}, {"/Firmenname", "Lührs KG"}} +
                           without(kForeign, "/Auslandsadresse/StaatId"))),
             {"F AuslAdr_1 " + kOperator + "/Auslandsadresse/AuslPlz"}},
        Case{"foreign address without street and house number, hints only",
             withOperator((Values{{"/AnredeId", "5"}, {"/Firmenname", "Lührs KG"}} +
                           without(without(kForeign, "/Auslandsadresse/Str"),
                                   "/Auslandsadresse/HausNr"))),
             {"H AuslAdr_2 " + kOperator + "/Auslandsadresse/Str"},
             1},
        Case{"new operator: Frau with a first name only",
             withNewOperator({{"/AnredeId", "2"},
                              {"/Vorname", "Greta"},
                              {"/Inlandsadresse/Str", "Övelgönne"},
                              {"/Inlandsadresse/HausNr", "23"},
                              {"/Inlandsadresse/Plz", "22605"},
                              {"/Inlandsadresse/Ort", "Hamburg"}}),
             {"F KT_A_NNNAT_001 " + kNewOperator + "/AnredeId"}},
        Case{"new operator: a firm without name and salutation, both addresses",
             withNewOperator({{"/Firmenname", "Lührs KG"},
                              {"/Inlandsadresse/Str", "Övelgönne"},
                              {"/Inlandsadresse/HausNr", "23"},
                              {"/Inlandsadresse/Plz", "22605"},
                              {"/Inlandsadresse/Ort", "Hamburg"},
                              {"/Auslandsadresse/AuslPlz", "2900"},
                              {"/Auslandsadresse/Ort", "Hellerup"},
                              {"/Auslandsadresse/StaatId", "Dänemark"}}),
             {"F KT_A_NNNAT_004 " + kNewOperator + "/AnredeId",
              "F KT_A_NNNAT_003 " + kNewOperator + "/Inlandsadresse/Str",
              "H AuslAdr_2 " + kNewOperator + "/Auslandsadresse/Str"}},
        Case{"new operator: firm key without firm name, domestic address without town",
             withNewOperator({{"/AnredeId", "5"},
                              {"/Inlandsadresse/Str", "Övelgönne"},
                              {"/Inlandsadresse/HausNr", "23"},
                              {"/Inlandsadresse/Plz", "22605"}}),
             {"F KT_A_NNNAT_002 " + kNewOperator + "/Firmenname",
              "F StrAdr_1 " + kNewOperator + "/Inlandsadresse/Plz"}},
        Case{"new operator: foreign address without postcode",
             withNewOperator({{"/AnredeId", "5"},
                              {"/Firmenname", "Lührs KG"},
                              {"/Auslandsadresse/Str", "Strandvejen"},
                              {"/Auslandsadresse/HausNr", "12"},
                              {"/Auslandsadresse/Ort", "Hellerup"},
                              {"/Auslandsadresse/StaatId", "Dänemark"}}),
             {"F AuslAdr_1 " + kNewOperator + "/Auslandsadresse/AuslPlz"}},
        Case{"new operator: domestic address without house number",
             withNewOperator({{"/AnredeId", "5"},
                              {"/Firmenname", "Lührs KG"},
                              {"/Inlandsadresse/Str", "Övelgönne"},
                              {"/Inlandsadresse/Plz", "22605"},
                              {"/Inlandsadresse/Ort", "Hamburg"}}),
             {"H StrAdr_2 " + kNewOperator + "/Inlandsadresse/Str"}},
        Case{"relocation address with a street only",
             (with(validNotification(), "/Anzeige_der_KTT/GrundAnzeige/Verlegung/DatumV",
                   "01.06.2025") +
              Values{{kRelocation + "/Str", "Große Bergstraße"}}),
             {"F StrAdr_1 " + kRelocation + "/Plz", "H StrAdr_2 " + kRelocation + "/Str"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Fall" + std::to_string(info.index); });

// Each member files under its own path; the address messages name the member's own fields by
// their paths in the data.
TEST(KTTAnzeigeHH3PersonenMeldungen, EachMemberFilesItsPathAndText) {
  // Start of the field references inside the address messages. There every level below /Nutzdaten
  // carries its occurrence, for example
  // $/Nutzdaten/Anzeige_der_KTT[1]/Betreiber[1]/NNatPers[1]/Auslandsadresse[1]/Ort[1]$, whereas
  // the filing paths have no indices. It is a std::string so that the literals around it can be
  // joined with +.
  const std::string d = "/Nutzdaten" + std::string("/Anzeige_der_KTT[1]");
  // Here the filing path ends in a name such as Person_vollstaendig instead of the id. The texts
  // of StrAdr_1 and AuslAdr_1 list all required fields, not just the empty ones: only the state is
  // absent in the AuslAdr_1 entry, yet the message also names postcode and town. StrAdr_1 is
  // triggered through the relocation, which shows that its references follow the place of the
  // address. The two entries ending in false are hints.
  const std::vector<Message> messages{
      {"KT_A_NNNAT_001", withOperator(withDomestic({{"/AnredeId", "1"}, {"/Name", "Lührs"}})),
       "/Anzeige_der_KTT/Betreiber/NNatPers/Person_vollstaendig",
       "Bitte geben Sie Vorname und Name an."},
      {"KT_A_NNNAT_002", withOperator(withDomestic({{"/AnredeId", "5"}})),
       "/Anzeige_der_KTT/Betreiber/NNatPers/Firma_vollstaendig",
       "Bitte geben Sie den Firmennamen an."},
      {"KT_A_NNNAT_003", withOperator({{"/AnredeId", "5"}, {"/Firmenname", "Lührs KG"}}),
       "/Anzeige_der_KTT/Betreiber/NNatPers/Anschrift_angegeben",
       "Bitte geben Sie eine Inlandsadresse oder eine Auslandsadresse an."},
      {"KT_A_NNNAT_004", withOperator({}), "/Anzeige_der_KTT/Betreiber/NNatPers/AnredeId_angegeben",
       "Bitte geben Sie eine Anrede an."},
      {"KT_A_NNNAT_005", withOperator(withDomestic({{"/AnredeId", "3"}})),
       "/Anzeige_der_KTT/Betreiber/NNatPers/NNat_angegeben",
       "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an."},
      {"StrAdr_1",
       (with(validNotification(), "/Anzeige_der_KTT/GrundAnzeige/Verlegung/DatumV", "01.06.2025") +
        Values{{kRelocation + "/Str", "Große Bergstraße"}, {kRelocation + "/HausNr", "2"}}),
       "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/StrAdr_vollstaendig",
       "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
       "mindestens ausgefüllt sein: '$" +
           d + "/GrundAnzeige[1]/Verlegung[1]/NeuAnBet[1]/InlandAdr[1]/Plz[1]$', '$" + d +
           "/GrundAnzeige[1]/Verlegung[1]/NeuAnBet[1]/InlandAdr[1]/Ort[1]$'."},
      {"AuslAdr_1",
       withOperator((Values{{"/AnredeId", "5"}, {"/Firmenname", "Lührs KG"}} +
                     without(kForeign, "/Auslandsadresse/StaatId"))),
       "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/AuslAdr_vollstaendig",
       "Es wurden Angaben zu einer Auslandsanschrift gemacht. Folgende Felder müssen hier "
       "mindestens ausgefüllt sein: '$" +
           d + "/Betreiber[1]/NNatPers[1]/Auslandsadresse[1]/AuslPlz[1]$', '$" + d +
           "/Betreiber[1]/NNatPers[1]/Auslandsadresse[1]/Ort[1]$', '$" + d +
           "/Betreiber[1]/NNatPers[1]/Auslandsadresse[1]/StaatId[1]$'."},
      {"StrAdr_2", without(validNotification(), kOperator + "/Inlandsadresse/HausNr"),
       "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/StrAdr_Hinweis_Str_HausNr",
       "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
       "beziehungsweise Hausnummer.",
       false},
      {"AuslAdr_2",
       withOperator((Values{{"/AnredeId", "5"}, {"/Firmenname", "Lührs KG"}} +
                     without(kForeign, "/Auslandsadresse/HausNr"))),
       "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/AuslAdr_Hinweis_Str_HausNr",
       "Es wurden Angaben zu einer Auslandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
       "beziehungsweise Hausnummer.",
       false},
  };
  // The list has one entry for each id in kPersonIds. A rule added to that set needs an entry here
  // too, or its path and text remain unchecked.
  expectMessages(Support::validator(), messages);
}

}  // namespace
}  // namespace vopa_kttanzeigehh_3::testing
