// The attachment rules as this dataset's own lists run them, without the other rule families;
// the cases through every dataset's whole rule set are in
// tests/generated/common/Attachments_test.cpp.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "generated/common/RuleSetFrame.h"
#include "generated/common/ValidatorFrame.h"
#include "generated/kttanmeldunghh_3/Meta_vopa_kttanmeldunghh_3.h"
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"
#include "kalvorrules/core/IValidatorIntern.h"
#include "tests/generated/common/support/AttachmentCases.h"
#include "tests/generated/kttanmeldunghh_3/support/DatasetTestSupport.h"

namespace vopa_kttanmeldunghh_3::testing {
namespace {

using kalvorrules_54_0::MainValidatorController;

// The attachment rules as the dataset's own lists run them: its structural list, the reply-request
// rule of its document lists and its lists of the context "Anhaenge", so that these tests do not
// depend on the other rule families.
class AnhangRegelset final : public kalvorrules_54_0::IValidatorIntern {
 public:
  explicit AnhangRegelset(const Meta_vopa_kttanmeldunghh_3* meta) : regeln_(meta) {}
  void runVkRegeln(MainValidatorController& c) const override { regeln_.runVkRegeln(c); }
  void runRegeln(MainValidatorController& c,
                 const kalvorrules_54_0::ValidationParameters& parameter) const override {
    using vopa::generated::RuleKind;
    using vopa::generated::runContext;
    using R = R_vopa_kttanmeldunghh_3;
    constexpr auto kAnhaenge = R::Context::Anhaenge;
    switch (parameter.getRegelart()) {
      case 0:
        vopa::generated::SharedRules<R>::rueckmeldungIstNichtTrue(regeln_, c, {0});
        runContext<R, kAnhaenge, RuleKind::Fehler>(regeln_, c);
        return;
      case 1:
        runContext<R, kAnhaenge, RuleKind::Hinweis>(regeln_, c);
        return;
      case 3:
        vopa::generated::SharedRules<R>::rueckmeldungIstNichtTrue(regeln_, c, {0});
        runContext<R, kAnhaenge, RuleKind::Alle>(regeln_, c);
        return;
      default:
        return;
    }
  }

