// The attachment rules and structural checks of KTTAnzeigeHH_3 through checkAll of its validator,
// errors and hints requested, with the real formal check before them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/kttanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_kttanzeigehh_3::testing {
namespace {

// The constants in this file are built from one another and initialised in the order they are
// written. This one must stay first, since kReplyWanted and kNotice9 need it.
const std::string kGroup = "/Anhaenge/Anhaenge";
const std::string kReplyWanted = kGroup + "/Rueckmeldung/RueckmeldungGewuenscht";

// A field of attachment n as the findings write it: the first occurrence without brackets.
std::string attachmentField(int n, const std::string& field) {
  // Attachment 1 gives "/Anhaenge/Anhaenge/Anhang/Dateityp", attachment 2 gives
  // "/Anhaenge/Anhaenge/Anhang[2]/Dateityp". The same text serves as input path and as expected
  // field.
  return kGroup + (n == 1 ? "/Anhang/" : "/Anhang[" + std::to_string(n) + "]/") + field;
}

// Attachment n with those of its four fields that are not empty.
Values attachment(int n, const std::string& designation, const std::string& type,
                  const std::string& content, const std::string& size) {
  Values values;
  // The pairs hold references to the parameters, which is enough because they are used only within
  // this call.
  const std::pair<const char*, const std::string&> parts[] = {{"Dateibezeichnung", designation},
                                                              {"Dateityp", type},
                                                              {"Dateiinhalt", content},
                                                              {"Dateigroesse", size}};
  for (const auto& [name, value] : parts) {
    // An empty argument means that the field is absent from the block, not present with empty
    // text. The cases expecting mandatoryField rely on this.
    if (!value.empty()) values.push_back({attachmentField(n, name), value});
  }
  return values;
}
// The number in the designation keeps several attachments distinct; equal names would bring
// uniqueIndex errors. The size is stated freely and not computed from the content, so the limits
// can be tested without large data.
Values pdf(int n, const std::string& size = "9") {
  return attachment(n, "Anlage" + std::to_string(n) + ".pdf", "application/pdf", "JVBERi0xLjQK",
                    size);
}
const Values kReplyTrue{{kReplyWanted, "true"}};

// The findings on the attachments part in short: error or hint, id, field.
std::vector<std::string> attachmentFindings(const ValidationRun& run) {
  std::vector<std::string> result;
  for (const Finding& b : run.findings) {
    // Findings on the notification itself are left out, so the expected lists cover the
    // attachments part only.
    if (b.field.starts_with("/Anhaenge")) {
      result.push_back((b.isError ? "F " : "H ") + b.ruleId + " " + b.field);
    }
  }
  return result;
}

// Expected once in each case that has an attachment, on the first one, even when there are four.
const std::string kNotice9 = "H Anhaenge_9 " + attachmentField(1, "Dateibezeichnung");
// 10 * 1024 * 1024, kept as text because the values of a block are strings.
const std::string kLimit = "10485760";

struct Case {
  const char* name;
  Values values;
  std::vector<std::string> expected;
};
// Prints just the name, which keeps the blocks out of the failure messages.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class KTTAnzeigeHH3Anhaenge : public ::testing::TestWithParam<Case> {};

// The full list is compared, so an additional finding fails as well as a missing one. The order of
// the findings is left open.
TEST_P(KTTAnzeigeHH3Anhaenge, ReportsExactlyTheAttachmentFindings) {
  const Case& row = GetParam();
  EXPECT_THAT(attachmentFindings(Support::check(validNotification() + row.values)),
              ::testing::UnorderedElementsAreArray(row.expected));
}

// For the total, three sizes of 10485760 make 31457280, and 7242720 more gives 38700000, which
// passes; with 7242721 it is one byte above. Each size alone is within its limit there, so only
// Anhaenge_11 appears, on the first attachment. The tests are named by index because the case
// names contain spaces, which GoogleTest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, KTTAnzeigeHH3Anhaenge,
    ::testing::Values(
        Case{"no attachments part", {}, {}},
        Case{"one complete PDF with true: the notice only", pdf(1) + kReplyTrue, {kNotice9}},
        Case{"size at the limit passes", pdf(1, kLimit) + kReplyTrue, {kNotice9}},
        Case{"one byte above the limit",
             pdf(1, "10485761") + kReplyTrue,
             {"F Anhaenge_10 " + attachmentField(1, "Dateigroesse"), kNotice9}},
        Case{"total at the limit passes",
             pdf(1, kLimit) + pdf(2, kLimit) + pdf(3, kLimit) + pdf(4, "7242720") + kReplyTrue,
             {kNotice9}},
        Case{"total one byte above: once",
             pdf(1, kLimit) + pdf(2, kLimit) + pdf(3, kLimit) + pdf(4, "7242721") + kReplyTrue,
             {"F Anhaenge_11 " + attachmentField(1, "Dateigroesse"), kNotice9}},
        Case{"type with a capital",
             attachment(1, "A.pdf", "Application/pdf", "QUJD", "3") + kReplyTrue,
             {"F Anhaenge_16 " + attachmentField(1, "Dateityp"), kNotice9}},
        Case{"same designation twice: the formal error on both, no Anhaenge_1",
             attachment(1, "A.pdf", "application/pdf", "QUJD", "3") +
                 attachment(2, "A.pdf", "application/pdf", "QUJD", "3") + kReplyTrue,
             {"F uniqueIndex " + attachmentField(1, "Dateibezeichnung"),
              "F uniqueIndex " + attachmentField(2, "Dateibezeichnung"), kNotice9}},
        Case{"no reply part",
             pdf(1),
             {"F Anhaenge_15 " + kReplyWanted, "F Anhaenge_21 " + kReplyWanted, kNotice9}},
        Case{"reply part without the request: the formal error only",
             pdf(1) + Values{{kGroup + "/Rueckmeldung/SchluesselRueckmeldung", "K1"}},
             {"F mandatoryField " + kReplyWanted, kNotice9}},
        Case{"request false",
             pdf(1) + Values{{kReplyWanted, "false"}},
             {"F Anhaenge_21 " + kReplyWanted, kNotice9}},
        Case{"designation only",
             attachment(1, "A.pdf", "", "", "") + kReplyTrue,
             {"F Anhaenge_3 " + attachmentField(1, "Dateibezeichnung"),
              "F mandatoryField " + attachmentField(1, "Dateityp"), kNotice9}},
        Case{"designation and content without type: the formal error only",
             attachment(1, "A.pdf", "", "QUJD", "3") + kReplyTrue,
             {"F mandatoryField " + attachmentField(1, "Dateityp"), kNotice9}},
        Case{"reply part without any attachment",
             kReplyTrue,
             {"F Anhaenge_2 " + attachmentField(1, "Dateiinhalt")}}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Fall" + std::to_string(info.index); });

// The file-type rule files under the dataset's own path.
TEST(KTTAnzeigeHH3AnhaengeMeldungen, FileTypeRuleCarriesTheDatasetsPath) {
  const std::vector<Finding> findings =
      findingsOf(Support::check(validNotification() +
                                attachment(1, "A.pdf", "image/png", "QUJD", "3") + kReplyTrue),
                 "Anhaenge_16");
  // Stops the test unless there is exactly one finding, since the lines below read the first
  // element.
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].rulePath, "/Anhaenge/Dateitypbeschraenkung_Anh_KTTAnzeigeHH");
  EXPECT_EQ(findings[0].text,
            "Aktuell werden nur Anhänge vom Dateityp \"application/pdf\" unterstützt.");
}

}  // namespace
}  // namespace vopa_kttanzeigehh_3::testing
