// The shared attachment rules in this dataset, through checkAll of the real validator: the
// file-type rule under this dataset's path, the attachments among the notification's other
// repeated containers, and the document-level reply rule without attachments.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigebe_3::testing {
namespace {

const std::set<std::string> kFamily = {
    "Anhaenge_1",  "Anhaenge_2",  "Anhaenge_3",  "Anhaenge_9",     "Anhaenge_10", "Anhaenge_11",
    "Anhaenge_15", "Anhaenge_16", "Anhaenge_21", "mandatoryField", "uniqueIndex"};

const Values kReply = {{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"}};

// Attachment n with those of its fields that are not empty.
Values attachment(int n, const std::string& name, const std::string& type,
                  const std::string& size) {
  const std::string path = "/Anhaenge/Anhaenge/Anhang[" + std::to_string(n) + "]/";
  Values values;
  if (!name.empty()) values.push_back({path + "Dateibezeichnung", name});
  if (!type.empty()) values.push_back({path + "Dateityp", type});
  values.push_back({path + "Dateiinhalt", "QUJD"});
  if (!size.empty()) values.push_back({path + "Dateigroesse", size});
  return values;
}

std::string at(int n, const std::string& field) {
  return "/Anhaenge/Anhaenge/Anhang" + (n == 1 ? std::string() : "[" + std::to_string(n) + "]") +
         "/" + field;
}

// The general part with that many site entries.
Values withSites(int count) {
  Values values = validNotification();
  for (int n = 2; n <= count; ++n) {
    const std::string site =
        "/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte[" + std::to_string(n) + "]/";
    values.push_back({site + "Name_Adresse_Aufstellort", "Ort " + std::to_string(n)});
    values.push_back({site + "Anzahl_Geraete", "1"});
    values.push_back({site + "Datum_Aufstellung", "01.03.2025"});
  }
  return values;
}

struct Case {
  const char* name;
  Values values;
  std::vector<std::string> expected;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class AttachmentsVGNAnzeigeBE : public ::testing::TestWithParam<Case> {};

TEST_P(AttachmentsVGNAnzeigeBE, ReportsExactlyTheFamilysFindings) {
  EXPECT_EQ(briefFindings(Support::check(GetParam().values), kFamily), GetParam().expected);
}

const std::string kNotice = "H Anhaenge_9 " + at(1, "Dateibezeichnung");

INSTANTIATE_TEST_SUITE_P(
    Cases, AttachmentsVGNAnzeigeBE,
    ::testing::Values(
        Case{"no attachments part", validNotification(), {}},
        Case{"one PDF", validNotification() + oneAttachment(), {kNotice}},
        Case{"a type in capitals",
             validNotification() + kReply + attachment(1, "a.pdf", "application/PDF", "3"),
             {"F Anhaenge_16 " + at(1, "Dateityp"), kNotice}},
        // Thirty-five site entries raise the count at the attachments' depth; the rules still
        // visit the three attachments only. The type the structural check finds missing is not
        // applicable for the rules.
        Case{"three attachments among thirty-five sites",
             withSites(35) + kReply + attachment(1, "a", "application/pdf", "3") +
                 attachment(2, "b", "image/png", "3") + attachment(3, "c", "", "10485761"),
             {"F mandatoryField " + at(3, "Dateityp"), "F Anhaenge_16 " + at(2, "Dateityp"),
              "F Anhaenge_10 " + at(3, "Dateigroesse"), kNotice}},
        Case{"attachments without reply",
             validNotification() + attachment(1, "a", "application/pdf", "3"),
             {"F Anhaenge_21 /Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht",
              "F Anhaenge_15 /Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", kNotice}},
        Case{"the reply refused",
             with(validNotification() + oneAttachment(),
                  "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "false"),
             {"F Anhaenge_21 /Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", kNotice}},
        Case{"two attachments of one name",
             validNotification() + kReply + attachment(1, "a", "application/pdf", "3") +
                 attachment(2, "a", "application/pdf", "3"),
             {"F uniqueIndex " + at(1, "Dateibezeichnung"),
              "F uniqueIndex " + at(2, "Dateibezeichnung"), kNotice}}));

TEST(AttachmentsVGNAnzeigeBE, TheFileTypeRuleRunsUnderThisDatasetsPath) {
  const ValidationRun run =
      Support::check(validNotification() + kReply + attachment(1, "a.png", "image/png", "3"), 0);
  EXPECT_THAT(
      findingsOf(run, "Anhaenge_16"),
      ::testing::ElementsAre(Finding{
          "/Anhaenge/Dateitypbeschraenkung_Anh_VGNAnzeigeBE", "Anhaenge_16", at(1, "Dateityp"),
          "Aktuell werden nur Anhänge vom Dateityp \"application/pdf\" unterstützt.", true}));
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3::testing
