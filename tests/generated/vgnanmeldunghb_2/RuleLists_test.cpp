// The rule lists as a run walks them, told by the timing line every rule leaves under trace.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace testing;
using Keys = std::vector<std::string>;
using vopa::generated::RuleKind;
using R = R_vopa_vgnanmeldunghb_2;

const Keys kStructural = {
    "rkz_vk_vkRueckmeldungGewuenscht_req",
    "rkz_vk_vkDateibezeichnung_req",
    "rkz_vk_vkDateityp_req",
    "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
};
const Keys kDocument = {
    "rkz_VGNAnmeld_HB_1054", "rkz_VGNAnmeld_HB_1053_vopa", "rkz_VGNAnmeld_HB_1001",
    "rkz_VGNAnmeld_HB_1002", "rkz_AnredeId_angegeben",     "rkz_VGNAnmeld_HB_1011",
    "rkz_VGNAnmeld_HB_1012", "rkz_VGNAnmeld_HB_1301",      "rkz_VGNAnmeld_HB_1013",
    "rkz_VGNAnmeld_HB_1014", "rkz_VGNAnmeld_HB_1302",      "rkz_VGNAnmeld_HB_1015",
    "rkz_VGNAnmeld_HB_1016", "rkz_VGNAnmeld_HB_1303",      "rkz_VGNAnmeld_HB_1017",
    "rkz_VGNAnmeld_HB_1018", "rkz_VGNAnmeld_HB_1304",      "rkz_VGNAnmeld_HB_1019",
    "rkz_VGNAnmeld_HB_1020", "rkz_VGNAnmeld_HB_1305",      "rkz_VGNAnmeld_HB_1021",
    "rkz_VGNAnmeld_HB_1022", "rkz_VGNAnmeld_HB_1306",      "rkz_VGNAnmeld_HB_1023",
    "rkz_VGNAnmeld_HB_1024", "rkz_VGNAnmeld_HB_1307",      "rkz_VGNAnmeld_HB_1312",
    "rkz_VGNAnmeld_HB_1313", "rkz_VGNAnmeld_HB_1314",      "rkz_VGNAnmeld_HB_1315",
    "rkz_VGNAnmeld_HB_1316", "rkz_VGNAnmeld_HB_1317",      "rkz_Rueckmeldung_ist_nicht_True",
};
const Keys kReturnErrors = {
    "rkz_VGNAnmeld_HB_1320",   "rkz_VGNAnmeld_HB_1055",   "rkz_Person_vollstaendig",
    "rkz_Firma_vollstaendig",  "rkz_Anschrift_angegeben", "rkz_NNat_angegeben",
    "rkz_StrAdr_vollstaendig", "rkz_VGNAnmeld_HB_1025",   "rkz_VGNAnmeld_HB_1026",
    "rkz_VGNAnmeld_HB_1308",
};
const Keys kReturnHints = {"rkz_StrAdr_Hinweis_Str_HausNr"};
const Keys kA1 = {
    "rkz_VGNAnmeld_HB_1003", "rkz_VGNAnmeld_HB_1004", "rkz_VGNAnmeld_HB_1310",
    "rkz_VGNAnmeld_HB_1027", "rkz_VGNAnmeld_HB_1028", "rkz_VGNAnmeld_HB_1311",
};
// Schedules A2 to A7: set-up date, set-up address, removal date, the two total rules.
Keys schedule(int n) {
  const auto key = [](int number) { return "rkz_VGNAnmeld_HB_" + std::to_string(number); };
  return {key(1003 + n), key(1045 + n), key(1027 + n), key(1031 + 2 * n), key(1032 + 2 * n)};
}
const Keys kAttachmentErrors = {
    "rkz_Dateitypbeschraenkung_Anh_VGNAnmeldungHB",
    "rkz_Bezeichnung_eindeutig",
    "rkz_Mindestens_ein_Anhang",
    "rkz_Rueckmeldung_erforderlich",
    "rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten",
    "rkz_Dateieigenschaften_gemeinsam_vopa",
    "rkz_Dateigroesse_einzelner_Anhang_ueberschritten",
};
const Keys kAttachmentHints = {"rkz_Verarbeitung_Anhaenge_HW"};

