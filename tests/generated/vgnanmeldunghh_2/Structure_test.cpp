// The structural checks: mandatory fields of present containers and unique attachment names, as
// formal errors of every run before any plausibility rule.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghh_2::testing {
namespace {

const std::string kRequested = "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht";
const Values kReply{{kRequested, "true"}};

std::string mandatory(const std::string& field) { return "F mandatoryField " + field; }
std::string unique(int n) { return "F uniqueIndex " + attachmentField(n, "Dateibezeichnung"); }
Values pdf(int n, const std::string& name) {
  return attachment(n, name, "application/pdf", "QUJD", "3");
}

class StructureVGNAnmeldungHH : public ::testing::TestWithParam<Case> {};

// The findings of the checks where errors are asked for; the checks run under every kind (the rule
// lists' tests show it), but a run that asks for no errors files no formal error.
TEST_P(StructureVGNAnmeldungHH, ReportsExactlyTheFormalErrorsOfTheChecks) {
  for (const int ruleKind : {0, 1, 2, 3}) {
    SCOPED_TRACE(ruleKind);
    std::vector<std::string> formal;
    for (const Finding& finding :
         Support::check(validReturn() + GetParam().values, ruleKind).findings) {
      if (finding.ruleId == "mandatoryField" || finding.ruleId == "uniqueIndex") {
        EXPECT_EQ(finding.rulePath, "formalePruefung");
        formal.push_back(brief(finding));
      }
    }
    const bool errorsAsked = ruleKind == 0 || ruleKind == 3;
    EXPECT_EQ(formal, errorsAsked ? GetParam().expected : std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StructureVGNAnmeldungHH,
    ::testing::Values(
        Case{"no attachments part", {}, {}}, Case{"one complete attachment", oneAttachment(), {}},
        Case{"reply part without the request",
             Values{{"/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung", "info@example.org"}} +
                 pdf(1, "a"),
             {mandatory(kRequested)}},
        Case{"no reply part", pdf(1, "a"), {}},
        Case{"the second of three attachments without a type",
             kReply + pdf(1, "a") + attachment(2, "b", "", "QUJD", "3") + pdf(3, "c"),
             {mandatory(attachmentField(2, "Dateityp"))}},
        Case{"an attachment without name and type",
             kReply + attachment(1, "", "", "QUJD", "3"),
             {mandatory(attachmentField(1, "Dateibezeichnung")),
              mandatory(attachmentField(1, "Dateityp"))}},
        Case{"names a, b, a",
             kReply + pdf(1, "a") + pdf(2, "b") + pdf(3, "a"),
             {unique(1), unique(3)}},
        Case{"names a, a, a",
             kReply + pdf(1, "a") + pdf(2, "a") + pdf(3, "a"),
             {unique(1), unique(2), unique(3)}},
        Case{"names a, b, d", kReply + pdf(1, "a") + pdf(2, "b") + pdf(3, "d"), {}}));

// The checks stop at the attachment maximum: a 21st attachment is never visited by them.
TEST(StructureVGNAnmeldungHH, AttachmentsBeyondTheTwentiethAreNotVisited) {
  Values values = kReply;
  for (int n = 1; n <= 20; ++n) values = values + pdf(n, "A" + std::to_string(n));
  values = values + attachment(21, "", "", "QUJD", "3");
  for (const Finding& finding : Support::check(values, 2).findings) {
    EXPECT_NE(finding.ruleId, "mandatoryField") << ::testing::PrintToString(finding);
  }
}

// A missing mandatory field carries the catalogue's text, with the field's name in it.
TEST(StructureVGNAnmeldungHH, AMissingMandatoryFieldHasTheCataloguesText) {
  const ValidationRun run = Support::check(
      validReturn() + Values{{"/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung", "a@b.de"}}, 0);
  const auto findings = findingsOf(run, "mandatoryField");
  ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(run.findings);
  EXPECT_EQ(findings[0].field, kRequested);
  EXPECT_NE(findings[0].text.find("RueckmeldungGewuenscht"), std::string::npos) << findings[0].text;
  EXPECT_NE(findings[0].text.find("Das Feld muss angegeben werden."), std::string::npos)
      << findings[0].text;
}

}  // namespace
}  // namespace vopa_vgnanmeldunghh_2::testing
