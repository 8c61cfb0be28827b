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

const std::string kGruppe = "/Anhaenge/Anhaenge";
const std::string kGewuenscht = kGruppe + "/Rueckmeldung/RueckmeldungGewuenscht";

std::string anhangFeld(int n, const std::string& feld) {
  return kGruppe + "/Anhang[" + std::to_string(n) + "]/" + feld;
}

// Attachment n with those of its four fields that are not empty.
Values anhang(int n, const std::string& bezeichnung, const std::string& typ,
              const std::string& inhalt, const std::string& groesse) {
  Values werte;
  if (!bezeichnung.empty()) werte.push_back({anhangFeld(n, "Dateibezeichnung"), bezeichnung});
  if (!typ.empty()) werte.push_back({anhangFeld(n, "Dateityp"), typ});
  if (!inhalt.empty()) werte.push_back({anhangFeld(n, "Dateiinhalt"), inhalt});
  if (!groesse.empty()) werte.push_back({anhangFeld(n, "Dateigroesse"), groesse});
  return werte;
}
Values pdf(int n, const std::string& groesse = "9") {
  return anhang(n, "Beleg" + std::to_string(n) + ".pdf", "application/pdf", "JVBERi0xLjQK",
                groesse);
}
const Values kRueckmeldungTrue{{kGewuenscht, "true"}};

// A finding in short: the id, the reported field path with its occurrences and error or hint.
std::string kurz(const Finding& befund) {
  return (befund.isError ? "F " : "H ") + befund.ruleId + " " + befund.field;
}

// The findings on the attachments part, in the order filed.
std::vector<std::string> anhangBefunde(const ValidationRun& lauf) {
  std::vector<std::string> result;
  for (const Finding& befund : lauf.findings) {
    if (befund.field.starts_with("/Anhaenge")) result.push_back(kurz(befund));
  }
  return result;
}

// The reported field as the findings write it, the first occurrence without brackets.
std::string anhangAt(int n, const std::string& name) {
  return n == 1 ? kGruppe + "/Anhang/" + name : anhangFeld(n, name);
}
const std::string& kGewuenschtAt = kGewuenscht;

const std::string kHinweis9 = "H Anhaenge_9 " + anhangAt(1, "Dateibezeichnung");

struct Fall {
  const char* name;
  Values werte;
  std::vector<std::string> erwartet;
};

void PrintTo(const Fall& fall, std::ostream* out) { *out << fall.name; }

class AttachmentRules : public ::testing::TestWithParam<Fall> {};

// Errors and hints requested: every list of the attachments runs after the structural checks.
TEST_P(AttachmentRules, ReportsExactlyTheAttachmentFindings) {
  const Fall& fall = GetParam();
  const ValidationRun lauf = pruefeAnhaenge(gueltigeAnmeldung() + fall.werte, 3);
  EXPECT_THAT(anhangBefunde(lauf), ::testing::UnorderedElementsAreArray(fall.erwartet));
}

// The same through the dataset's whole rule set, once every family is built.
TEST_P(AttachmentRules, ReportsTheSameThroughTheWholeRuleSet) {
  const Fall& fall = GetParam();
  const ValidationRun lauf = Support::check(gueltigeAnmeldung() + fall.werte, 3);
  EXPECT_THAT(anhangBefunde(lauf), ::testing::UnorderedElementsAreArray(fall.erwartet));
}

const std::string kGross = "10485760";