Keys schedules() {
  return concat(
      {kA1, schedule(2), schedule(3), schedule(4), schedule(5), schedule(6), schedule(7)});
}

// The valid return with every schedule present (one place with an address each) and one
// attachment.
Values everyContext() {
  Values values = validReturn();
  const char* places[] = {
      "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig", "/VGNAnmeldungHBA4/GSG_ohne_Gewinn",
      "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig",
      "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete", "/VGNAnmeldungHBA7/Musikautomaten"};
  for (const char* place : places) values.push_back({std::string(place) + "/Aufstellort", "Hier"});
  return values + Values{{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"},
                         {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Beleg 1"},
                         {"/Anhaenge/Anhaenge/Anhang/Dateityp", "application/pdf"},
                         {"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", "JVBERi0="}};
}

TEST(VgnHbRuleLists, ListsHoldTheNinetyTwoRulesOnce) {
  const Keys all = concat({kStructural, kDocument, kReturnErrors, kReturnHints, schedules(),
                           kAttachmentErrors, kAttachmentHints});
  EXPECT_EQ(all.size(), 92u);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 92u);
  EXPECT_EQ(kDocument.size(), 33u);
  EXPECT_EQ(concat({kDocument, kReturnErrors, schedules(), kAttachmentErrors}).size(), 86u);
}

// Twenty runners, one per context and kind with rules: the return and the attachments run under
// all three kinds, the schedules under errors and all; with the document lists and the structural
// list, twenty-three lists.
// The runners of a context: one per kind with rules.
template <R::Context context>
constexpr int runnersOf() {
  using vopa::generated::hasList;
  return hasList<R, context, RuleKind::Fehler>() + hasList<R, context, RuleKind::Hinweis>() +
         hasList<R, context, RuleKind::Alle>();
}

TEST(VgnHbRuleLists, TwentyRunnersAndTwentyThreeLists) {
  using vopa::generated::hasList;
  using C = R::Context;
  constexpr int runners = runnersOf<C::VGNAnmeldungHB>() + runnersOf<C::VGNAnmeldungHBA1>() +
                          runnersOf<C::VGNAnmeldungHBA2>() + runnersOf<C::VGNAnmeldungHBA3>() +
                          runnersOf<C::VGNAnmeldungHBA4>() + runnersOf<C::VGNAnmeldungHBA5>() +
                          runnersOf<C::VGNAnmeldungHBA6>() + runnersOf<C::VGNAnmeldungHBA7>() +
                          runnersOf<C::Anhaenge>();
  EXPECT_EQ(runners, 20);
  EXPECT_FALSE((hasList<R, R::Context::VGNAnmeldungHBA1, RuleKind::Hinweis>()));
  EXPECT_FALSE((hasList<R, R::Context::Dokument, RuleKind::Hinweis>()));
  EXPECT_TRUE((hasList<R, R::Context::Dokument, RuleKind::Fehler>()));
  EXPECT_TRUE((hasList<R, R::Context::Anhaenge, RuleKind::Vk>()));
  EXPECT_FALSE((hasList<R, R::Context::VGNAnmeldungHB, RuleKind::Vk>()));
  EXPECT_EQ(runners + 2 + 1, 23);
}

// The lists as Rules.def expands them; the schedule lists have no hint and no structural rule.
TEST(VgnHbRuleLists, RulesDefExpandsToTheseLists) {
  EXPECT_EQ(Support::listKeys(R::Context::Anhaenge, RuleKind::Vk), kStructural);
  EXPECT_EQ(Support::listKeys(R::Context::Dokument, RuleKind::Alle), kDocument);
  EXPECT_EQ(Support::listKeys(R::Context::Dokument, RuleKind::Hinweis), Keys{});
  EXPECT_EQ(Support::listKeys(R::Context::VGNAnmeldungHB, RuleKind::Alle),
            concat({kReturnErrors, kReturnHints}));
  EXPECT_EQ(Support::listKeys(R::Context::VGNAnmeldungHB, RuleKind::Vk), Keys{});
  EXPECT_EQ(Support::listKeys(R::Context::VGNAnmeldungHBA1, RuleKind::Alle), kA1);
  const R::Context contexts[] = {R::Context::VGNAnmeldungHBA2, R::Context::VGNAnmeldungHBA3,
                                 R::Context::VGNAnmeldungHBA4, R::Context::VGNAnmeldungHBA5,
                                 R::Context::VGNAnmeldungHBA6, R::Context::VGNAnmeldungHBA7};
  for (int n = 2; n <= 7; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Support::listKeys(contexts[n - 2], RuleKind::Fehler), schedule(n));
    EXPECT_EQ(Support::listKeys(contexts[n - 2], RuleKind::Hinweis), Keys{});
  }
  EXPECT_EQ(Support::listKeys(R::Context::Anhaenge, RuleKind::Alle),
            concat({kAttachmentErrors, kAttachmentHints}));
}

