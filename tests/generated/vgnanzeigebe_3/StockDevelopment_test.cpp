// The stock development of the notification under paragraph 8 and its categories against those
// of the sites, through checkAll of the real validator on a fixed reference day (15 March 2026).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigebe_3::testing {
namespace {

// The rule ids to which briefFindings and findingsOf are narrowed in both tests. The comparisons
// are exact within this set, so an unexpected finding of one of these ten rules fails a test,
// while a rule id not listed here is not compared at all.
const std::set<std::string> kFamily = {"VGNAnzeigePara8BE_1120", "VGNAnzeigePara8BE_1121",
                                       "VGNAnzeigePara8BE_1122", "VGNAnzeigePara8BE_1123",
                                       "VGNAnzeigePara8BE_1124", "VGNAnzeigePara8BE_1125",
                                       "VGNAnzeigePara8BE_1126", "VGNAnzeigePara8BE_1127",
                                       "VGNAnzeigePara8BE_1128", "VGNAnzeigePara8BE_1301"};

// kSite and kStock are built from kP8, and kSite1 further down from kSite. Constants at namespace
// scope are initialised in the order they are written, so each must stay below the ones it uses.
const std::string kP8 = "/VGNAnzeigeParag8BE";
const std::string kSite = kP8 + "/Bezeichnung_Aufstellorte/AngabeAufstellort";
const std::string kStock = kP8 + "/Geraetebestandsentwicklung";

// The first occurrence keeps the bare path and later ones get their number: n = 1 leaves
// ".../Geraetebestandsentwicklung", n = 2 gives ".../Geraetebestandsentwicklung[2]". Findings
// report their fields in the same form, so the expected strings must be built through this
// function too.
std::string occurrence(const std::string& path, int n) {
  return n == 1 ? path : path + "[" + std::to_string(n) + "]";
}

// Entry n of the stock development with the fields given, empty ones left out: category,
// previous stock, its date, additions, removals, stock now.
Values entry(int n, const std::string& category, const std::string& previous,
             const std::string& date, const std::string& additions, const std::string& removals,
             const std::string& total) {
  // The slash is part of the prefix, so the bare element names below can be appended directly.
  const std::string at = occurrence(kStock, n) + "/";
  Values values;
  // The table points at the parameters instead of copying them; the pointers are used only within
  // this call, while the arguments are still alive.
  const std::pair<const char*, const std::string*> fields[] = {
      {"Geraetekategorie", &category}, {"Anzeige_Gesamtbestand", &previous},
      {"Anzeige_vom", &date},          {"Zugaenge", &additions},
      {"Abgaenge", &removals},         {"Gesamtbestand", &total}};
  for (const auto& [name, value] : fields) {
    // An empty argument means that the field is absent from the data, which differs from a field
    // present with an empty text. Additions of "0" are therefore passed on as a real value.
    if (!value->empty()) values.push_back({at + name, *value});
  }
  return values;
}

// Site n of the given category, complete.
Values site(int n, const std::string& category) {
  // The number goes into the path and into the approval number, so site(2, ...) carries "PTB 2"
  // and no two sites share one.
  const std::string at = occurrence(kSite, n) + "/";
  Values values = {{at + "Aufstellort", "Café Leo"},
                   {at + "Geraetebezeichnung", "Merkur Triple"},
                   {at + "Zulassungsnummer_aktuell", "PTB " + std::to_string(n)},
                   {at + "Tag_Aufstellung", "01.03.2026"}};
  // With an empty category the site keeps its other four fields but has no GKategorie, which is
  // how a case gets a site that the category comparison has to pass over.
  if (!category.empty()) values.push_back({at + "GKategorie", category});
  return values;
}

// Both parts with the ground of the paragraph 8 part, the sites and the entries given.
Values notification(const Values& sites, const Values& entries) {
  // The base holds no field of the paragraph 8 part. The ground added next belongs to every case,
  // so a case states only its sites and stock entries.
  Values values = validNotification();
  values.push_back({kP8 + "/Grund_der_Anzeige/Abschnitt_Aufsteller/Aufsteller_Uebernahme_ja", "X"});
  return values + sites + entries;
}

// The brief form of an error. f("1301", at(1, "Gesamtbestand")) gives "F VGNAnzeigePara8BE_1301
// /VGNAnzeigeParag8BE/Geraetebestandsentwicklung/Gesamtbestand".
std::string f(const std::string& id, const std::string& field) {
  return "F VGNAnzeigePara8BE_" + id + " " + field;
}
std::string at(int n, const std::string& field) { return occurrence(kStock, n) + "/" + field; }

// An empty expected list demands that the family stays silent. The order of several strings would
// count, since the vectors are compared element by element.
struct Case {
  std::string name;
  Values values;
  std::vector<std::string> expected;
};
// GoogleTest finds this overload by argument-dependent lookup and shows the case name for the
// parameter instead of its contents.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class StockDevelopmentVGNAnzeigeBE : public ::testing::TestWithParam<Case> {};

TEST_P(StockDevelopmentVGNAnzeigeBE, ReportsExactlyTheFamilysFindings) {
  // The run is tied to the fixed day because two cases sit on the border of "today": 15.03.2026 is
  // accepted as date of the previous notification, 16.03.2026 is not. With the real clock their
  // result would change over time.
  EXPECT_EQ(briefFindings(checkOnReferenceDay(GetParam().values), kFamily), GetParam().expected);
}

const Values kSite1 = site(1, "1");

// A negative result takes precedence: 5 - 7 = -2 differs from the total 1, yet only 1126 is
// expected, not 1301. A previous stock of 2 without movements is a finding even though the total
// is also 2, whereas additions of "0" count as a movement and satisfy the rule. Where no entry
// exists, 1122 still names the category field of entry 1. Site 100 is added without sites 2 to 99,
// so a gap in the numbering must not end the search for a category.
INSTANTIATE_TEST_SUITE_P(
    Cases, StockDevelopmentVGNAnzeigeBE,
    ::testing::Values(
        Case{"complete", notification(kSite1, entry(1, "1", "2", "01.03.2026", "1", "", "3")), {}},
        Case{"5 + 3 is not 10",
             notification(kSite1, entry(1, "1", "5", "01.03.2026", "3", "", "10")),
             {f("1301", at(1, "Gesamtbestand"))}},
        Case{
            "5 + 3 is 8", notification(kSite1, entry(1, "1", "5", "01.03.2026", "3", "", "8")), {}},
        Case{"no movements leave the total untested",
             notification(kSite1, entry(1, "1", "", "", "", "", "10")),
             {}},
        Case{"5 - 7 is negative",
             notification(kSite1, entry(1, "1", "5", "01.03.2026", "", "7", "1")),
             {f("1126", at(1, "Anzeige_Gesamtbestand"))}},
        Case{"a previous stock without its date",
             notification(kSite1, entry(1, "1", "2", "", "1", "", "3")),
             {f("1123", at(1, "Anzeige_Gesamtbestand"))}},
        Case{"a previous stock without movements",
             notification(kSite1, entry(1, "1", "2", "01.03.2026", "", "", "2")),
             {f("1124", at(1, "Zugaenge"))}},
        Case{"additions of 0",
             notification(kSite1, entry(1, "1", "2", "01.03.2026", "0", "", "2")),
             {}},
        Case{"no total",
             notification(kSite1, entry(1, "1", "", "", "1", "", "")),
             {f("1125", at(1, "Gesamtbestand"))}},
        // No term of the category rule holds for an entry without category.
        Case{"an entry without category",
             notification(kSite1,
                          entry(1, "1", "", "", "1", "", "1") + entry(2, "", "", "", "1", "", "1")),
             {f("1120", at(2, "Geraetekategorie"))}},
        Case{"the previous notification dated tomorrow",
             notification(kSite1, entry(1, "1", "2", "16.03.2026", "1", "", "3")),
             {f("1128", at(1, "Anzeige_vom"))}},
        Case{"the previous notification dated on the reference day",
             notification(kSite1, entry(1, "1", "2", "15.03.2026", "1", "", "3")),
             {}},
        Case{"a category no site carries",
             notification(kSite1, entry(1, "1", "", "", "1", "", "1") +
                                      entry(2, "3", "", "", "1", "", "1")),
             {f("1121", at(2, "Geraetekategorie"))}},
        Case{"the category at the hundredth site",
             notification(kSite1 + site(100, "3"), entry(1, "1", "", "", "1", "", "1") +
                                                       entry(2, "3", "", "", "1", "", "1")),
             {}},
        // Several categories without entry give one finding, at the single visit.
        Case{
            "sites of categories without entries",
            notification(kSite1 + site(2, "2") + site(3, "5"), entry(1, "1", "", "", "1", "", "1")),
            {f("1122", at(1, "Geraetekategorie"))}},
        Case{"a site without category takes no part",
             notification(kSite1 + site(2, ""), entry(1, "1", "", "", "1", "", "1")),
             {}},
        Case{"no entry at all",
             notification(site(1, "4"), {}),
             {f("1122", at(1, "Geraetekategorie"))}},
        Case{"one category twice",
             notification(site(1, "4"), entry(1, "4", "", "", "1", "", "1") +
                                            entry(2, "4", "", "", "1", "", "1")),
             {f("1127", at(1, "Geraetekategorie"))}}));

// Here the whole finding is compared, including rule path and message. The rules 1301, 1123 and
// 1121 have their path below the stock entry, while 1122 and 1127 sit directly below the paragraph
// 8 part, because they judge all entries together.
TEST(StockDevelopmentVGNAnzeigeBE, EachRuleFilesItsPathAndMessage) {
  // Places inside a message spell out every index, even [1], unlike the reported field. The rows
  // that need an index other than the first put the fault in entry 2.
  const std::string place = "$/Nutzdaten/VGNAnzeigeParag8BE[1]/Geraetebestandsentwicklung[2]/";
  // Each row must break one rule only. In the 1123 row, site 2 carries category "2" so that entry
  // 2 does not also raise 1121, and its category differs from that of entry 1 so that 1127 stays
  // silent.
  const struct {
    Values values;
    Finding expected;
  } rows[] = {
      {notification(kSite1, entry(1, "1", "5", "01.03.2026", "3", "", "10")),
       {kStock + "/VGNAnzeigePara8BE_1301", "VGNAnzeigePara8BE_1301", at(1, "Gesamtbestand"),
        "Der Gesamtbestand nach aktueller Anzeige ist nicht korrekt. Er ermittelt sich wie folgt: "
        "Gesamtbestand gemäß vorangegangener Anzeige + Zugänge - Abgänge.",
        true}},
      {notification(kSite1 + site(2, "2"), entry(1, "1", "", "", "1", "", "1") +
                                               entry(2, "2", "", "01.03.2026", "1", "", "1")),
       {kStock + "/VGNAnzeigePara8BE_1123", "VGNAnzeigePara8BE_1123",
        at(2, "Anzeige_Gesamtbestand"),
        "Die Felder '" + place + "Anzeige_Gesamtbestand[1]$' und '" + place +
            "Anzeige_vom[1]$' sind gemeinsam anzugeben.",
        true}},
      {notification(kSite1,
                    entry(1, "1", "", "", "1", "", "1") + entry(2, "3", "", "", "1", "", "1")),
       {kStock + "/VGNAnzeigePara8BE_1121", "VGNAnzeigePara8BE_1121", at(2, "Geraetekategorie"),
        "Bitte prüfen Sie die ausgewählte Gerätekategorie. Unter \"Angaben zu den Aufstellorten "
        "sowie den Spielautomaten\" wurde diese Gerätekategorie nicht erklärt.",
        true}},
      {notification(site(1, "4"), {}),
       {kP8 + "/VGNAnzeigePara8BE_1122", "VGNAnzeigePara8BE_1122", at(1, "Geraetekategorie"),
        "Für eine oder mehrere erklärte Gerätekategorie(n) wurden keine Angaben zur "
        "Gerätebestandsentwicklung gemacht. Bitte überprüfen Sie Ihre Angaben.",
        true}},
      {notification(site(1, "4"),
                    entry(1, "4", "", "", "1", "", "1") + entry(2, "4", "", "", "1", "", "1")),
       {kP8 + "/VGNAnzeigePara8BE_1127", "VGNAnzeigePara8BE_1127", at(1, "Geraetekategorie"),
        "Eine oder mehrere Gerätekategorien wurden mehrfach angegeben. Bitte überprüfen Sie Ihre "
        "Angaben.",
        true}},
  };
  for (const auto& row : rows) {
    // The rows have no names, so the rule id tells which one failed.
    SCOPED_TRACE(row.expected.ruleId);
    EXPECT_THAT(findingsOf(checkOnReferenceDay(row.values), kFamily),
                ::testing::ElementsAre(row.expected));
  }
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3::testing
