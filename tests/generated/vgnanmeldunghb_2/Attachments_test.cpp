// The attachment rules and structural checks of the Bremen return through checkAll of its real
// validator: the shared family's cases with this dataset's file-type rule path, and what the
// structural checks mark before the family runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentCases.h"
#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace testing;

const std::string kFileTypeRulePath = R_vopa_vgnanmeldunghb_2::kFileTypeRulePath;
const Values kReply = {{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"}};

class AttachmentsVGNAnmeldungHB : public ::testing::TestWithParam<AttachmentCase> {};

TEST_P(AttachmentsVGNAnmeldungHB, ReportsExactlyTheFamilysFindings) {
  EXPECT_EQ(findingsOf(Support::check(validReturn() + GetParam().values), attachmentRuleIds()),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttachmentsVGNAnmeldungHB,
                         ::testing::ValuesIn(attachmentCases(kFileTypeRulePath)));

// A value a structural check has marked takes no part in the rules after it: repeated names give
// no "Anhaenge_1" beside their "uniqueIndex", a missing type no "Anhaenge_3"; two attachments
// without a name are no duplicates.
TEST(AttachmentsVGNAnmeldungHB, TheStructuralChecksMarkBeforeTheFamilyRuns) {
  const std::string name1 = attachmentField(1, "Dateibezeichnung");
  const std::string notice = "H Anhaenge_9 " + name1;
  const struct {
    const char* name;
    Values values;
    std::vector<std::string> expected;
  } rows[] = {
      {"three alike",
       kReply + attachment(1, "a", "application/pdf", "QUJD", "3") +
           attachment(2, "a", "application/pdf", "QUJD", "3") +
           attachment(3, "a", "application/pdf", "QUJD", "3"),
       {"F uniqueIndex " + name1, "F uniqueIndex " + attachmentField(2, "Dateibezeichnung"),
        "F uniqueIndex " + attachmentField(3, "Dateibezeichnung"), notice}},
      {"two without a name",
       kReply + attachment(1, "", "application/pdf", "QUJD", "3") +
           attachment(2, "", "application/pdf", "QUJD", "3"),
       {"F mandatoryField " + name1, "F mandatoryField " + attachmentField(2, "Dateibezeichnung"),
        notice}},
      {"a name without a type",
       kReply + attachment(1, "a", "", "QUJD", "3"),
       {"F mandatoryField " + attachmentField(1, "Dateityp"), notice}},
      {"the reply part without the request",
       Values{{"/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung", "info@example.org"}} +
           attachment(1, "a", "application/pdf", "QUJD", "3"),
       {"F mandatoryField /Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", notice}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(briefFindings(Support::check(validReturn() + row.values), "/Anhaenge"), row.expected);
  }
}

TEST(AttachmentsVGNAnmeldungHB, TheFileTypeRuleCarriesThisDatasetsPathAndTheNoticeIsAHint) {
  const Values image = kReply + attachment(1, "Bild", "image/png", "QUJD", "3");
  const std::vector<Finding> type =
      findingsOf(Support::check(validReturn() + image), "Anhaenge_16");
  ASSERT_EQ(type.size(), 1u);
  EXPECT_EQ(type[0].rulePath, "/Anhaenge/Dateitypbeschraenkung_Anh_VGNAnmeldungHB");
  EXPECT_THAT(briefFindings(Support::check(validReturn() + image, 1), attachmentRuleIds()),
              ::testing::ElementsAre("H Anhaenge_9 " + attachmentField(1, "Dateibezeichnung")));
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