 private:
  R_vopa_kttanmeldunghh_3 regeln_;
};

class AnhangValidator final
    : public vopa::generated::ValidatorFrame<Meta_vopa_kttanmeldunghh_3, AnhangRegelset> {
 public:
  constexpr AnhangValidator() : ValidatorFrame("vopa_kttanmeldunghh_3") {}
};

// checkAll over the attachment rules, with the real formal check before them.
ValidationRun pruefeAnhaenge(const Values& werte, int regelart) {
  static AnhangValidator validator;
  return checkWith(validator, werte, regelart);
}

const std::string kGewuenscht = "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht";
const Values kRueckmeldungTrue{{kGewuenscht, "true"}};
const std::string kFileTypeRulePath = R_vopa_kttanmeldunghh_3::kFileTypeRulePath;

Values pdf(int n, const std::string& groesse = "9") {
  return attachment(n, "Beleg" + std::to_string(n) + ".pdf", "application/pdf", "JVBERi0xLjQK",
                    groesse);
}

class AttachmentRules : public ::testing::TestWithParam<AttachmentStructureCase> {};

// Errors and hints requested: every list of the attachments runs after the structural checks.
TEST_P(AttachmentRules, ReportsExactlyTheAttachmentFindings) {
  const AttachmentStructureCase& fall = GetParam();
  const std::vector<std::string> befunde =
      briefFindings(pruefeAnhaenge(gueltigeAnmeldung() + fall.values, 3));
  if (fall.ordered) {
    EXPECT_EQ(befunde, fall.expected);
  } else {
    EXPECT_THAT(befunde, ::testing::UnorderedElementsAreArray(fall.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(AlleRegeln, AttachmentRules,
                         ::testing::ValuesIn(attachmentStructureCases()),
                         [](const ::testing::TestParamInfo<AttachmentStructureCase>& info) {
                           return "Fall" + std::to_string(info.index);
                         });

// The rule kind picks the lists. The structural checks run in every kind, but a hints-only run
// files no formal error, theirs included.
TEST(AttachmentRulesRegelart, TheNoticeIsTheOnlyFindingOfAHintsOnlyRun) {
  const Values werte = attachment(1, "Beleg.pdf", "image/png", "QUJD", "3") +
                       attachment(2, "", "application/pdf", "QUJD", "3") + kRueckmeldungTrue;
  const std::string pflicht = "F mandatoryField " + attachmentField(2, "Dateibezeichnung");
  const std::string typ = "F Anhaenge_16 " + attachmentField(1, "Dateityp");
  const std::string hinweis = "H Anhaenge_9 " + attachmentField(1, "Dateibezeichnung");
  struct Zeile {
    int regelart;
    std::vector<std::string> erwartet;
  };
  for (const Zeile& zeile :
       {Zeile{0, {pflicht, typ}}, Zeile{1, {hinweis}}, Zeile{3, {pflicht, typ, hinweis}}}) {
    EXPECT_THAT(briefFindings(pruefeAnhaenge(werte, zeile.regelart), "/Anhaenge"),
                ::testing::UnorderedElementsAreArray(zeile.erwartet))
        << "Regelart " << zeile.regelart;
  }
}

// Each rule files under its own path with its own text, on the field given; the file-type rule's
// path names only the context root although it iterates the attachments.
TEST(AttachmentRulesMeldungen, EachRuleFilesUnderItsPathWithItsText) {
  const std::string gross = "10485760";
  const Values zuGross = attachment(1, "A.pdf", "application/pdf", "QUJD", "10485761");
  const struct {
    const char* ruleId;
    Values werte;
    std::string feld;
  } meldungen[] = {
      {"Anhaenge_2", kRueckmeldungTrue, attachmentField(1, "Dateiinhalt")},
      {"Anhaenge_3", attachment(1, "A.pdf", "application/pdf", "", ""),
       attachmentField(1, "Dateibezeichnung")},
      {"Anhaenge_10", zuGross, attachmentField(1, "Dateigroesse")},
      {"Anhaenge_11", zuGross + pdf(2, gross) + pdf(3, gross) + pdf(4, gross),
       attachmentField(1, "Dateigroesse")},
      {"Anhaenge_15", pdf(1), kGewuenscht},
      {"Anhaenge_16", attachment(1, "A.pdf", "image/png", "QUJD", "3"),
       attachmentField(1, "Dateityp")},
      {"Anhaenge_21", pdf(1) + Values{{kGewuenscht, "false"}}, kGewuenscht},
  };
  EXPECT_EQ(kFileTypeRulePath, "/Anhaenge/Dateitypbeschraenkung_Anh_KTTAnmeldungHH");
  for (const auto& meldung : meldungen) {
    EXPECT_EQ(
        findingsOf(pruefeAnhaenge(meldung.werte, 0), meldung.ruleId),
        std::vector<Finding>{attachmentFinding(meldung.ruleId, meldung.feld, kFileTypeRulePath)})
        << meldung.ruleId;
  }
}

TEST(AttachmentRulesMeldungen, TheNoticeIsOneHintOfTheFullText) {
  const std::vector<Finding> befunde = findingsOf(pruefeAnhaenge(pdf(1) + pdf(2), 1), "Anhaenge_9");
  ASSERT_EQ(befunde.size(), 1u);
  EXPECT_FALSE(befunde[0].isError);
  EXPECT_EQ(befunde[0].rulePath, "/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW");
  EXPECT_EQ(befunde[0].text.size(), 1711u);
  EXPECT_THAT(befunde[0].text,
              ::testing::AllOf(::testing::StartsWith("Ihre Anhänge werden auf den Servern der "
                                                     "Finanzverwaltung automatisiert"),
                               ::testing::EndsWith("Bitte verwahren Sie daher weiterhin das "
                                                   "Original.")));
}

}  // namespace
}  // namespace vopa_kttanmeldunghh_3::testing
