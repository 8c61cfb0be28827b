// The attachment rules of the return, through checkAll of the real validator: the shared family
// with this dataset's file-type rule path.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentCases.h"
#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghh_2::testing {
namespace {

const std::string kFileTypeRulePath = R_vopa_vgnanmeldunghh_2::kFileTypeRulePath;

class AttachmentsVGNAnmeldungHH : public ::testing::TestWithParam<AttachmentCase> {};

TEST_P(AttachmentsVGNAnmeldungHH, ReportsExactlyTheFamilysFindings) {
  EXPECT_EQ(findingsOf(Support::check(validReturn() + GetParam().values), attachmentRuleIds()),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttachmentsVGNAnmeldungHH,
                         ::testing::ValuesIn(attachmentCases(kFileTypeRulePath)));

// The notice is the family's one hint: hints only give it alone, errors only never; and the
// reply rule runs at the document level, so it fires also for data without the return.
TEST(AttachmentsVGNAnmeldungHH, TheNoticeIsAHintAndTheReplyRuleNeedsNoReturn) {
  const Values image = Values{{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"}} +
                       attachment(1, "a.png", "image/png", "QUJD", "3");
  const std::string name = attachmentField(1, "Dateibezeichnung");
  EXPECT_THAT(briefFindings(Support::check(validReturn() + image, 1), attachmentRuleIds()),
              ::testing::ElementsAre("H Anhaenge_9 " + name));
  EXPECT_THAT(briefFindings(Support::check(validReturn() + image, 0), attachmentRuleIds()),
              ::testing::ElementsAre("F Anhaenge_16 " + attachmentField(1, "Dateityp")));
  const std::string requested = "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht";
  EXPECT_THAT(
      briefFindings(Support::check(attachment(1, "a.pdf", "application/pdf", "QUJD", "3"), 0),
                    attachmentRuleIds()),
      ::testing::ElementsAre("F Anhaenge_21 " + requested, "F Anhaenge_15 " + requested));
}

// Two equal names never reach the uniqueness rule through a transfer: the structural check makes
// both not applicable first, reporting each of them.
TEST(AttachmentsVGNAnmeldungHH, EqualNamesAreReportedByTheStructuralCheck) {
  const Values twice = oneAttachment() + attachment(2, "Anlage", "application/pdf", "QUJD", "3");
  EXPECT_THAT(briefFindings(Support::check(validReturn() + twice), "/Anhaenge"),
              ::testing::ElementsAre("F uniqueIndex " + attachmentField(1, "Dateibezeichnung"),
                                     "F uniqueIndex " + attachmentField(2, "Dateibezeichnung"),
                                     "H Anhaenge_9 " + attachmentField(1, "Dateibezeichnung")));
}

}  // namespace
}  // namespace vopa_vgnanmeldunghh_2::testing
