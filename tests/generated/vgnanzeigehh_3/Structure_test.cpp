// The structural checks of the attachments: mandatory fields of present containers and unique
// attachment names, as formal errors of every run before any plausibility rule.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigehh_3::testing {
namespace {

const std::string kRequested = "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht";

std::string mandatory(const std::string& field) { return "F mandatoryField " + field; }
std::string unique(int n) { return "F uniqueIndex " + attachmentField(n, "Dateibezeichnung"); }
Values pdf(int n, const std::string& name) {
  return attachment(n, name, "application/pdf", "QUJD", "3");
}

struct Case {
  const char* name;
  Values values;
  std::vector<std::string> expected;
};
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class VgnAnzeigeHhStructure : public ::testing::TestWithParam<Case> {};

// Filed only where errors are asked for; the checks run in every kind (the rule lists' tests show
// it).
TEST_P(VgnAnzeigeHhStructure, FilesExactlyTheFormalErrorsOfTheChecks) {
  for (const int ruleKind : {0, 1, 2, 3}) {
    SCOPED_TRACE(ruleKind);
    const ValidationRun run = Support::check(validNotification() + GetParam().values, ruleKind);
    const std::vector<std::string> formal =
        briefFindings(run, std::set<std::string>{"mandatoryField", "uniqueIndex"});
    const bool errorsAsked = ruleKind == 0 || ruleKind == 3;
    EXPECT_EQ(formal, errorsAsked ? GetParam().expected : std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VgnAnzeigeHhStructure,
    ::testing::Values(
        Case{"no attachments part", {}, {}},
        Case{"reply part without the request",
             Values{{"/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung", "info@example.org"}} +
                 pdf(1, "a"),
             {mandatory(kRequested)}},
        Case{"no reply part", pdf(1, "a"), {}},
        Case{"an attachment with a type but no name",
             replyRequested() + attachment(1, "", "application/pdf", "", ""),
             {mandatory(attachmentField(1, "Dateibezeichnung"))}},
        Case{"an attachment with content only",
             replyRequested() + attachment(1, "", "", "QUJD", ""),
             {mandatory(attachmentField(1, "Dateibezeichnung")),
              mandatory(attachmentField(1, "Dateityp"))}},
        Case{"names a, b, a",
             replyRequested() + pdf(1, "a") + pdf(2, "b") + pdf(3, "a"),
             {unique(1), unique(3)}},
        Case{"names a and a", replyRequested() + pdf(1, "a") + pdf(2, "a"), {unique(1), unique(2)}},
        Case{"names a and A", replyRequested() + pdf(1, "a") + pdf(2, "A"), {}},
        Case{"two attachments without a name",
             replyRequested() + attachment(1, "", "application/pdf", "QUJD", "3") +
                 attachment(2, "", "application/pdf", "QUJD", "3"),
             {mandatory(attachmentField(1, "Dateibezeichnung")),
              mandatory(attachmentField(2, "Dateibezeichnung"))}}));

// What the checks find is no longer applicable for the rules of the same run: two equal names
// give the formal error on both and no "Anhaenge_1"; without the checks the rule reports once, on
// the first attachment.
TEST(VgnAnzeigeHhStructure, EqualNamesAreMarkedForTheRulesOfTheRun) {
  const Values twice = replyRequested() + pdf(1, "a") + pdf(2, "a");
  EXPECT_THAT(briefFindings(Support::check(validNotification() + twice),
                            std::set<std::string>{"uniqueIndex", "Anhaenge_1"}),
              ::testing::ElementsAre(unique(1), unique(2)));

  class NameUniquenessOnly final : public kalvorrules_54_0::IValidatorIntern {
   public:
    void runVkRegeln(vopa::generated::Controller&) const override {}
    void runRegeln(vopa::generated::Controller& controller,
                   const kalvorrules_54_0::ValidationParameters&) const override {
      vopa::generated::attachment_rules::bezeichnungEindeutig(controller, {1});
    }
  } rule;
  const auto& metadata = *Meta_vopa_vgnanzeigehh_3::instance()->getMetaDataValidierung();
  const struct {
    Values values;
    std::vector<std::string> expected;
  } rows[] = {
      {twice, {"F Anhaenge_1 " + attachmentField(1, "Dateibezeichnung")}},
      {replyRequested() + pdf(1, "a") + pdf(2, "b") + pdf(3, "b"),
       {"F Anhaenge_1 " + attachmentField(1, "Dateibezeichnung")}},
      {replyRequested() + pdf(1, "a") + pdf(2, "A"), {}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(briefFindings(checkRuleSet(rule, metadata, row.values),
                            std::set<std::string>{"Anhaenge_1"}),
              row.expected);
  }
}

// The text of a missing mandatory field is the catalogue's, filed by the formal check.
TEST(VgnAnzeigeHhStructure, AMissingMandatoryFieldCarriesTheCataloguesText) {
  const ValidationRun run = Support::check(
      validNotification() + replyRequested() + attachment(1, "", "application/pdf", "QUJD", ""), 0);
  const auto findings = findingsOf(run, "mandatoryField");
  ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(run.findings);
  EXPECT_EQ(findings[0].rulePath, "formalePruefung");
  EXPECT_EQ(findings[0].text,
            "'$/Nutzdaten/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]$': Das Feld muss "
            "angegeben werden.");
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3::testing