TEST(VgnHbRuleLists, EachKindRunsItsListsAfterTheStructuralChecks) {
  const Keys structural = atIndexZero(kStructural);
  const Keys document = atIndexZero(kDocument);
  const struct {
    int ruleKind;
    Keys expected;
  } rows[] = {
      {2, structural},
      {0, concat({structural, document, kReturnErrors, schedules(), kAttachmentErrors})},
      {1, concat({structural, kReturnHints, kAttachmentHints})},
      {3, concat({structural, document, kReturnErrors, kReturnHints, schedules(), kAttachmentErrors,
                  kAttachmentHints})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ruleKind);
    const ValidationRun run = Support::check(everyContext(), row.ruleKind, true);
    EXPECT_EQ(rulesRun(run), row.expected);
  }
}

// A schedule or the attachments missing from the data leave out only their lists; the sums of a
// missing schedule are still checked from the document level.
TEST(VgnHbRuleLists, AContextMissingFromTheDataLeavesOutOnlyItsLists) {
  const ValidationRun run = Support::check(validReturn(), 0, true);
  EXPECT_EQ(rulesRun(run), concat({atIndexZero(kStructural), atIndexZero(kDocument), kReturnErrors,
                                   kA1, schedule(2)}));
  const Values onlyA7 = {{"/VGNAnmeldungHBA7/Musikautomaten/Aufstellort", "Hier"}};
  EXPECT_EQ(rulesRun(Support::check(onlyA7, 3, true)),
            concat({atIndexZero(kStructural), atIndexZero(kDocument), schedule(7)}));
}

// The structural checks run before the kind is looked at; what they find is filed only under a
// kind that runs errors, so an unsupported kind files nothing before the run fails.
TEST(VgnHbRuleLists, AnUnsupportedKindEndsTheRunAfterTheStructuralChecks) {
  const Values unnamed = without(everyContext(), "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung");
  for (const int ruleKind : {5, -1}) {
    SCOPED_TRACE(ruleKind);
    ValidationRun run;
    const std::string text = "Regelart " + std::to_string(ruleKind) + " wird nicht unterstuetzt.";
    try {
      Support::checkInto(run, unnamed, ruleKind, true);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), text);
    }
    EXPECT_EQ(rulesRun(run), atIndexZero(kStructural));
    EXPECT_EQ(run.findings, std::vector<Finding>{});
    std::vector<std::string> errors;
    for (const auto& line : run.log.lines) {
      if (line.level == "error") errors.push_back(line.text);
    }
    EXPECT_THAT(errors,
                ::testing::ElementsAre(
                    "Unerwarteter Fehler in Validator_vopa_vgnanmeldunghb_2::checkAll(): " + text));
  }
}

// Under the kinds that run errors the same missing name is a formal error; under hints alone and
// under none it is marked and filed nowhere.
TEST(VgnHbRuleLists, AStructuralFindingIsFiledOnlyUnderTheErrorKinds) {
  const Values unnamed = without(everyContext(), "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung");
  const struct {
    int ruleKind;
    std::size_t filed;
  } rows[] = {{0, 1}, {1, 0}, {2, 0}, {3, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ruleKind);
    EXPECT_EQ(findingsOf(Support::check(unnamed, row.ruleKind), "mandatoryField").size(),
              row.filed);
  }
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
