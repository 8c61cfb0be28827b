// The attachments among the notification's other repeated containers, through checkAll of the
// real validator; the cases of every dataset are in tests/generated/common/Attachments_test.cpp.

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

// Thirty-five site entries raise the count at the attachments' depth; the rules still visit the
// three attachments only. The type the structural check finds missing is not applicable for the
// rules.
TEST(AttachmentsVGNAnzeigeBE, ThreeAttachmentsAmongThirtyFiveSites) {
  const std::string notice = "H Anhaenge_9 " + at(1, "Dateibezeichnung");
  EXPECT_EQ(
      briefFindings(
          Support::check(withSites(35) + kReply + attachment(1, "a", "application/pdf", "3") +
                         attachment(2, "b", "image/png", "3") + attachment(3, "c", "", "10485761")),
          kFamily),
      (std::vector<std::string>{"F mandatoryField " + at(3, "Dateityp"),
                                "F Anhaenge_16 " + at(2, "Dateityp"),
                                "F Anhaenge_10 " + at(3, "Dateigroesse"), notice}));
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3::testing