INSTANTIATE_TEST_SUITE_P(
    AlleRegeln, AttachmentRules,
    ::testing::Values(
        Fall{"complete attachment: the notice only", pdf(1) + kRueckmeldungTrue, {kHinweis9}},
        Fall{"size at the limit passes", pdf(1, kGross) + kRueckmeldungTrue, {kHinweis9}},
        Fall{"one byte above the limit",
             pdf(1, "10485761") + kRueckmeldungTrue,
             {"F Anhaenge_10 " + anhangAt(1, "Dateigroesse"), kHinweis9}},
        Fall{"total at the limit passes",
             pdf(1, kGross) + pdf(2, kGross) + pdf(3, kGross) + pdf(4, "7242720") +
                 kRueckmeldungTrue,
             {kHinweis9}},
        Fall{"total one byte above: once, on the first attachment",
             pdf(1, "7242721") + pdf(2, kGross) + pdf(3, kGross) + pdf(4, kGross) +
                 kRueckmeldungTrue,
             {"F Anhaenge_11 " + anhangAt(1, "Dateigroesse"), kHinweis9}},
        Fall{"type in capitals",
             anhang(1, "Beleg.pdf", "application/PDF", "JVBERi0xLjQK", "9") + kRueckmeldungTrue,
             {"F Anhaenge_16 " + anhangAt(1, "Dateityp"), kHinweis9}},
        Fall{"type missing: the mandatory check only",
             anhang(1, "Beleg.pdf", "", "JVBERi0xLjQK", "9") + kRueckmeldungTrue,
             {"F mandatoryField " + anhangAt(1, "Dateityp"), kHinweis9}},
        Fall{"content missing",
             anhang(1, "Beleg.pdf", "application/pdf", "", "") + kRueckmeldungTrue,
             {"F Anhaenge_3 " + anhangAt(1, "Dateibezeichnung"), kHinweis9}},
        // Both occurrences are excluded by the uniqueness check before the rules run, so the
        // duplicate test of Anhaenge_1 sees neither of them.
        Fall{"same designation twice",
             anhang(1, "Beleg.pdf", "application/pdf", "QUJD", "3") +
                 anhang(2, "Beleg.pdf", "application/pdf", "QUJD", "3") + kRueckmeldungTrue,
             {"F uniqueIndex " + anhangAt(1, "Dateibezeichnung"),
              "F uniqueIndex " + anhangAt(2, "Dateibezeichnung"), kHinweis9}},
        Fall{"three equal designations, and one differing only in case",
             anhang(1, "B.pdf", "application/pdf", "QUJD", "3") +
                 anhang(2, "b.pdf", "application/pdf", "QUJD", "3") +
                 anhang(3, "B.pdf", "application/pdf", "QUJD", "3") +
                 anhang(4, "B.pdf", "application/pdf", "QUJD", "3") + kRueckmeldungTrue,
             {"F uniqueIndex " + anhangAt(1, "Dateibezeichnung"),
              "F uniqueIndex " + anhangAt(3, "Dateibezeichnung"),
              "F uniqueIndex " + anhangAt(4, "Dateibezeichnung"), kHinweis9}},
        Fall{"reply request false",
             pdf(1) + Values{{kGewuenscht, "false"}},
             {"F Anhaenge_21 " + kGewuenschtAt, kHinweis9}},
        // The formal check refuses the value, so the rule sees it neither present nor absent.
        Fall{"reply request True",
             pdf(1) + Values{{kGewuenscht, "True"}},
             {"F feldJaNeinFalsch " + kGewuenschtAt, kHinweis9}},
        // Excluded by its mandatory check, the field is neither present nor absent for the rule.
        Fall{"reply part without the request",
             pdf(1) + Values{{kGruppe + "/Rueckmeldung/EmailRueckmeldung", "info@example.org"}},
             {"F mandatoryField " + kGewuenschtAt, kHinweis9}},
        Fall{"no reply part",
             pdf(1),
             {"F Anhaenge_15 " + kGewuenschtAt, "F Anhaenge_21 " + kGewuenschtAt, kHinweis9}},
        Fall{"attachments group without an attachment",
             kRueckmeldungTrue,
             {"F Anhaenge_2 " + anhangAt(1, "Dateiinhalt")}},
        Fall{"no attachments part", {}, {}}),
    [](const ::testing::TestParamInfo<Fall>& info) { return "Fall" + std::to_string(info.index); });

