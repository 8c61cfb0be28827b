// The rules on the single entries and devices of both sections through checkAll of the real
// validator: entries complete, one kind of change per device, its identification, and its days
// against the date of the previous notification.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigehh_3::testing {
namespace {

// The ids come in pairs, one rule for each section: 1010 and 1018 for the complete entry, 1017 and
// 1019 for tick with day, 1026 and 1027 for a single kind of change, 1033 and 1034 for the
// identification, 1042 and 1043 for the days. A change to one rule usually needs the same cases
// for its partner.
const std::set<std::string> kFamily = {
    "VGNAnzeigeHH_1010", "VGNAnzeigeHH_1017", "VGNAnzeigeHH_1018", "VGNAnzeigeHH_1019",
    "VGNAnzeigeHH_1026", "VGNAnzeigeHH_1027", "VGNAnzeigeHH_1033", "VGNAnzeigeHH_1034",
    "VGNAnzeigeHH_1042", "VGNAnzeigeHH_1043"};

// The id is passed in full, so the same text can serve as a filter for findingsOf elsewhere.
std::string f(const std::string& id, const std::string& field) { return "F " + id + " " + field; }

// Entry e of a section with place and holder.
Values placeAndHolder(const std::string& section, int e) {
  // These are two of the three things an entry needs; the third is at least one device. Used
  // alone, this gives the completeness finding on "Aufstellort".
  return {{entry(section, e) + "/Aufstellort", "Reeperbahn 36"},
          {entry(section, e) + "/Inhaber", "Spielhalle GmbH"}};
}
// Device d of entry e with its identification (section 1: designation and approval number,
// section 2: category and designation) and the given fields ("" values are left out).
Values identified(const std::string& section, int e, int d, const std::string& name) {
  const std::string path = device(section, e, d);
  // Anything other than kSection1 is treated as section 2, whose devices are identified by a
  // category instead of an approval number.
  if (section == kSection1) {
    return {{path + "/Bezeichnung", name}, {path + "/Zulassungsnummer", "4711"}};
  }
  return {{path + "/Kat", "1"}, {path + "/Bezeichnung", name}};
}
// Adds every pair in the order given, without looking at its value. A field is left out by not
// listing it.
Values fieldsOf(const std::string& section, int e, int d,
                std::initializer_list<std::pair<const char*, const char*>> fields) {
  Values values;
  for (const auto& [name, value] : fields)
    values.push_back({device(section, e, d) + "/" + name, value});
  return values;
}
// A device set up on the day, complete.
Values setUp(const std::string& section, int e, int d, const char* day = "01.03.2025") {
  // Tick and day belong together: without either, the rule on the kind of change would fire and
  // disturb cases about something else. The default day matters only where a previous notification
  // supplies a date to compare with.
  return identified(section, e, d, "Gerät") +
         fieldsOf(section, e, d, {{"AbfAufstellung", "X"}, {"Aufstellungstag", day}});
}
// Only the date varies, since that is what the device days are held against. The other two values
// are fixed company for it.
Values previousNotification(const std::string& section, const char* date) {
  return {{section + "/GesamtbestandAlt", "10"},
          {section + "/LfdNr", "3"},
          {section + "/DatumVom", date}};
}

// The values are only the entries and devices of the case; the test adds them to a notification
// that has none. An empty expected list means that no rule of the family may fire.
struct Case {
  const char* name;
  Values values;
  std::vector<std::string> expected;
};
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class VgnAnzeigeHhDevices : public ::testing::TestWithParam<Case> {};

TEST_P(VgnAnzeigeHhDevices, ReportsExactlyTheFamilysFindings) {
  // Starting from a notification without devices keeps the numbering in the hands of the case:
  // entry 1 and device 1 are the ones it adds itself.
  EXPECT_EQ(briefFindings(Support::check(withoutDevices() + GetParam().values), kFamily),
            GetParam().expected);
}

// The fields on which the section 1 rules report: entry completeness on the place, and both rules
// on the kind of change on the set-up tick. They are named even when the field itself is filled or
// when the fault lies in another one.
const std::string kPlace1 = entry(kSection1, 1) + "/Aufstellort";
const std::string kTick1 = device(kSection1, 1, 1) + "/AbfAufstellung";

// Each of place, holder and device is missing once, and 1010 names the place every time, even
// where the place is given. In the last case entry 1 is complete, while entry 2 has no holder and
// a tick without a day. Both findings must carry index 2 for the entry, which shows that the
// entries are judged separately.
INSTANTIATE_TEST_SUITE_P(
    Entries, VgnAnzeigeHhDevices,
    ::testing::Values(
        Case{"place, holder and two devices",
             placeAndHolder(kSection1, 1) + setUp(kSection1, 1, 1) + setUp(kSection1, 1, 2),
             {}},
        Case{"holder and one device",
             Values{{entry(kSection1, 1) + "/Inhaber", "Spielhalle GmbH"}} + setUp(kSection1, 1, 1),
             {f("VGNAnzeigeHH_1010", kPlace1)}},
        Case{"place and holder without a device",
             placeAndHolder(kSection1, 1),
             {f("VGNAnzeigeHH_1010", kPlace1)}},
        Case{"a device without place and holder",
             setUp(kSection1, 1, 1),
             {f("VGNAnzeigeHH_1010", kPlace1)}},
        Case{"faults in the second entry of section 2 only",
             placeAndHolder(kSection2, 1) + setUp(kSection2, 1, 1) +
                 Values{{entry(kSection2, 2) + "/Aufstellort", "Billstraße 80"}} +
                 identified(kSection2, 2, 1, "Dart") +
                 fieldsOf(kSection2, 2, 1, {{"AbfAufstellung", "X"}}),
             {f("VGNAnzeigeHH_1018", entry(kSection2, 2) + "/Aufstellort"),
              f("VGNAnzeigeHH_1019", device(kSection2, 2, 1) + "/AbfAufstellung")}}));

// One complete pair of tick and day satisfies 1017, so adding a removal day to a finished set-up
// gives 1026 alone. Two ticks without any day break both rules, and the findings come in the order
// 1017, 1026. In section 2 a lone set-up day beside a complete removal is already enough for 1027,
// which is reported on the set-up tick although that field is absent.
INSTANTIATE_TEST_SUITE_P(
    KindOfChange, VgnAnzeigeHhDevices,
    ::testing::Values(
        Case{"set-up tick and day", placeAndHolder(kSection1, 1) + setUp(kSection1, 1, 1), {}},
        Case{"set-up tick without day",
             placeAndHolder(kSection1, 1) + identified(kSection1, 1, 1, "Gerät") +
                 fieldsOf(kSection1, 1, 1, {{"AbfAufstellung", "X"}}),
             {f("VGNAnzeigeHH_1017", kTick1)}},
        Case{"set-up complete and a removal day",
             placeAndHolder(kSection1, 1) + setUp(kSection1, 1, 1) +
                 fieldsOf(kSection1, 1, 1, {{"Entfernungstag", "02.03.2025"}}),
             {f("VGNAnzeigeHH_1026", kTick1)}},
        Case{"both ticks without days",
             placeAndHolder(kSection1, 1) + identified(kSection1, 1, 1, "Gerät") +
                 fieldsOf(kSection1, 1, 1, {{"AbfAufstellung", "X"}, {"AbfEntfernung", "X"}}),
             {f("VGNAnzeigeHH_1017", kTick1), f("VGNAnzeigeHH_1026", kTick1)}},
        Case{"section 2: removal tick and day",
             placeAndHolder(kSection2, 1) + identified(kSection2, 1, 1, "Dart") +
                 fieldsOf(kSection2, 1, 1,
                          {{"AbfEntfernung", "X"}, {"Entfernungstag", "01.03.2025"}}),
             {}},
        Case{"section 2: a set-up day beside the removal",
             placeAndHolder(kSection2, 1) + identified(kSection2, 1, 1, "Dart") +
                 fieldsOf(kSection2, 1, 1,
                          {{"Aufstellungstag", "01.03.2025"},
                           {"AbfEntfernung", "X"},
                           {"Entfernungstag", "01.03.2025"}}),
             {f("VGNAnzeigeHH_1027", device(kSection2, 1, 1) + "/AbfAufstellung")}}));

// Each faulty device is a complete set-up from which one field is taken out, so nothing but the
// identification can be at fault. The finding sits on the designation, not on the missing field.
// In the last case the first device is complete and only the second is reported.
INSTANTIATE_TEST_SUITE_P(
    Identification, VgnAnzeigeHhDevices,
    ::testing::Values(Case{"section 1: designation without approval number",
                           placeAndHolder(kSection1, 1) +
                               without(setUp(kSection1, 1, 1),
                                       device(kSection1, 1, 1) + "/Zulassungsnummer"),
                           {f("VGNAnzeigeHH_1033", device(kSection1, 1, 1) + "/Bezeichnung")}},
                      Case{"section 2: category and designation",
                           placeAndHolder(kSection2, 1) + setUp(kSection2, 1, 1),
                           {}},
                      Case{"section 2: designation without category, second device",
                           placeAndHolder(kSection2, 1) + setUp(kSection2, 1, 1) +
                               without(setUp(kSection2, 1, 2), device(kSection2, 1, 2) + "/Kat"),
                           {f("VGNAnzeigeHH_1034", device(kSection2, 1, 2) + "/Bezeichnung")}}));

// The comparison is strict: a previous notification on 01.03.2025 and a set-up on the same day
// pass, while one dated 02.03.2025 is later than the set-up and gives a finding. Removal days are
// treated alike. Without a previous notification there is nothing to compare, so even a set-up in
// 2000 passes. In the last case two devices of 05.03.2025 lie after the date and only the third,
// of 01.03.2025, is reported.
INSTANTIATE_TEST_SUITE_P(
    Days, VgnAnzeigeHhDevices,
    ::testing::Values(Case{"previous notification on the set-up day",
                           previousNotification(kSection1, "01.03.2025") +
                               placeAndHolder(kSection1, 1) + setUp(kSection1, 1, 1, "01.03.2025"),
                           {}},
                      Case{"previous notification a day after the set-up",
                           previousNotification(kSection1, "02.03.2025") +
                               placeAndHolder(kSection1, 1) + setUp(kSection1, 1, 1, "01.03.2025"),
                           {f("VGNAnzeigeHH_1042", device(kSection1, 1, 1) + "/Bezeichnung")}},
                      Case{"a removal day before the previous notification",
                           previousNotification(kSection1, "02.03.2025") +
                               placeAndHolder(kSection1, 1) + identified(kSection1, 1, 1, "Gerät") +
                               fieldsOf(kSection1, 1, 1,
                                        {{"AbfEntfernung", "X"}, {"Entfernungstag", "01.03.2025"}}),
                           {f("VGNAnzeigeHH_1042", device(kSection1, 1, 1) + "/Bezeichnung")}},
                      Case{"no previous notification",
                           placeAndHolder(kSection1, 1) + setUp(kSection1, 1, 1, "01.03.2000"),
                           {}},
                      Case{"section 2, the third device late",
                           previousNotification(kSection2, "02.03.2025") +
                               placeAndHolder(kSection2, 1) + setUp(kSection2, 1, 1, "05.03.2025") +
                               setUp(kSection2, 1, 2, "05.03.2025") +
                               setUp(kSection2, 1, 3, "01.03.2025"),
                           {f("VGNAnzeigeHH_1043", device(kSection2, 1, 3) + "/Bezeichnung")}}));

// The date rule names the reported device by its designation, taken at the entry and the
// device of the finding: a device of a later entry is not named after the first entry's.
TEST(VgnAnzeigeHhDevices, TheDateFindingNamesTheReportedDevice) {
  // Ends at the opening quote; the designation of the reported device and the closing "'." are
  // appended in the expectation.
  const std::string text =
      "Das Datum der vorangegangenen Anzeige liegt nach dem Aufstellungs- oder Entfernungstag des "
      "Gerätes '";
  // The positions are chosen so that entry and device differ from 1 separately and together.
  // Reading the name at a fixed first entry or first device would fail in at least one row.
  const struct {
    std::string section;
    std::string id;
    std::string path;
    int entry;
    int device;
  } rows[] = {
      {kSection1, "VGNAnzeigeHH_1042", "/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1042", 1, 2},
      {kSection2, "VGNAnzeigeHH_1043", "/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1043", 1, 2},
      {kSection1, "VGNAnzeigeHH_1042", "/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1042", 2, 1},
      {kSection2, "VGNAnzeigeHH_1043", "/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1043", 3, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id + " entry " + std::to_string(row.entry) + " device " +
                 std::to_string(row.device));
    // The date lies between the two set-up days used below: devices of 05.03.2025 are fine, the
    // one of 01.03.2025 is too early.
    Values values = withoutDevices() + previousNotification(row.section, "02.03.2025");
    for (int e = 1; e <= row.entry; ++e) {
      values = values + placeAndHolder(row.section, e);
      // Puts a harmless device 1 into every earlier entry, and into the reported entry only if the
      // late device is not itself number 1. For entry 3, device 2, the entries 1 to 3 each get a
      // device 1. For entry 2, device 1, only entry 1 does, otherwise the same device would be
      // given twice.
      if (e < row.entry || row.device > 1) {
        values = values + setUp(row.section, e, 1, "05.03.2025");
      }
    }
    const std::string late = device(row.section, row.entry, row.device) + "/Bezeichnung";
    // The late device gets a designation of its own. All others keep "Gerät", so a lookup at the
    // wrong position would put that name into the message.
    values = with(values + setUp(row.section, row.entry, row.device, "01.03.2025"), late,
                  "Merkur Disc");
    EXPECT_THAT(findingsOf(Support::check(values), row.id),
                ::testing::ElementsAre(
                    Finding{row.section + row.path, row.id, late, text + "Merkur Disc'.", true}));
  }
}

// Compares rule path and message as well. The entry rule has its path below AngabenSpielgeraet,
// the device rules one level deeper below Geraet, matching the level at which each is evaluated.
TEST(VgnAnzeigeHhDevices, FindingsCarryTheirPathAndText) {
  // Each row starts from data that would be complete and leaves out or adds just what its rule
  // needs.
  const struct {
    Values values;
    Finding expected;
  } rows[] = {
      {placeAndHolder(kSection1, 1),
       {kSection1 + "/AngabenSpielgeraet/VGNAnzeigeHH_1010", "VGNAnzeigeHH_1010", kPlace1,
        "Die Angaben zum Spielgerät müssen vollständig sein, bitte ergänzen Sie die übrigen "
        "fehlenden Felder.",
        true}},
      {placeAndHolder(kSection2, 1) + identified(kSection2, 1, 1, "Dart"),
       {kSection2 + "/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1019", "VGNAnzeigeHH_1019",
        device(kSection2, 1, 1) + "/AbfAufstellung",
        "Bitte geben Sie an, ob es sich um eine erste Aufstellung / Übernahme / Umrüstung oder um "
        "eine endgültige Entfernung / Übergabe / Umrüstung handelt. Es müssen sowohl das "
        "Ankreuzfeld als auch das dazugehörige Datum angegeben werden.",
        true}},
      {placeAndHolder(kSection1, 1) + setUp(kSection1, 1, 1) +
           fieldsOf(kSection1, 1, 1, {{"AbfEntfernung", "X"}}),
       {kSection1 + "/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1026", "VGNAnzeigeHH_1026", kTick1,
        "Angaben zur ersten Aufstellung / Übernahme / Umrüstung und zur endgültigen Entfernung / "
        "Übergabe / Umrüstung schließen sich aus.",
        true}},
      {placeAndHolder(kSection1, 1) +
           without(setUp(kSection1, 1, 1), device(kSection1, 1, 1) + "/Zulassungsnummer"),
       {kSection1 + "/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1033", "VGNAnzeigeHH_1033",
        device(kSection1, 1, 1) + "/Bezeichnung",
        "Bitte geben Sie die Bezeichnung und die Zulassungsnummer des Gerätes an.", true}},
      {placeAndHolder(kSection2, 1) +
           without(setUp(kSection2, 1, 1), device(kSection2, 1, 1) + "/Kat"),
       {kSection2 + "/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1034", "VGNAnzeigeHH_1034",
        device(kSection2, 1, 1) + "/Bezeichnung",
        "Bitte geben Sie die Kategorie und die Bezeichnung des Gerätes an.", true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected.ruleId);
    // Narrowed to the id of the row, unlike the case tests, which look at the whole family.
    // ElementsAre with one element also demands that the rule fires once only.
    EXPECT_THAT(findingsOf(Support::check(withoutDevices() + row.values), row.expected.ruleId),
                ::testing::ElementsAre(row.expected));
  }
}

// A device rule asked for another context occurrence than the document's or the first does
// nothing; the document level's {0} lets every entry be visited.
class OneRuleAt final : public kalvorrules_54_0::IValidatorIntern {
 public:
  explicit OneRuleAt(vopa::generated::ContextIndex index) : index_(std::move(index)) {}
  // Left empty so that the single rule below is the only source of findings.
  void runVkRegeln(vopa::generated::Controller&) const override {}
  void runRegeln(vopa::generated::Controller& controller,
                 const kalvorrules_54_0::ValidationParameters&) const override {
    // Calls the rule directly with the stored index, in place of the index a full rule run would
    // pass.
    rules_.rkz_VGNAnzeigeHH_1017(controller, index_);
  }

 private:
  // Built over the shared metadata singleton, the same one whose validation metadata the test
  // hands to the run.
  R_vopa_vgnanzeigehh_3 rules_{Meta_vopa_vgnanzeigehh_3::instance()};
  vopa::generated::ContextIndex index_;
};

TEST(VgnAnzeigeHhDevices, AContextIndexOutsideTheBoundsVisitsNothing) {
  // Two devices break rule 1017: device 1 of entry 1 has a tick without a day, and device 4 of
  // entry 2 has neither tick nor day. The second is numbered 4 with no devices 1 to 3 before it,
  // so the visit must not stop at a gap.
  const Values values = withoutDevices() + placeAndHolder(kSection1, 1) +
                        identified(kSection1, 1, 1, "Gerät") +
                        fieldsOf(kSection1, 1, 1, {{"AbfAufstellung", "X"}}) +
                        placeAndHolder(kSection1, 2) + identified(kSection1, 2, 4, "Gerät");
  const auto& metadata = *Meta_vopa_vgnanzeigehh_3::instance()->getMetaDataValidierung();
  const std::vector<std::string> both = {
      f("VGNAnzeigeHH_1017", kTick1),
      f("VGNAnzeigeHH_1017", device(kSection1, 2, 4) + "/AbfAufstellung")};
  // The index refers to the section's context, not to the entry. With {0} and {1} both entries are
  // visited and both devices reported. With {2} the result is empty, although an entry 2 exists.
  const struct {
    vopa::generated::ContextIndex index;
    std::vector<std::string> expected;
  } rows[] = {{{0}, both}, {{1}, both}, {{2}, {}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.index[0]);
    // Runs the small rule set in place of the dataset's full one, so the index reaches the rule
    // unchanged.
    EXPECT_EQ(briefFindings(checkRuleSet(OneRuleAt(row.index), metadata, values), kFamily),
              row.expected);
  }
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3::testing
