// The attachment rules of the notification, through checkAll of the real validator: the shared
// family with this dataset's file-type rule path.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentFindings.h"
#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigehh_3::testing {
namespace {

const std::string kRequested = "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht";
const Values kReply = replyRequested();

std::set<std::string> family() { return attachmentRuleIds(); }

// The finding of a rule of the family on a field.
Finding finding(const std::string& id, const std::string& field) {
  return attachmentFinding(id, field, R_vopa_vgnanzeigehh_3::kFileTypeRulePath);
}

const Finding kNotice = finding("Anhaenge_9", attachmentField(1, "Dateibezeichnung"));

Values pdf(int n, const std::string& size) {
  return attachment(n, "Beleg" + std::to_string(n) + ".pdf", "application/pdf", "JVBERi0=", size);
}

// Attachments 1 to count, each of the size, the last of the size plus extra.
Values pdfs(int count, long size, long extra) {
  Values values = kReply;
  for (int n = 1; n <= count; ++n) {
    values = values + pdf(n, std::to_string(n == count ? size + extra : size));
  }
  return values;
}

struct Case {
  const char* name;
  Values values;
  std::vector<Finding> expected;
};
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class VgnAnzeigeHhAttachments : public ::testing::TestWithParam<Case> {};

// Errors and hints requested: the family's findings in the order the lists file them.
TEST_P(VgnAnzeigeHhAttachments, ReportsExactlyTheFamilysFindings) {
  EXPECT_EQ(findingsOf(Support::check(validNotification() + GetParam().values), family()),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VgnAnzeigeHhAttachments,
    ::testing::Values(
        Case{"no attachments part", {}, {}},
        Case{"one attachment of 10485760 bytes", kReply + pdf(1, "10485760"), {kNotice}},
        Case{"one attachment of 10485761 bytes",
             kReply + pdf(1, "10485761"),
             {finding("Anhaenge_10", attachmentField(1, "Dateigroesse")), kNotice}},
        Case{"twenty attachments of 38700000 bytes together", pdfs(20, 1935000, 0), {kNotice}},
        Case{"twenty attachments of 38700001 bytes together",
             pdfs(20, 1935000, 1),
             {finding("Anhaenge_11", attachmentField(1, "Dateigroesse")), kNotice}},
        Case{"four attachments of 10485760 bytes",
             pdfs(4, 10485760, 0),
             {finding("Anhaenge_11", attachmentField(1, "Dateigroesse")), kNotice}},
        Case{"type in capitals",
             kReply + attachment(1, "a.pdf", "application/PDF", "QUJD", "3"),
             {finding("Anhaenge_16", attachmentField(1, "Dateityp")), kNotice}},
        Case{"the second attachment an image",
             kReply + pdf(1, "3") + attachment(2, "b.png", "image/png", "QUJD", "3"),
             {finding("Anhaenge_16", attachmentField(2, "Dateityp")), kNotice}},
        // The structural check on the missing type makes it not applicable for the rules.
        Case{"an attachment without type",
             kReply + attachment(1, "a.pdf", "", "QUJD", "3"),
             {kNotice}},
        Case{"an attachment without content",
             kReply + attachment(1, "a.pdf", "application/pdf", "", "3"),
             {finding("Anhaenge_3", attachmentField(1, "Dateibezeichnung")), kNotice}},
        Case{"names that differ in case only",
             kReply + attachment(1, "A.pdf", "application/pdf", "QUJD", "3") +
                 attachment(2, "a.pdf", "application/pdf", "QUJD", "3"),
             {kNotice}},
        Case{"reply data but no attachment",
             kReply,
             {finding("Anhaenge_2", attachmentField(1, "Dateiinhalt"))}},
        Case{"attachments without the reply data",
             pdf(1, "3"),
             {finding("Anhaenge_21", kRequested), finding("Anhaenge_15", kRequested), kNotice}},
        Case{"reply request false",
             with(pdf(1, "3"), kRequested, "false"),
             {finding("Anhaenge_21", kRequested), kNotice}}));

// The notice is a hint: a hints-only run gives it alone, an errors-only run never.
TEST(VgnAnzeigeHhAttachments, TheNoticeRunsWithTheHintsOnly) {
  const Values values =
      validNotification() + kReply + attachment(1, "a.png", "image/png", "QUJD", "3");
  EXPECT_EQ(findingsOf(Support::check(values, 1), family()), std::vector<Finding>{kNotice});
  EXPECT_EQ(findingsOf(Support::check(values, 0), family()),
            std::vector<Finding>{finding("Anhaenge_16", attachmentField(1, "Dateityp"))});
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3::testing
