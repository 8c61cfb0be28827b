// The attachment checks among the sites of the return, through checkAll of its real validator; the
// cases of every dataset are in tests/generated/common/Attachments_test.cpp.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_wtbanmeldunghb_2 {
namespace {

using namespace testing;

const std::string kReplyWanted = "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht";

// Attachment n with those of its fields that are not empty and a short content; the size stands
// for what the processing step writes before validation.
Values attachment(int n, const std::string& name, const std::string& type,
                  const std::string& size = "9") {
  return vopa::generated::testing::attachment(n, name, type, "JVBERi0xLjQK", size);
}
const Values kReplyTrue{{kReplyWanted, "true"}};

const std::string kNotice = "H Anhaenge_9 " + attachmentField(1, "Dateibezeichnung");

// The sites of annex A1 take no part in the attachment checks: with fifty sites the checks still
// visit only the attachments present.
TEST(WtbAttachments, ManySitesLeaveTheAttachmentChecksToTheAttachments) {
  Values sites;
  for (int n = 1; n <= 50; ++n) {
    sites.push_back({atSite(n, "Anschrift"), "Am Markt " + std::to_string(n)});
    sites.push_back({atSite(n, "Anzahl_Bildschirme"), "1"});
    sites.push_back({atSite(n, "Wettbuerosteuer"), "60"});
  }
  Values values =
      with(with(withoutSites(validReturn()), "/WTBAnmeldungHB/Anmeldung/Anzahl_Bildschirme", "50"),
           "/WTBAnmeldungHB/Anmeldung/Wettbuerosteuer", "3000") +
      sites + attachment(1, "a", "application/pdf") + attachment(2, "a", "image/png") + kReplyTrue;
  EXPECT_THAT(briefFindings(Support::check(values, 3), "/Anhaenge"),
              ::testing::ElementsAre("F uniqueIndex " + attachmentField(1, "Dateibezeichnung"),
                                     "F uniqueIndex " + attachmentField(2, "Dateibezeichnung"),
                                     "F Anhaenge_16 " + attachmentField(2, "Dateityp"), kNotice));
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
