// The declarant's tax office, the choice of notification and the general notification's own
// rules, through checkAll of the real validator on a fixed reference day (15 March 2026).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigebe_3::testing {
namespace {

// Runs altered copies of a complete notification through the validator and compares what one
// family of rules reports with what is expected. Inputs for whole runs start from
// validNotification(), are changed by helpers such as withoutPrefix, notificationWith and site,
// and go through a check; the findings come back as brief strings or as full Finding records. The
// ids below limit those comparisons, so findings of rules outside the set do not disturb a case.
// Two tests go other ways: one calls single rules through Unchecked, the last looks at the
// findings of whole runs without any limit.
const std::set<std::string> kFamily = {
    "VGNAnzeigeBE_1001", "VGNAnzeigeBE_1002", "VGNAnzeigeBE_1003", "VGNAnzeigeBE_1004",
    "VGNAnzeigeBE_1005", "VGNAnzeigeBE_1006", "VGNAnzeigeBE_1007", "VGNAnzeigeBE_1008",
    "VGNAnzeigeBE_1010", "VGNAnzeigeBE_1011", "VGNAnzeigeBE_1012", "VGNAnzeigeBE_1015_vopa",
    "VGNAnzeigeBE_1016", "VGNAnzeigeBE_1017", "VGNAnzeigeBE_1018", "VGNAnzeigeBE_1019",
    "VGNAnzeigeBE_1020", "VGNAnzeigeBE_1021", "VGNAnzeigeBE_1022", "VGNAnzeigeBE_1023",
    "VGNAnzeigeBE_1024"};

// The order of these constants matters: later paths are built from earlier ones, and objects at
// namespace scope are initialised from top to bottom within a file. None ends in a slash, so a
// field is appended as "/Name" and a field of a repeated group as "[2]/Name".
const std::string kAng = "/VGNAnzeigeAngBE";
const std::string kAllg = "/VGNAnzeigeAllgBE";
const std::string kGround = kAllg + "/Grund_der_Anzeige";
const std::string kIncome = kAllg + "/Ang_steuerl_Erfassung/Est_Kst_erfasst";
const std::string kVat = kAllg + "/Ang_steuerl_Erfassung/Ust_erfasst";
const std::string kFormer = kAllg + "/Ang_steuerl_Erfassung/Ehem_selbstaendig_Aufsteller";
// This group has a child of the same name: the IBAN lies in Bankverbindung below this path, while
// Institut and Kto_Inhaber lie directly under it. Removing by this prefix therefore clears both
// levels.
const std::string kBank = kAllg + "/Bankverbindung";
const std::string kSites = kAllg + "/Aufstellorte_Hinweise";
const std::string kSite = kSites + "/Angaben_Aufstellorte";
// A tax number the formal check accepts.
const char* const kTaxNumber = "1123012345670";

// Keeps the remaining values in their order. The comparison goes by characters, not by path
// segments: the prefix kSite also catches ".../Angaben_Aufstellorte[2]/Anzahl_Geraete", which
// clearing all sites relies on. For the same reason a sibling whose name merely starts alike would
// go too. A prefix that matches nothing leaves the list as it was.
Values withoutPrefix(const Values& values, const std::string& prefix) {
  Values result;
  for (const Value& v : values) {
    if (!v.path.starts_with(prefix)) result.push_back(v);
  }
  return result;
}

// Each call starts again from the complete notification, so a finding can be traced to the one
// field set here. Cases that need a second change wrap the result in with once more.
Values notificationWith(const std::string& path, const std::string& value) {
  return with(validNotification(), path, value);
}

// Site n of the general part, complete but for the fields left empty.
Values site(int n, const std::string& name, const std::string& devices, const std::string& day) {
  // The index is written even for site 1, although the expected findings name the first site
  // without one. For example, site(2, "B", "", "01.03.2026") yields two values, the name and the
  // day, both below "Angaben_Aufstellorte[2]/".
  const std::string path = kSite + "[" + std::to_string(n) + "]/";
  Values values;
  // An empty argument leaves the value out altogether, so the rules meet a missing field and not a
  // field that holds empty text.
  if (!name.empty()) values.push_back({path + "Name_Adresse_Aufstellort", name});
  if (!devices.empty()) values.push_back({path + "Anzahl_Geraete", devices});
  if (!day.empty()) values.push_back({path + "Datum_Aufstellung", day});
  return values;
}

// f spells an error and h a hint. The result is compared as text with briefFindings, so kind, id
// and field must stay in this order with one blank between them.
std::string f(const std::string& id, const std::string& field) { return "F " + id + " " + field; }
std::string h(const std::string& id, const std::string& field) { return "H " + id + " " + field; }

// The findings in expected stand in the order in which the run reports them. An empty list demands
// that no rule of the family reports anything.
struct Case {
  std::string name;
  Values values;
  std::vector<std::string> expected;
};
// googletest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Case. Without it a failing case would be shown as raw bytes instead of by its name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Holds no state. The prefix given at the instantiation names the parameterised suite
// Cases/NotificationVGNAnzeigeBE, so the plain tests below can use the bare name without mixing
// two fixtures in one suite.
class NotificationVGNAnzeigeBE : public ::testing::TestWithParam<Case> {};

TEST_P(NotificationVGNAnzeigeBE, ReportsExactlyTheFamilysFindings) {
  // Comparing the whole lists makes a missing, an additional and a misplaced finding fail alike.
  EXPECT_EQ(briefFindings(checkOnReferenceDay(GetParam().values), kFamily), GetParam().expected);
}

// Several cases sit on a boundary. With 15.03.2026 as the reference day, a birth or a set-up on
// that day passes and 16.03.2026 is reported. Exactly one of Finanzamt and TestFA may be filled:
// both and neither give 1015_vopa. A missing sites section gives 1018 alone, while a site that
// exists but lacks fields gives 1010 to 1012, one for each gap. Sites 1 and 3 without a 2 show
// that the index in a finding is the site's own, [3], and not its position among the filled ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotificationVGNAnzeigeBE,
    ::testing::Values(
        Case{"complete notification", validNotification(), {}},
        Case{"both grounds",
             notificationWith(kGround + "/Inhaber_ja", "X"),
             {f("VGNAnzeigeBE_1001", kGround + "/Aufsteller_ja")}},
        Case{"neither ground",
             without(validNotification(), kGround + "/Aufsteller_ja"),
             {f("VGNAnzeigeBE_1001", kGround + "/Aufsteller_ja")}},
        Case{"the owner's ground alone",
             with(without(validNotification(), kGround + "/Aufsteller_ja"), kGround + "/Inhaber_ja",
                  "X"),
             {}},
        // Nothing of the general part is asked for without it; the tax office then lacks either
        // notification.
        Case{"no general part",
             withoutPrefix(validNotification(), kAllg),
             {f("VGNAnzeigeBE_1019", kAng + "/Finanzamt")}},
        Case{"no general part and no tax office",
             with(without(withoutPrefix(validNotification(), kAllg), kAng + "/Finanzamt"),
                  kAng + "/TestFA", "1197"),
             {}},
        Case{"no sites section",
             withoutPrefix(validNotification(), kSites),
             {f("VGNAnzeigeBE_1018", kSite + "/Name_Adresse_Aufstellort")}},
        Case{"no answers on registrations",
             withoutPrefix(validNotification(), kAllg + "/Ang_steuerl_Erfassung"),
             {f("VGNAnzeigeBE_1003", kIncome + "/Est_Kst_erfasst_ja_nein"),
              f("VGNAnzeigeBE_1005", kVat + "/Ust_erfasst_ja_nein"),
              f("VGNAnzeigeBE_1007", kFormer + "/Ehem_selbstaendig_Aufsteller_ja_nein")}},
        Case{"registered for income tax without tax number",
             notificationWith(kIncome + "/Est_Kst_erfasst_ja_nein", "1"),
             {f("VGNAnzeigeBE_1004", kIncome + "/Est_Kst_StNr")}},
        Case{"not registered for income tax with a tax number",
             notificationWith(kIncome + "/Est_Kst_StNr", kTaxNumber),
             {f("VGNAnzeigeBE_1020", kIncome + "/Est_Kst_StNr")}},
        Case{"registered for income tax with its tax number",
             with(notificationWith(kIncome + "/Est_Kst_erfasst_ja_nein", "1"),
                  kIncome + "/Est_Kst_StNr", kTaxNumber),
             {}},
        Case{"registered for VAT without tax number",
             notificationWith(kVat + "/Ust_erfasst_ja_nein", "1"),
             {f("VGNAnzeigeBE_1006", kVat + "/Ust_StNr")}},
        Case{"not registered for VAT with a tax number",
             notificationWith(kVat + "/Ust_StNr", kTaxNumber),
             {f("VGNAnzeigeBE_1021", kVat + "/Ust_StNr")}},
        // The former activity is reported on the answer, its contradiction on the tax number.
        Case{"a former operator without tax number",
             notificationWith(kFormer + "/Ehem_selbstaendig_Aufsteller_ja_nein", "1"),
             {f("VGNAnzeigeBE_1008", kFormer + "/Ehem_selbstaendig_Aufsteller_ja_nein")}},
        Case{"no former operator with a tax number",
             notificationWith(kFormer + "/Ehem_selbstaendig_Aufsteller_StNr", kTaxNumber),
             {f("VGNAnzeigeBE_1022", kFormer + "/Ehem_selbstaendig_Aufsteller_StNr")}},
        Case{"a bank account without IBAN",
             without(validNotification(), kBank + "/Bankverbindung/IBAN"),
             {h("VGNAnzeigeBE_1002", kBank + "/Institut")}},
        Case{"a bank account with the IBAN only",
             without(without(validNotification(), kBank + "/Institut"), kBank + "/Kto_Inhaber"),
             {h("VGNAnzeigeBE_1002", kBank + "/Institut")}},
        Case{"no bank account", withoutPrefix(validNotification(), kBank), {}},
        Case{"three sites, the second without devices",
             withoutPrefix(validNotification(), kSite) + site(1, "A", "1", "01.03.2026") +
                 site(2, "B", "", "01.03.2026") + site(3, "C", "3", "01.03.2026"),
             {f("VGNAnzeigeBE_1011", kSite + "[2]/Anzahl_Geraete")}},
        Case{"a site with nothing but its devices",
             withoutPrefix(validNotification(), kSite) + site(1, "", "2", ""),
             {f("VGNAnzeigeBE_1010", kSite + "/Name_Adresse_Aufstellort"),
              f("VGNAnzeigeBE_1012", kSite + "/Datum_Aufstellung")}},
        Case{"sites 1 and 3, the third set up tomorrow",
             withoutPrefix(validNotification(), kSite) + site(1, "A", "1", "15.03.2026") +
                 site(3, "C", "3", "16.03.2026"),
             {f("VGNAnzeigeBE_1023", kSite + "[3]/Datum_Aufstellung")}},
        Case{"born tomorrow",
             notificationWith(kAng + "/AllgAngaben/GebDat", "16.03.2026"),
             {f("VGNAnzeigeBE_1024", kAng + "/AllgAngaben/GebDat")}},
        Case{"born on the reference day",
             notificationWith(kAng + "/AllgAngaben/GebDat", "15.03.2026"),
             {}},
        Case{"both tax office fields",
             notificationWith(kAng + "/TestFA", "1197"),
             {f("VGNAnzeigeBE_1015_vopa", kAng + "/Finanzamt")}},
        Case{"neither tax office field",
             without(validNotification(), kAng + "/Finanzamt"),
             {f("VGNAnzeigeBE_1015_vopa", kAng + "/Finanzamt")}},
        Case{"the test tax office alone",
             with(without(validNotification(), kAng + "/Finanzamt"), kAng + "/TestFA", "1197"),
             {}},
        Case{"no general details of the declarant",
             withoutPrefix(validNotification(), kAng + "/AllgAngaben"),
             {f("VGNAnzeigeBE_1017", kAng + "/AllgAngaben/AnredeId")}},
        Case{"the paragraph 8 part instead of the general part",
             withoutPrefix(validNotification(), kAllg) + paragraph8Part(),
             {}}));

