// The grounds, sites and devices of the notification under paragraph 8, through checkAll of the
// real validator on a fixed reference day (15 March 2026).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigebe_3::testing {
namespace {

// Handed to briefFindings and findingsOf with each run, so the expected lists speak of these ids
// alone. The numbering has gaps: 1102, 1108 and 1110 are not in the set.
const std::set<std::string> kFamily = {
    "VGNAnzeigePara8BE_1101", "VGNAnzeigePara8BE_1103", "VGNAnzeigePara8BE_1104",
    "VGNAnzeigePara8BE_1105", "VGNAnzeigePara8BE_1106", "VGNAnzeigePara8BE_1107",
    "VGNAnzeigePara8BE_1109", "VGNAnzeigePara8BE_1111", "VGNAnzeigePara8BE_1112",
    "VGNAnzeigePara8BE_1113", "VGNAnzeigePara8BE_1114", "VGNAnzeigePara8BE_1115",
    "VGNAnzeigePara8BE_1116", "VGNAnzeigePara8BE_1117", "VGNAnzeigePara8BE_1118"};

// Each path after this one extends a constant defined above it. Constants at namespace scope are
// initialised from top to bottom, so the order must stay.
const std::string kP8 = "/VGNAnzeigeParag8BE";
const std::string kGround = kP8 + "/Grund_der_Anzeige";
const std::string kFirstGround = kGround + "/Abschnitt_Aufsteller/Aufsteller_Uebernahme_ja";
const std::string kSites = kP8 + "/Bezeichnung_Aufstellorte";
const std::string kSite = kSites + "/AngabeAufstellort";

// Compares plain text, not path steps: a prefix ending in AngabeAufstellort also drops
// AngabeAufstellort[2]/GKategorie, and would drop a sibling with a longer name too. The remaining
// values keep their order.
Values withoutPrefix(const Values& values, const std::string& prefix) {
  Values result;
  for (const Value& v : values) {
    if (!v.path.starts_with(prefix)) result.push_back(v);
  }
  return result;
}

// The notification with both parts and its one site replaced by the given fields of sites.
Values sites(const Values& fields) {
  // The example's own site has to go first, or its fields would mix with those of the case. The
  // grounds stay, so 1101 keeps quiet in the site cases.
  Values values = withoutPrefix(validNotification() + paragraph8Part(), kSite);
  // The path is joined on without a separator, so it must begin with a slash for site 1 or with an
  // index for a later site: "[3]/Aufstellort" becomes ".../AngabeAufstellort[3]/Aufstellort".
  for (const Value& v : fields) values.push_back({kSite + v.path, v.value});
  return values;
}

// A complete site of category "1" at occurrence n, with the extra fields.
Values site(int n, const Values& extra = {}) {
  // Site 1 gets no index, the same spelling that the expected paths use.
  const std::string at = n == 1 ? "" : "[" + std::to_string(n) + "]";
  Values values = {{at + "/GKategorie", "1"},
                   {at + "/Aufstellort", "Café Leo"},
                   {at + "/Geraetebezeichnung", "Merkur Triple"},
                   {at + "/Zulassungsnummer_aktuell", "PTB 4711"}};
  // Extras are appended, not merged: one that names any of the four fields above would put its
  // path in the list twice.
  for (const Value& v : extra) values.push_back({at + v.path, v.value});
  return values;
}

// Takes the id without its common prefix: f("1101", kFirstGround) gives "F VGNAnzeigePara8BE_1101
// " followed by the path, the short form that briefFindings returns.
std::string f(const std::string& id, const std::string& field) {
  return "F VGNAnzeigePara8BE_" + id + " " + field;
}
// Expected paths are compared as text, so the first site must appear without "[1]": at(1,
// "GKategorie") ends in "AngabeAufstellort/GKategorie", at(3, "GKategorie") in
// "AngabeAufstellort[3]/GKategorie".
std::string at(int n, const std::string& field) {
  return kSite + (n == 1 ? "" : "[" + std::to_string(n) + "]") + "/" + field;
}

// An empty expected list is an expectation too: the family must stay silent. Where a case expects
// several findings, their order counts, because the vectors are compared element by element.
struct Case {
  std::string name;
  Values values;
  std::vector<std::string> expected;
};
// GoogleTest finds this overload through the namespace of Case, so it must stay beside the type.
// Without it a failure would print the raw bytes of the object instead of the name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Only binds the parameter type; its name ties the TEST_P body to the instantiation below.
class DevicesVGNAnzeigeBE : public ::testing::TestWithParam<Case> {};

TEST_P(DevicesVGNAnzeigeBE, ReportsExactlyTheFamilysFindings) {
  // The fixed day keeps the date cases stable: 15.03.2026 passes and 16.03.2026 counts as the
  // future, whenever the test runs. Comparing whole lists makes a surplus finding fail as well as
  // a missing one.
  EXPECT_EQ(briefFindings(checkOnReferenceDay(GetParam().values), kFamily), GetParam().expected);
}

// Gives a site exactly one day, before the reference day, so that 1113 (both days), 1114 (neither
// day) and 1116 (set up in the future) add nothing to a case about something else.
const Values kSetUp = {{"/Tag_Aufstellung", "01.03.2026"}};

// The cases also pin down which rules stand back. Handing over and re-letting at once gives 1111
// and 1112, but with an old approval number the same entries give 1115 alone, and the missing day
// is not reported either. Sites 2 and 3 without site 1 bring no complaint about the gap, while a
// missing block gives 1107, filed on the first ground.
INSTANTIATE_TEST_SUITE_P(
    Cases, DevicesVGNAnzeigeBE,
    ::testing::Values(
        Case{"complete notification", validNotification() + paragraph8Part(), {}},
        Case{"no paragraph 8 part", validNotification(), {}},
        Case{"no ground",
             without(validNotification() + paragraph8Part(), kFirstGround),
             {f("1101", kFirstGround)}},
        Case{"a ground in each section",
             with(validNotification() + paragraph8Part(),
                  kGround + "/Abschnitt_Inhaber/Inhaber_Entfernung_ja", "X"),
             {f("1109", kFirstGround)}},
        // The site rules still visit site 1 and find nothing there.
        Case{"no sites block",
             withoutPrefix(validNotification() + paragraph8Part(), kSites),
             {f("1107", kFirstGround)}},
        Case{"a site with the owner's name only",
             sites({{"/Name_Inhaber_Raeume", "Leo GmbH"}}),
             {f("1103", at(1, "GKategorie")), f("1104", at(1, "Aufstellort")),
              f("1105", at(1, "Geraetebezeichnung")), f("1106", at(1, "Zulassungsnummer_aktuell")),
              f("1114", at(1, "Tag_Aufstellung"))}},
        Case{"handed over and re-let at once",
             sites(site(1, Values{{"/Uebergabe_ja", "X"}, {"/Weitervermietung_ja", "X"}} + kSetUp)),
             {f("1111", at(1, "Uebergabe_ja")), f("1112", at(1, "Anschrift_Uebernehmender"))}},
        Case{"handed over with the taker's address",
             sites(site(1, Values{{"/Uebergabe_ja", "X"},
                                  {"/Anschrift_Uebernehmender", "Bar Nettelbeck"}} +
                               kSetUp)),
             {}},
        Case{"re-let without the taker's address",
             sites(site(1, Values{{"/Weitervermietung_ja", "X"}} + kSetUp)),
             {f("1112", at(1, "Anschrift_Uebernehmender"))}},
        // A conversion to a new approval number carries none of the other entries.
        Case{"handed over and re-let with the old approval number",
             sites(site(1, Values{{"/Zulassungsnummer_alt", "PTB 0815"},
                                  {"/Uebergabe_ja", "X"},
                                  {"/Weitervermietung_ja", "X"}})),
             {f("1115", at(1, "Zulassungsnummer_alt"))}},
        Case{"set up and removed",
             sites(site(1, Values{{"/Tag_Entfernung", "02.03.2026"}} + kSetUp)),
             {f("1113", at(1, "Tag_Aufstellung"))}},
        Case{"neither day", sites(site(1)), {f("1114", at(1, "Tag_Aufstellung"))}},
        Case{"the old approval number alone",
             sites(site(1, {{"/Zulassungsnummer_alt", "PTB 0815"}})),
             {}},
        Case{"set up on the reference day",
             sites(site(1, {{"/Tag_Aufstellung", "15.03.2026"}})),
             {}},
        Case{"set up tomorrow",
             sites(site(1, {{"/Tag_Aufstellung", "16.03.2026"}})),
             {f("1116", at(1, "Tag_Aufstellung"))}},
        Case{"removed tomorrow",
             sites(site(1, {{"/Tag_Entfernung", "16.03.2026"}})),
             {f("1118", at(1, "Tag_Entfernung"))}},
        Case{"the same approval number twice",
             sites(site(1, {{"/Zulassungsnummer_alt", "PTB 4711"}})),
             {f("1117", at(1, "Zulassungsnummer_aktuell"))}},
        Case{"approval numbers differing in case",
             sites(site(1, {{"/Zulassungsnummer_alt", "ptb 4711"}})),
             {}},
        Case{"sites 1 and 3, the third without device",
             sites(site(1, kSetUp) + without(site(3, kSetUp), "[3]/Geraetebezeichnung")),
             {f("1105", at(3, "Geraetebezeichnung"))}},
        Case{"sites 2 and 3 without site 1",
             sites(site(2, kSetUp) + site(3)),
             {f("1114", at(3, "Tag_Aufstellung"))}}));

// Paths and messages as filed; the conversion rule fills its six placeholders with the paths of
// the reported site's fields.
TEST(DevicesVGNAnzeigeBE, EachRuleFilesItsPathAndMessage) {
  // The message spells paths differently from the findings: below "/Nutzdaten", with an index on
  // every step, even [1], and between dollar signs. The [2] has to match the site that breaks the
  // rule in the third row.
  const std::string place =
      "$/Nutzdaten/VGNAnzeigeParag8BE[1]/Bezeichnung_Aufstellorte[1]/"
      "AngabeAufstellort[2]/";
  // The rule path names the container without an index even when the second site is reported; only
  // the field path carries the [2].
  const struct {
    Values values;
    Finding expected;
  } rows[] = {
      {without(validNotification() + paragraph8Part(), kFirstGround),
       {kGround + "/VGNAnzeigePara8BE_1101", "VGNAnzeigePara8BE_1101", kFirstGround,
        "Bitte geben Sie als Aufstellerin / Aufsteller oder als Inhaberin / Inhaber mindestens "
        "einen Grund der Anzeige an.",
        true}},
      {withoutPrefix(validNotification() + paragraph8Part(), kSites),
       {kP8 + "/VGNAnzeigePara8BE_1107", "VGNAnzeigePara8BE_1107", kFirstGround,
        "Bitte machen Sie mindestens eine Eingabe bei den Angaben zu den Aufstellorten sowie den "
        "Spielautomaten.",
        true}},
      {sites(site(1, kSetUp) +
             site(2, {{"/Zulassungsnummer_alt", "PTB 0815"}, {"/Tag_Entfernung", "01.03.2026"}})),
       {kSite + "/VGNAnzeigePara8BE_1115", "VGNAnzeigePara8BE_1115", at(2, "Zulassungsnummer_alt"),
        "Sie haben die alte Zulassungsnummer angegeben. Im Falle der Umrüstung mit neuer "
        "Zulassungsnummer sind keine Eingaben zu folgenden Feldern zu machen: '" +
            place + "Tag_Aufstellung[1]$', '" + place + "Tag_Entfernung[1]$', '" + place +
            "Uebergabe_ja[1]$', '" + place + "Weitervermietung_ja[1]$', '" + place +
            "Anschrift_Uebernehmender[1]$' und '" + place + "StNr_Uebernehmender[1]$'.",
        true}},
      {sites(site(1, {{"/Zulassungsnummer_alt", "PTB 4711"}})),
       {kSite + "/VGNAnzeigePara8BE_1117", "VGNAnzeigePara8BE_1117",
        at(1, "Zulassungsnummer_aktuell"),
        "Die aktuelle Zulassungsnummer ist identisch mit der alten Zulassungsnummer. Bitte "
        "korrigieren Sie ihre Angaben.",
        true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected.ruleId);
    // ElementsAre with a single element demands exactly one family finding, so each row may break
    // one rule only. In the third row site 1 is complete and merely moves the faulty site to
    // occurrence 2.
    EXPECT_THAT(findingsOf(checkOnReferenceDay(row.values), kFamily),
                ::testing::ElementsAre(row.expected));
  }
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3::testing