// The rule kind picks the lists. The structural checks run in every kind, but a hints-only run
// files no formal error, theirs included.
TEST(AttachmentRulesRegelart, TheNoticeIsTheOnlyFindingOfAHintsOnlyRun) {
  const Values werte = anhang(1, "Beleg.pdf", "image/png", "QUJD", "3") +
                       anhang(2, "", "application/pdf", "QUJD", "3") + kRueckmeldungTrue;
  const std::string pflicht = "F mandatoryField " + anhangAt(2, "Dateibezeichnung");
  const std::string typ = "F Anhaenge_16 " + anhangAt(1, "Dateityp");
  struct Zeile {
    int regelart;
    std::vector<std::string> erwartet;
  };
  for (const Zeile& zeile :
       {Zeile{0, {pflicht, typ}}, Zeile{1, {kHinweis9}}, Zeile{3, {pflicht, typ, kHinweis9}}}) {
    EXPECT_THAT(anhangBefunde(pruefeAnhaenge(werte, zeile.regelart)),
                ::testing::UnorderedElementsAreArray(zeile.erwartet))
        << "Regelart " << zeile.regelart;
  }
}

struct Meldung {
  const char* ruleId;
  Values werte;
  const char* rulePath;
  std::string text;
};

// Each rule files under its own path with its own text; the file-type rule's path names only the
// context root although it iterates the attachments.
TEST(AttachmentRulesMeldungen, EachRuleFilesUnderItsPathWithItsText) {
  const Values zuGross = anhang(1, "A.pdf", "application/pdf", "QUJD", "10485761");
  const std::vector<Meldung> meldungen{
      {"Anhaenge_2", kRueckmeldungTrue, "/Anhaenge/Anhaenge/Mindestens_ein_Anhang",
       "Werden Anhänge verwendet, so müssen die vollständigen Daten zu mindestens einem Anhang "
       "angegeben werden."},
      {"Anhaenge_3", anhang(1, "A.pdf", "application/pdf", "", ""),
       "/Anhaenge/Anhaenge/Anhang/Dateieigenschaften_gemeinsam_vopa",
       "Die Felder Bezeichnung, Dateityp und Inhalt müssen gemeinsam angegeben werden."},
      {"Anhaenge_10", zuGross,
       "/Anhaenge/Anhaenge/Anhang/Dateigroesse_einzelner_Anhang_ueberschritten",
       "Die Dateigröße des Anhangs übersteigt die maximal zulässige Dateigröße von 10 MiB "
       "(10.485.760 Byte)."},
      {"Anhaenge_11", zuGross + pdf(2, kGross) + pdf(3, kGross) + pdf(4, kGross),
       "/Anhaenge/Anhaenge/Dateigroesse_Anhaenge_Gesamt_ueberschritten",
       "Die gesamte Dateigröße aller Anhänge übersteigt die maximal zulässige gesamte Dateigröße "
       "von 38,7 MB (38.700.000 Byte)."},
      {"Anhaenge_15", pdf(1), "/Anhaenge/Anhaenge/Rueckmeldung_erforderlich",
       "Die Verwendung von Anhängen erfordert Angaben zur Rückmeldung."},
      {"Anhaenge_16", anhang(1, "A.pdf", "image/png", "QUJD", "3"),
       "/Anhaenge/Dateitypbeschraenkung_Anh_KTTAnmeldungHH",
       "Aktuell werden nur Anhänge vom Dateityp \"application/pdf\" unterstützt."},
      {"Anhaenge_21", pdf(1) + Values{{kGewuenscht, "false"}},
       "/Anhaenge/Rueckmeldung_ist_nicht_True",
       "Bei dieser Datenart ist die automatische Kalvor-Rückmeldung verpflichtend."},
  };
  for (const Meldung& meldung : meldungen) {
    const std::vector<Finding> befunde =
        findingsOf(pruefeAnhaenge(meldung.werte, 0), meldung.ruleId);
    ASSERT_EQ(befunde.size(), 1u) << meldung.ruleId;
    EXPECT_EQ(befunde[0].rulePath, meldung.rulePath);
    EXPECT_EQ(befunde[0].text, meldung.text);
    EXPECT_TRUE(befunde[0].isError) << meldung.ruleId;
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
