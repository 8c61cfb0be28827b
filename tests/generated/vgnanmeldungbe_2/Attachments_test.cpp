// The attachment rules and structural checks of the return through checkAll of its real
// validator: the shared rules with this dataset's file-type rule path, in its lists.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldungbe_2 {
namespace {

using namespace testing;

const std::string kGroup = "/Anhaenge/Anhaenge";
const std::string kAttachment = kGroup + "/Anhang";
const std::string kWanted = kGroup + "/Rueckmeldung/RueckmeldungGewuenscht";
// Keeps the reply rules quiet in rows about something else: without it an attachment also draws
// Anhaenge_15 and Anhaenge_21.
const Values kReplyTrue{{kWanted, "true"}};

// A structural finding makes its field not applicable to the rules: a repeated name draws no
// Anhaenge_1, a missing type no Anhaenge_3, a missing request no Anhaenge_21.

// Attachment n with those of its fields that are not empty; the size stands for what the
// processing step writes before validation.
Values attachment(int n, const std::string& name, const std::string& type,
                  const std::string& size = "9") {
  Values values;
  // An empty name or type leaves the pair out altogether, which is how the rows state a missing
  // field.
  if (!name.empty()) values.push_back({at(kAttachment, n, "Dateibezeichnung"), name});
  if (!type.empty()) values.push_back({at(kAttachment, n, "Dateityp"), type});
  // The content is the same for every size: the size rules go by Dateigroesse, so a row can state
  // 10485760 bytes without holding them.
  values.push_back({at(kAttachment, n, "Dateiinhalt"), "JVBERi0xLjQK"});
  values.push_back({at(kAttachment, n, "Dateigroesse"), size});
  return values;
}
// The number in the name keeps the names apart, so several of these draw no uniqueIndex.
Values pdf(int n, const std::string& size = "9") {
  return attachment(n, "Beleg" + std::to_string(n) + ".pdf", "application/pdf", size);
}
// Attachments 1 to count of the size each, the last of `last`.
Values pdfs(int count, const std::string& size, const std::string& last) {
  Values values;
  // Only the last size differs, which sets the total to the byte: 20 attachments of 2000000 with a
  // last one of 700000 make 19 * 2000000 + 700000 = 38700000.
  for (int n = 1; n <= count; ++n) values = values + pdf(n, n == count ? last : size);
  return values;
}

// The findings on the attachments part in short, the structural ones among them.
std::vector<std::string> attachmentFindings(const ValidationRun& run) {
  std::vector<std::string> result;
  for (const Finding& f : run.findings) {
    // Findings on other parts of the return are left out, so the rows need to name only what the
    // attachments cause.
    if (f.field.starts_with("/Anhaenge")) {
      result.push_back((f.isError ? "F " : "H ") + f.ruleId + " " + f.field);
    }
  }
  return result;
}

// The notice comes once, on the name of the first attachment, however many there are.
const std::string kNotice = "H Anhaenge_9 " + at(kAttachment, 1, "Dateibezeichnung");

TEST(VgnBeAttachments, ReportsExactlyTheAttachmentFindings) {
  // The limits themselves are allowed: a total of 38700000 and a single file of 10485760 pass, one
  // byte more draws Anhaenge_11 or Anhaenge_10. Types and names are compared by case, so
  // Application/PDF is refused while a and A count as two names. Missing content is reported on
  // the name, not on the content field. A reply request without an attachment gives Anhaenge_2 on
  // the content of attachment 1, which is not in the data, and no notice.
  const struct {
    const char* name;
    Values values;
    std::vector<std::string> expected;
  } rows[] = {
      {"two complete attachments: one notice", pdf(1) + pdf(2) + kReplyTrue, {kNotice}},
      {"20 of 2000000 with one of 700000: exactly at the total",
       pdfs(20, "2000000", "700000") + kReplyTrue,
       {kNotice}},
      {"one byte more",
       pdfs(20, "2000000", "700001") + kReplyTrue,
       {"F Anhaenge_11 " + at(kAttachment, 1, "Dateigroesse"), kNotice}},
      {"20 of 2000000",
       pdfs(20, "2000000", "2000000") + kReplyTrue,
       {"F Anhaenge_11 " + at(kAttachment, 1, "Dateigroesse"), kNotice}},
      {"one file at the limit", pdf(1, "10485760") + kReplyTrue, {kNotice}},
      {"one file a byte above",
       pdf(1, "10485761") + kReplyTrue,
       {"F Anhaenge_10 " + at(kAttachment, 1, "Dateigroesse"), kNotice}},
      {"type in other letter case",
       attachment(1, "a.pdf", "Application/PDF") + kReplyTrue,
       {"F Anhaenge_16 " + at(kAttachment, 1, "Dateityp"), kNotice}},
      {"names alike but for case",
       attachment(1, "a", "application/pdf") + attachment(2, "A", "application/pdf") + kReplyTrue,
       {kNotice}},
      {"names a, b, a",
       attachment(1, "a", "application/pdf") + attachment(2, "b", "application/pdf") +
           attachment(3, "a", "application/pdf") + kReplyTrue,
       {"F uniqueIndex " + at(kAttachment, 1, "Dateibezeichnung"),
        "F uniqueIndex " + at(kAttachment, 3, "Dateibezeichnung"), kNotice}},
      {"an attachment without a type",
       attachment(1, "a.pdf", "") + kReplyTrue,
       {"F mandatoryField " + at(kAttachment, 1, "Dateityp"), kNotice}},
      {"an attachment without content",
       Values{{at(kAttachment, 1, "Dateibezeichnung"), "a.pdf"},
              {at(kAttachment, 1, "Dateityp"), "application/pdf"},
              {at(kAttachment, 1, "Dateigroesse"), "9"}} +
           kReplyTrue,
       {"F Anhaenge_3 " + at(kAttachment, 1, "Dateibezeichnung"), kNotice}},
      {"reply request false",
       pdf(1) + Values{{kWanted, "false"}},
       {"F Anhaenge_21 " + kWanted, kNotice}},
      {"no reply part", pdf(1), {"F Anhaenge_15 " + kWanted, "F Anhaenge_21 " + kWanted, kNotice}},
      {"reply part without the request",
       pdf(1) + Values{{kGroup + "/Rueckmeldung/EmailRueckmeldung", "info@example.org"}},
       {"F mandatoryField " + kWanted, kNotice}},
      {"reply data but no attachment",
       kReplyTrue,
       {"F Anhaenge_2 " + at(kAttachment, 1, "Dateiinhalt")}},
      {"no attachments part", {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Kind 3 brings errors and hints in one run, as most rows expect both. Their order is left
    // open, but a finding too many or filed twice fails the row.
    EXPECT_THAT(attachmentFindings(Support::check(gueltigeAnmeldung() + row.values, 3)),
                ::testing::UnorderedElementsAreArray(row.expected));
  }
}

TEST(VgnBeAttachments, TheTotalRuleReportsItsMessageOnTheFirstSize) {
  // The total is 38700001 here, one byte above the limit.
  const std::vector<Finding> total = findingsOf(
      Support::check(gueltigeAnmeldung() + pdfs(20, "2000000", "700001") + kReplyTrue, 0),
      "Anhaenge_11");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0].rulePath, "/Anhaenge/Anhaenge/Dateigroesse_Anhaenge_Gesamt_ueberschritten");
  // The rule is about all attachments together but files a single finding, on the first size,
  // though it is the last attachment that tips the total.
  EXPECT_EQ(total[0].field, at(kAttachment, 1, "Dateigroesse"));
  EXPECT_EQ(total[0].text,
            "Die gesamte Dateigröße aller Anhänge übersteigt die maximal zulässige gesamte "
            "Dateigröße von 38,7 MB (38.700.000 Byte).");
  EXPECT_TRUE(total[0].isError);
}

TEST(VgnBeAttachments, TheFileTypeRuleNamesTheDatasetAndTheNoticeIsAHint) {
  const std::vector<Finding> type = findingsOf(
      Support::check(gueltigeAnmeldung() + attachment(1, "B.png", "image/png") + kReplyTrue, 0),
      "Anhaenge_16");
  ASSERT_EQ(type.size(), 1u);
  // The rule id is shared, while the path ends in the name of this dataset.
  EXPECT_EQ(type[0].rulePath, "/Anhaenge/Dateitypbeschraenkung_Anh_VGNAnmeldungBE");

  const Values values = gueltigeAnmeldung() + pdf(1) + kReplyTrue;
  // The same values give nothing in kind 0 and the notice in kind 1, which shows that it is filed
  // as a hint and not as an error.
  EXPECT_EQ(findingsOf(Support::check(values, 0), "Anhaenge_9"), std::vector<Finding>{});
  const std::vector<Finding> notice = findingsOf(Support::check(values, 1), "Anhaenge_9");
  ASSERT_EQ(notice.size(), 1u);
  EXPECT_FALSE(notice[0].isError);
  EXPECT_EQ(notice[0].rulePath, "/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW");
}

}  // namespace
}  // namespace vopa_vgnanmeldungbe_2
