// The attachment rules and structural checks of the return through checkAll of its real
// validator: the shared rules with this dataset's file-type rule path, in its lists.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentCases.h"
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
Values pdf(int n, const std::string& size = "9") {
  return attachment(n, "Beleg" + std::to_string(n) + ".pdf", "application/pdf", size);
}
const Values kReplyTrue{{kReplyWanted, "true"}};

const std::string kNotice = "H Anhaenge_9 " + attachmentField(1, "Dateibezeichnung");

TEST(WtbAttachments, ReportsExactlyTheAttachmentFindings) {
  const std::string limit = "10485760";
  const struct {
    const char* name;
    Values values;
    std::vector<std::string> expected;
  } rows[] = {
      {"two complete attachments: one notice", pdf(1) + pdf(2) + kReplyTrue, {kNotice}},
      {"size at the limit passes", pdf(1, limit) + kReplyTrue, {kNotice}},
      {"one byte above the limit",
       pdf(1, "10485761") + kReplyTrue,
       {"F Anhaenge_10 " + attachmentField(1, "Dateigroesse"), kNotice}},
      {"total at the limit passes",
       pdf(1, limit) + pdf(2, limit) + pdf(3, limit) + pdf(4, "7242720") + kReplyTrue,
       {kNotice}},
      {"total one byte above",
       pdf(1, limit) + pdf(2, limit) + pdf(3, limit) + pdf(4, "7242721") + kReplyTrue,
       {"F Anhaenge_11 " + attachmentField(1, "Dateigroesse"), kNotice}},
      {"not a pdf",
       attachment(1, "Bild.png", "image/png") + kReplyTrue,
       {"F Anhaenge_16 " + attachmentField(1, "Dateityp"), kNotice}},
      {"names a, b, a",
       attachment(1, "a", "application/pdf") + attachment(2, "b", "application/pdf") +
           attachment(3, "a", "application/pdf") + kReplyTrue,
       {"F uniqueIndex " + attachmentField(1, "Dateibezeichnung"),
        "F uniqueIndex " + attachmentField(3, "Dateibezeichnung"), kNotice}},
      {"an attachment without a name",
       attachment(1, "", "application/pdf") + kReplyTrue,
       {"F mandatoryField " + attachmentField(1, "Dateibezeichnung"), kNotice}},
      {"reply request false",
       pdf(1) + Values{{kReplyWanted, "false"}},
       {"F Anhaenge_21 " + kReplyWanted, kNotice}},
      {"no reply part",
       pdf(1),
       {"F Anhaenge_15 " + kReplyWanted, "F Anhaenge_21 " + kReplyWanted, kNotice}},
      {"reply part without the request",
       pdf(1) + Values{{"/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung", "info@example.org"}},
       {"F mandatoryField " + kReplyWanted, kNotice}},
      {"feedback data but no attachment",
       kReplyTrue,
       {"F Anhaenge_2 " + attachmentField(1, "Dateiinhalt")}},
      {"no attachments part", {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_THAT(briefFindings(Support::check(validReturn() + row.values, 3), "/Anhaenge"),
                ::testing::UnorderedElementsAreArray(row.expected));
  }
}

TEST(WtbAttachments, TheNoticeIsAHintOnlyAndTheFileTypeRuleNamesTheDataset) {
  const Values values = validReturn() + pdf(1) + pdf(2) + kReplyTrue;
  EXPECT_EQ(findingsOf(Support::check(values, 0), "Anhaenge_9"), std::vector<Finding>{});
  const std::vector<Finding> hints = findingsOf(Support::check(values, 1), "Anhaenge_9");
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_FALSE(hints[0].isError);
  EXPECT_EQ(hints[0].rulePath, "/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW");
  EXPECT_THAT(hints[0].text, ::testing::EndsWith("Bitte verwahren Sie daher weiterhin das "
                                                 "Original."));

  const std::vector<Finding> type = findingsOf(
      Support::check(validReturn() + attachment(1, "B.png", "image/png") + kReplyTrue, 0),
      "Anhaenge_16");
  ASSERT_EQ(type.size(), 1u);
  EXPECT_EQ(type[0].rulePath, "/Anhaenge/Dateitypbeschraenkung_Anh_WTBAnmeldungHB");
  EXPECT_EQ(type[0].text,
            "Aktuell werden nur Anhänge vom Dateityp \"application/pdf\" unterstützt.");
}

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

// The cases of the shared family, each on this dataset's valid return.
class WtbAttachmentCases : public ::testing::TestWithParam<AttachmentCase> {};

TEST_P(WtbAttachmentCases, ReportExactlyTheFamilysFindings) {
  EXPECT_EQ(findingsOf(Support::check(validReturn() + GetParam().values), attachmentRuleIds()),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WtbAttachmentCases,
    ::testing::ValuesIn(attachmentCases(R_vopa_wtbanmeldunghb_2::kFileTypeRulePath)));

// The structural checks run under every kind, but only a run that asks for errors files what
// they find.
TEST(WtbAttachments, OnlyARunAskingForErrorsFilesTheStructuralFindings) {
  const Values values =
      validReturn() + attachment(1, "a", "application/pdf") + attachment(2, "a", "") + kReplyTrue;
  for (const int ruleKind : {0, 1, 2, 3}) {
    SCOPED_TRACE(ruleKind);
    std::vector<std::string> formal;
    for (const Finding& f : Support::check(values, ruleKind).findings) {
      if (f.ruleId == "mandatoryField" || f.ruleId == "uniqueIndex") {
        formal.push_back(f.ruleId + " " + f.field);
      }
    }
    const std::vector<std::string> expected = {
        "uniqueIndex " + attachmentField(1, "Dateibezeichnung"),
        "uniqueIndex " + attachmentField(2, "Dateibezeichnung"),
        "mandatoryField " + attachmentField(2, "Dateityp")};
    EXPECT_THAT(formal, ::testing::UnorderedElementsAreArray(ruleKind == 0 || ruleKind == 3
                                                                 ? expected
                                                                 : std::vector<std::string>{}));
  }
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
