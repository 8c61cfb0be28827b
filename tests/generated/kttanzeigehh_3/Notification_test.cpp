// The notification rules of KTTAnzeigeHH_3 through checkAll of its validator: tax office, tax
// number, the accommodation businesses and the reason of the notification with its dates.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/kttanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_kttanzeigehh_3::testing {
namespace {

const std::string kRoot = "/Anzeige_der_KTT";
// Built from kRoot during initialisation, so it has to stay below kRoot in this file.
const std::string kReason = kRoot + "/GrundAnzeige";

// Handed to briefFindings with the findings, so that the expectations below deal with these rules
// only. A change that gives just an e-mail address of the new operator expects no finding here,
// although the same data lacks the salutation that the person rules ask for; those ids have their
// own set in Persons_test.cpp. An id used in a new expectation belongs in this set as well.
const std::set<std::string> kNotificationIds = {
    "KTTAnzeigeHH_1002", "KTTAnzeigeHH_1003", "KTTAnzeigeHH_1004", "KTTAnzeigeHH_1006_vopa",
    "KTTAnzeigeHH_1007", "KTTAnzeigeHH_1008", "KTTAnzeigeHH_1009", "KTTAnzeigeHH_1010",
    "KTTAnzeigeHH_1011", "KTTAnzeigeHH_1012", "KTTAnzeigeHH_1013", "KTTAnzeigeHH_1301"};

// The notification without its business values.
Values withoutBusinesses() {
  Values result;
  for (const Value& w : validNotification()) {
    // The prefix has no closing slash, so it covers /BehBet/Name as well as an indexed
    // /BehBet[2]/Name. The remaining values keep their order.
    if (!w.path.starts_with(kRoot + "/BehBet")) result.push_back(w);
  }
  return result;
}
// Business n with the given values, each a (element, value) pair.
Values business(int n, const Values& values) {
  Values result;
  // The slash at the end is part of the path, so the element names are given without one: business
  // 2 with "Plz" becomes /Anzeige_der_KTT/BehBet[2]/Plz. Findings show the index only from the
  // second business on: business(1, ...) is expected back as /BehBet/Name, business(2, ...) as
  // /BehBet[2]/Name.
  const std::string path = kRoot + "/BehBet[" + std::to_string(n) + "]/";
  for (const Value& w : values) result.push_back({path + w.path, w.value});
  return result;
}
// A complete business that the tests break by removing or changing one element. Salutation 2 needs
// the first name in NameF as well as Name. KTTAnzeigeHH_1002 looks at salutation, name, street and
// postcode: taking out Plz triggers it, while a business with nothing but a house number triggers
// neither it nor KTTAnzeigeHH_1009.
const Values kBusiness = {{"Anrede", "2"},          {"Name", "Lührs"}, {"NameF", "Greta"},
                          {"Strasse", "Övelgönne"}, {"HNr", "23"},     {"Plz", "22605"}};
// The notification with the start date replaced by the given dates (element, value) below
// GrundAnzeige.
Values withDates(const Values& values) {
  // The start date is the only date in the valid notification, so withDates({}) leaves none and
  // leads to KTTAnzeigeHH_1004. A test that wants a start date has to pass /Beginn/DatumT itself.
  // Unlike the elements for business(), these paths begin with a slash, because kReason ends
  // without one.
  Values result = without(validNotification(), kReason + "/Beginn/DatumT");
  for (const Value& w : values) result.push_back({kReason + w.path, w.value});
  return result;
}

// Adds no state of its own; each test gets everything it needs from its Case.
class KTTAnzeigeHH3Anzeige : public ::testing::TestWithParam<Case> {};

TEST_P(KTTAnzeigeHH3Anzeige, ReportsExactlyTheNotificationFindings) {
  const Case& row = GetParam();
  // The comparison ignores order but is exact otherwise: an additional finding fails a case just
  // as a missing one does, and an empty expectation means that none of the listed rules may
  // report. ruleKind limits what is checked. With 0 the hint about the missing house number
  // disappears, while cases that leave it out get errors and hints.
  EXPECT_THAT(briefFindings(Support::check(row.values, row.ruleKind), kNotificationIds),
              ::testing::UnorderedElementsAreArray(row.expected));
}

// Expected findings read as kind, id and field path, with F for an error and H for a hint. This
// one serves two opposite cases, because the rule wants exactly one of Finanzamt and TestFA and
// points to TestFA both when neither is given and when both are.
const std::string kTestOffice = "F KTTAnzeigeHH_1006_vopa " + kRoot + "/TestFA";

// Values that the formal check rejects, such as Finanzamt 2293 or salutation 4, expect no finding
// from these rules. The start date is compared with each later event separately: a start on
// 02.04.2025 is reported for a relocation on 01.04.2025 even though the end is 30.04.2025. The
// same day is accepted, and the impossible 31.02.2025 is skipped. Test names are built from the
// index, since GoogleTest allows no spaces in them; a case inserted in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, KTTAnzeigeHH3Anzeige,
    ::testing::Values(
        Case{"complete notification", validNotification(), {}},
        Case{"neither Finanzamt nor TestFA",
             without(validNotification(), kRoot + "/Finanzamt"),
             {kTestOffice}},
        Case{"both Finanzamt and TestFA",
             with(validNotification(), kRoot + "/TestFA", "2293"),
             {kTestOffice}},
        Case{"TestFA alone",
             with(without(validNotification(), kRoot + "/Finanzamt"), kRoot + "/TestFA", "2293"),
             {}},
        Case{"a Finanzamt the formal check rejects",
             with(validNotification(), kRoot + "/Finanzamt", "2293"),
             {}},
        Case{"no tax number",
             without(validNotification(), kRoot + "/StNr"),
             {"F KTTAnzeigeHH_1007 " + kRoot + "/StNr"}},
        Case{"tax number of 2211",
             with(validNotification(), kRoot + "/StNr", "2211012345678"),
             {"F KTTAnzeigeHH_1008 " + kRoot + "/StNr"}},
        Case{"tax number of the test office",
             with(validNotification(), kRoot + "/StNr", "2293052384717"),
             {}},
        Case{"no business value",
             withoutBusinesses(),
             {"F KTTAnzeigeHH_1009 " + kRoot + "/BehBet/Anrede"}},
        Case{"second business without postcode",
             (withoutBusinesses() +
              (business(1, kBusiness) + business(2, without(kBusiness, "Plz")))),
             {"F KTTAnzeigeHH_1002 " + kRoot + "/BehBet[2]/Name"}},
        Case{"a business with none of the four but a house number",
             (withoutBusinesses() + business(1, {{"HNr", "4"}})),
             {}},
        Case{"business 99 is still visited",
             (withoutBusinesses() + business(99, without(kBusiness, "Plz"))),
             {"F KTTAnzeigeHH_1002 " + kRoot + "/BehBet[99]/Name"}},
        Case{"firm without names",
             (withoutBusinesses() +
              business(
                  1, {{"Anrede", "5"}, {"Strasse", "Övelgönne"}, {"HNr", "23"}, {"Plz", "22605"}})),
             {"F KTTAnzeigeHH_1002 " + kRoot + "/BehBet/Name"}},
        Case{"Frau without first name",
             with(validNotification(), kRoot + "/BehBet/Anrede", "2"),
             {"F KTTAnzeigeHH_1012 " + kRoot + "/BehBet/Name"}},
        Case{"no salutation without first name",
             with(validNotification(), kRoot + "/BehBet/Anrede", "3"),
             {"F KTTAnzeigeHH_1012 " + kRoot + "/BehBet/Name"}},
        Case{"a salutation the formal check rejects",
             (withoutBusinesses() + business(1, without(with(kBusiness, "Anrede", "4"), "NameF"))),
             {}},
        Case{"street without house number",
             without(validNotification(), kRoot + "/BehBet/HNr"),
             {"H KTTAnzeigeHH_1011 " + kRoot + "/BehBet/HNr"}},
        Case{"street without house number, errors only",
             without(validNotification(), kRoot + "/BehBet/HNr"),
             {},
             0},
        Case{"no date at all",
             withDates({}),
             {"F KTTAnzeigeHH_1004 " + kReason + "/Verlegung/DatumV"}},
        Case{"an end date alone", withDates({{"/Ende/DatumE", "31.03.2025"}}), {}},
        Case{"change without the new operator",
             withDates({{"/Wechsel/DatumW", "01.04.2025"}}),
             {"F KTTAnzeigeHH_1003 " + kReason + "/Wechsel/DatumW"}},
        Case{"change with a value of the new operator",
             withDates({{"/Wechsel/DatumW", "01.04.2025"},
                        {"/Wechsel/BetNeu/NNatPers/Kommunikation/Email/Adresse",
                         "info@example.org"}}),
             {}},
        Case{"relocation without the new address",
             withDates({{"/Verlegung/DatumV", "01.06.2025"}}),
             {"F KTTAnzeigeHH_1010 " + kReason + "/Verlegung/DatumV"}},
        Case{"start after the end",
             withDates({{"/Beginn/DatumT", "02.04.2025"}, {"/Ende/DatumE", "01.04.2025"}}),
             {"F KTTAnzeigeHH_1013 " + kReason + "/Beginn/DatumT"}},
        Case{"start on the day of the end",
             withDates({{"/Beginn/DatumT", "01.04.2025"}, {"/Ende/DatumE", "01.04.2025"}}),
             {}},
        Case{"start after the relocation but before the end",
             withDates({{"/Beginn/DatumT", "02.04.2025"},
                        {"/Ende/DatumE", "30.04.2025"},
                        {"/Verlegung/DatumV", "01.04.2025"},
                        {"/Verlegung/NeuAnBet/InlandAdr/Str", "Große Bergstraße"},
                        {"/Verlegung/NeuAnBet/InlandAdr/HausNr", "2"},
                        {"/Verlegung/NeuAnBet/InlandAdr/Plz", "22767"},
                        {"/Verlegung/NeuAnBet/InlandAdr/Ort", "Hamburg"}}),
             {"F KTTAnzeigeHH_1013 " + kReason + "/Beginn/DatumT"}},
        Case{"start after an unreadable change date",
             withDates({{"/Beginn/DatumT", "02.04.2025"}, {"/Wechsel/DatumW", "31.02.2025"}}),
             {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Fall" + std::to_string(info.index); });

// Each rule files under its own path with its own text; the change and relocation messages
// carry the stored date.
TEST(KTTAnzeigeHH3AnzeigeMeldungen, EachRuleFilesItsPathAndText) {
  // Each entry gives the id, data that triggers the rule, the path the rule files under and the
  // full text; the closing false marks a hint, as for KTTAnzeigeHH_1011. The filing path is not
  // the field path of the cases above: KTTAnzeigeHH_1003 points to /Wechsel/DatumW but files below
  // /Wechsel/BetNeu. Its text repeats the date from the data, so changing 01.04.2025 in the values
  // means changing it in the text too.
  const std::vector<Message> messages{
      {"KTTAnzeigeHH_1002",
       (withoutBusinesses() + (business(1, kBusiness) + business(2, without(kBusiness, "Plz")))),
       "/Anzeige_der_KTT/BehBet/KTTAnzeigeHH_1002",
       "Bitte geben Sie Ihre persönlichen Angaben vollständig an, bestehend aus Anrede, Name, "
       "Straße und Postleitzahl."},
      {"KTTAnzeigeHH_1003", withDates({{"/Wechsel/DatumW", "01.04.2025"}}),
       "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/KTTAnzeigeHH_1003",
       "Sie haben angegeben, dass ein Betreiberwechsel am 01.04.2025 stattgefunden hat. Bitte "
       "geben Sie die persönlichen Angaben des neuen Betreibers vollständig an."},
      {"KTTAnzeigeHH_1004", withDates({}), "/Anzeige_der_KTT/GrundAnzeige/KTTAnzeigeHH_1004",
       "Sie haben keine Angaben zu einem Beginn / Ende eines Beherbergungsbetriebes oder einem "
       "Betreiberwechsel oder einer Betriebsverlegung gemacht. Bitte machen Sie eine "
       "entsprechende Angabe."},
      {"KTTAnzeigeHH_1006_vopa", without(validNotification(), kRoot + "/Finanzamt"),
       "/Anzeige_der_KTT/KTTAnzeigeHH_1006_vopa", "Bitte geben Sie das Finanzamt an."},
      {"KTTAnzeigeHH_1007", without(validNotification(), kRoot + "/StNr"),
       "/Anzeige_der_KTT/KTTAnzeigeHH_1007", "Bitte geben Sie eine Steuernummer an."},
      {"KTTAnzeigeHH_1008", with(validNotification(), kRoot + "/StNr", "2211012345678"),
       "/Anzeige_der_KTT/KTTAnzeigeHH_1008",
       "Bitte geben Sie eine korrekte Steuernummer an. Erlaubt sind nur Steuernummern des "
       "Finanzamts \"Hamburg für Verkehrsteuern und Grundbesitz\"."},
      {"KTTAnzeigeHH_1009", withoutBusinesses(), "/Anzeige_der_KTT/KTTAnzeigeHH_1009",
       "Bitte machen Sie Angaben zum Beherbergungsbetrieb."},
      {"KTTAnzeigeHH_1010", withDates({{"/Verlegung/DatumV", "01.06.2025"}}),
       "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/KTTAnzeigeHH_1010",
       "Sie haben angegeben, dass eine Betriebsverlegung am 01.06.2025 stattgefunden hat. Bitte "
       "geben Sie die neue vollständige Anschrift des Betriebes an."},
      {"KTTAnzeigeHH_1011", without(validNotification(), kRoot + "/BehBet/HNr"),
       "/Anzeige_der_KTT/BehBet/KTTAnzeigeHH_1011",
       "Es wurden Angaben zu einer Anschrift gemacht, jedoch fehlt die Angabe einer Hausnummer. "
       "Sofern eine Hausnummer existiert, ergänzen Sie diese bitte.",
       false},
      {"KTTAnzeigeHH_1012", with(validNotification(), kRoot + "/BehBet/Anrede", "1"),
       "/Anzeige_der_KTT/BehBet/KTTAnzeigeHH_1012",
       "Bitte geben Sie Vorname und Name des Beherbergungsbetriebs an."},
      {"KTTAnzeigeHH_1013",
       withDates({{"/Beginn/DatumT", "02.04.2025"}, {"/Ende/DatumE", "01.04.2025"}}),
       "/Anzeige_der_KTT/GrundAnzeige/KTTAnzeigeHH_1013",
       "Das Datum der Tätigkeitsaufnahme darf nicht nach dem Datum der Beendigung der Tätigkeit, "
       "des Betreiberwechsels oder der Betriebsverlegung liegen, falls eine zusammengefasste "
       "Meldung gemacht wird."},
  };
  expectMessages(Support::validator(), messages);
}

}  // namespace
}  // namespace vopa_kttanzeigehh_3::testing
