// The attachment rules of the notification, through checkAll of the real validator: the shared
// family with this dataset's file-type rule path, on the dataset's own complete notification.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentCases.h"
#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigehh_3::testing {
namespace {

const std::string kFileTypeRulePath = R_vopa_vgnanzeigehh_3::kFileTypeRulePath;

class VgnAnzeigeHhAttachments : public ::testing::TestWithParam<AttachmentCase> {};

TEST_P(VgnAnzeigeHhAttachments, ReportsExactlyTheFamilysFindings) {
  EXPECT_EQ(
      findingsOf(Support::check(validNotification() + GetParam().values), attachmentRuleIds()),
      GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, VgnAnzeigeHhAttachments,
                         ::testing::ValuesIn(attachmentCases(kFileTypeRulePath)));

// The notice is the family's one hint: hints only give it alone, errors only never; the reply
// rule stands in the document-level list, so it fires also for data without the notification.
TEST(VgnAnzeigeHhAttachments, TheNoticeIsAHintAndTheReplyRuleNeedsNoNotification) {
  const Values image = replyRequested() + attachment(1, "a.png", "image/png", "QUJD", "3");
  EXPECT_THAT(briefFindings(Support::check(validNotification() + image, 1), attachmentRuleIds()),
              ::testing::ElementsAre("H Anhaenge_9 " + attachmentField(1, "Dateibezeichnung")));
  EXPECT_THAT(briefFindings(Support::check(validNotification() + image, 0), attachmentRuleIds()),
              ::testing::ElementsAre("F Anhaenge_16 " + attachmentField(1, "Dateityp")));
  const std::string requested = "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht";
  EXPECT_THAT(
      briefFindings(Support::check(attachment(1, "a.pdf", "application/pdf", "QUJD", "3"), 0),
                    attachmentRuleIds()),
      ::testing::ElementsAre("F Anhaenge_21 " + requested, "F Anhaenge_15 " + requested));
  EXPECT_EQ(findingsOf(Support::check(replyRequested(), 3), std::string("Anhaenge_2")),
            std::vector<Finding>{attachmentFinding("Anhaenge_2", attachmentField(1, "Dateiinhalt"),
                                                   kFileTypeRulePath)});
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3::testing