// Each rule's path, message and severity as filed.
TEST(NotificationVGNAnzeigeBE, EachRuleFilesItsPathAndMessage) {
  // A Finding lists the rule's path, its id, the field it is reported on, the message, and true
  // for an error or false for a hint. The rule's path can lie higher than the field: 1018 is filed
  // under the general part but points to the name of a site.
  const struct {
    Values values;
    Finding expected;
  } rows[] = {
      {withoutPrefix(validNotification(), kAllg),
       {kAng + "/VGNAnzeigeBE_1019", "VGNAnzeigeBE_1019", kAng + "/Finanzamt",
        "Bitte machen Sie Angaben zu einer der Anzeigen: \"Anzeige der erstmaligen Aufnahme der "
        "Tätigkeit als Aufstellerin / Aufsteller von Spielautomaten\" oder \"Anzeige bei "
        "Übernahme, Bestandsveränderung und endgültiger Entfernung von Spielautomaten\".",
        true}},
      {notificationWith(kAng + "/TestFA", "1197"),
       {kAng + "/VGNAnzeigeBE_1015_vopa", "VGNAnzeigeBE_1015_vopa", kAng + "/Finanzamt",
        "Bitte geben Sie das Finanzamt an.", true}},
      {notificationWith(kGround + "/Inhaber_ja", "X"),
       {kGround + "/VGNAnzeigeBE_1001", "VGNAnzeigeBE_1001", kGround + "/Aufsteller_ja",
        "Bitte geben Sie an, ob Sie die erste Aufstellung eines oder mehrerer Spielautomaten "
        "entweder als Aufstellerin / Aufsteller oder als Inhaberin / Inhaber anzeigen.",
        true}},
      {without(validNotification(), kBank + "/Bankverbindung/IBAN"),
       {kBank + "/VGNAnzeigeBE_1002", "VGNAnzeigeBE_1002", kBank + "/Institut",
        "Sie haben Angaben zur Bankverbindung gemacht. Es müssen mindestens der Kontoinhaber, die "
        "IBAN und der Name der Bank angegeben werden.",
        false}},
      {notificationWith(kFormer + "/Ehem_selbstaendig_Aufsteller_StNr", kTaxNumber),
       {kFormer + "/VGNAnzeigeBE_1022", "VGNAnzeigeBE_1022",
        kFormer + "/Ehem_selbstaendig_Aufsteller_StNr",
        "Sie haben keine selbständige Tätigkeit als Aufstellerin / Aufsteller ausgeübt, haben aber "
        "trotzdem eine Steuernummer angegeben. Bitte korrigieren Sie Ihre Angaben.",
        true}},
      {withoutPrefix(validNotification(), kSites),
       {kAllg + "/VGNAnzeigeBE_1018", "VGNAnzeigeBE_1018", kSite + "/Name_Adresse_Aufstellort",
        "Bitte machen Sie Angaben zu allen Aufstellorten der Geldgewinnspielgeräte.", true}},
      {notificationWith(kSite + "/Datum_Aufstellung", "16.03.2026"),
       {kSite + "/VGNAnzeigeBE_1023", "VGNAnzeigeBE_1023", kSite + "/Datum_Aufstellung",
        "Der Tag der ersten Aufstellung darf nicht in der Zukunft liegen.", true}},
  };
  // Each row must break just one rule of the family, because the matcher accepts a single finding
  // and nothing beside it.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected.ruleId);
    EXPECT_THAT(findingsOf(checkOnReferenceDay(row.values), kFamily),
                ::testing::ElementsAre(row.expected));
  }
}

// Values the formal check withholds, stored straight into the data context: any tax office but
// "1123" is wrong (the enumeration admits no other), and the site rules follow the context index.
TEST(NotificationVGNAnzeigeBE, RulesOnValuesTheFormalCheckWithholds) {
  using R = R_vopa_vgnanzeigebe_3;
  // The expected strings have the same form as in the cases above, but here they come from one
  // rule called by itself, so no set of ids is needed.
  const struct {
    const char* name;
    const char* office;
    std::vector<std::string> expected;
  } offices[] = {
      {"the Berlin office", "1123", {}},
      {"another office", "1124", {f("VGNAnzeigeBE_1016", kAng + "/Finanzamt")}},
  };
  for (const auto& row : offices) {
    SCOPED_TRACE(row.name);
    // A new Unchecked for each row keeps the office stored for one row from reaching the next.
    Unchecked run;
    run.store("Finanzamt", row.office);
    // The rule is passed as a pointer to a member function, which runs it alone, without the
    // formal check that would stop "1124" beforehand.
    EXPECT_EQ(run.run(&R::rkz_VGNAnzeigeBE_1016), row.expected);
  }
  // Only site 1 is stored, with devices but no name. Context 0 and context 1 both lead to that
  // site and report the missing name; context 2 means a site that does not exist, and the rule
  // stays silent.
  for (const vopa::Long context : {0, 1, 2}) {
    SCOPED_TRACE(context);
    Unchecked run;
    // The list holds one index for each of the three segments of kSite, so this creates the first
    // site of the first section.
    run.storeAt(kSite, {1, 1, 1}, "X");
    run.store("Anzahl_Geraete", "2");
    const std::vector<std::string> expected =
        context == 2
            ? std::vector<std::string>{}
            : std::vector<std::string>{f("VGNAnzeigeBE_1010", kSite + "/Name_Adresse_Aufstellort")};
    EXPECT_EQ(run.run(&R::rkz_VGNAnzeigeBE_1010, {context}), expected);
  }
}

// The notification with its paragraph 8 part is complete too, whatever kind is asked for.
TEST(NotificationVGNAnzeigeBE, TheNotificationWithItsParagraph8PartGivesNoFinding) {
  // Kind 0 runs the errors, 1 the hints and 3 both. Kind 2 is left out because it runs the
  // structural checks alone, which the other kinds run as well.
  for (const int ruleKind : {0, 1, 3}) {
    SCOPED_TRACE(ruleKind);
    // The findings are taken without the set of ids, so a report from any rule, paragraph 8 and
    // persons included, fails the test.
    EXPECT_THAT(Support::check(validNotification() + paragraph8Part(), ruleKind).findings,
                ::testing::IsEmpty());
  }
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3::testing
