// The rule lists as a run walks them, told by the timing line every rule leaves under trace.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_wtbanmeldunghb_2 {
namespace {

using namespace testing;
using Keys = std::vector<std::string>;

// These keys are compared in sequence with what a run leaves in its log, so their order is the
// order of execution and not just a grouping.
const Keys kStructural = {
    "rkz_vk_vkRueckmeldungGewuenscht_req",
    "rkz_vk_vkDateibezeichnung_req",
    "rkz_vk_vkDateityp_req",
    "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
};
// The order here also fixes the order of findings in the other tests: the salutation rule stands
// in this list and therefore reports before the address rules of the main form.
const Keys kDocument = {
    "rkz_WTBAnmeld_HB_1009",           "rkz_WTBAnmeld_HB_1008_vopa", "rkz_WTBAnmeld_HB_1001",
    "rkz_WTBAnmeld_HB_1002",           "rkz_AnredeId_angegeben",     "rkz_WTBAnmeld_HB_1003",
    "rkz_WTBAnmeld_HB_1301",           "rkz_WTBAnmeld_HB_1004",      "rkz_WTBAnmeld_HB_1302",
    "rkz_Rueckmeldung_ist_nicht_True",
};
const Keys kReturnErrors = {
    "rkz_WTBAnmeld_HB_1304",   "rkz_WTBAnmeld_HB_1010",   "rkz_Person_vollstaendig",
    "rkz_Firma_vollstaendig",  "rkz_Anschrift_angegeben", "rkz_NNat_angegeben",
    "rkz_StrAdr_vollstaendig",
};
const Keys kReturnHints = {"rkz_StrAdr_Hinweis_Str_HausNr"};
// Each site rule is expected once per run although the valid return has two sites, as a rule walks
// the sites itself.
const Keys kSites = {"rkz_WTBAnmeld_HB_1005", "rkz_WTBAnmeld_HB_1006", "rkz_WTBAnmeld_HB_1007",
                     "rkz_WTBAnmeld_HB_1303"};
const Keys kAttachmentErrors = {
    "rkz_Dateitypbeschraenkung_Anh_WTBAnmeldungHB",
    "rkz_Bezeichnung_eindeutig",
    "rkz_Mindestens_ein_Anhang",
    "rkz_Rueckmeldung_erforderlich",
    "rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten",
    "rkz_Dateieigenschaften_gemeinsam_vopa",
    "rkz_Dateigroesse_einzelner_Anhang_ueberschritten",
};
const Keys kAttachmentHints = {"rkz_Verarbeitung_Anhaenge_HW"};

// Rules of the structural and the document list are expected in the form atIndexZero gives them,
// those of the other lists under their bare keys.
Keys structural() { return atIndexZero(kStructural); }

// The valid return alone has no attachment, so the attachment lists would stay out of a run. These
// values bring that context in, which the tests over all lists depend on.
Values withAttachment() {
  return validReturn() + Values{{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"},
                                {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Mietvertrag"},
                                {"/Anhaenge/Anhaenge/Anhang/Dateityp", "application/pdf"},
                                {"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", "JVBERi0="}};
}

TEST(WtbRuleLists, ListsHoldTheThirtyFourRulesOnce) {
  const Keys all = concat({kStructural, kDocument, kReturnErrors, kReturnHints, kSites,
                           kAttachmentErrors, kAttachmentHints});
  // The lists add up as 4 + 10 + 7 + 1 + 4 + 7 + 1 = 34. The size alone would still pass if one
  // key stood twice and another were lost; the set rules that out.
  EXPECT_EQ(all.size(), 34u);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 34u);
}

// The lists as Rules.def expands them; the annex and the document level have no hint list.
TEST(WtbRuleLists, RulesDefExpandsToTheseLists) {
  using R = R_vopa_wtbanmeldunghb_2;
  using vopa::generated::RuleKind;
  EXPECT_EQ(Support::listKeys(R::Context::Anhaenge, RuleKind::Vk), kStructural);
  EXPECT_EQ(Support::listKeys(R::Context::WTBAnmeldungHB, RuleKind::Vk), Keys{});
  EXPECT_EQ(Support::listKeys(R::Context::Dokument, RuleKind::Fehler), kDocument);
  EXPECT_EQ(Support::listKeys(R::Context::Dokument, RuleKind::Hinweis), Keys{});
  // Asking for all kinds gives the errors followed by the hints of the same context.
  EXPECT_EQ(Support::listKeys(R::Context::WTBAnmeldungHB, RuleKind::Alle),
            concat({kReturnErrors, kReturnHints}));
  EXPECT_EQ(Support::listKeys(R::Context::WTBAnmeldungHBA1, RuleKind::Fehler), kSites);
  EXPECT_EQ(Support::listKeys(R::Context::WTBAnmeldungHBA1, RuleKind::Hinweis), Keys{});
  EXPECT_EQ(Support::listKeys(R::Context::Anhaenge, RuleKind::Alle),
            concat({kAttachmentErrors, kAttachmentHints}));
}

TEST(WtbRuleLists, EachKindRunsItsListsAfterTheStructuralChecks) {
  const Keys document = atIndexZero(kDocument);
  // Kind 2 stops after the 4 structural checks, kind 0 adds the errors for 32 rules, kind 1 adds
  // only the hints for 6, and kind 3 runs all 34. In kind 3 the hints follow the errors of their
  // own context, so the main form's hint runs before the site rules and not at the end.
  const struct {
    int regelart;
    Keys expected;
  } rows[] = {
      {2, structural()},
      {0, concat({structural(), document, kReturnErrors, kSites, kAttachmentErrors})},
      {1, concat({structural(), kReturnHints, kAttachmentHints})},
      {3, concat({structural(), document, kReturnErrors, kReturnHints, kSites, kAttachmentErrors,
                  kAttachmentHints})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.regelart);
    const ValidationRun run = Support::check(withAttachment(), row.regelart, true);
    EXPECT_EQ(rulesRun(run), row.expected);
  }
}

// Without a context in the data its lists stay out; the document list and the structural list
// still run.
TEST(WtbRuleLists, AContextMissingFromTheDataLeavesOutOnlyItsLists) {
  // The valid return has no attachments either, so both the site and the attachment lists are
  // missing here.
  const ValidationRun noSites = Support::check(withoutSites(validReturn()), 3, true);
  EXPECT_EQ(rulesRun(noSites),
            concat({structural(), atIndexZero(kDocument), kReturnErrors, kReturnHints}));
  // The missing sites are still reported, because that rule belongs to the document list and not
  // to the annex it asks about.
  EXPECT_EQ(findingsOf(noSites, "WTBAnmeld_HB_1009").size(), 1u);
  const Values onlyAttachments = {
      {"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"}};
  EXPECT_EQ(rulesRun(Support::check(onlyAttachments, 3, true)),
            concat({structural(), atIndexZero(kDocument), kAttachmentErrors, kAttachmentHints}));
}

// The structural checks run before the kind is looked at; an unsupported kind then ends the run
// with the frame's error, logged under this dataset's validator name.
TEST(WtbRuleLists, AnUnsupportedKindEndsTheRunAfterTheStructuralChecks) {
  for (const int regelart : {5, -1}) {
    SCOPED_TRACE(regelart);
    // The run is declared outside the try block and filled in place, so what was logged before the
    // exception can still be examined after it.
    ValidationRun run;
    const std::string text = "Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.";
    try {
      Support::checkInto(run, withAttachment(), regelart, true);
      // Without this a run that accepts the kind would pass the try block unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), text);
    }
    EXPECT_EQ(rulesRun(run), structural());
    std::vector<std::string> errors;
    for (const auto& line : run.log.lines) {
      // The log also holds the trace lines of the structural checks, so only the error level is
      // kept; the match below then demands exactly one error.
      if (line.level == "error") errors.push_back(line.text);
    }
    EXPECT_THAT(errors,
                ::testing::ElementsAre(
                    "Unerwarteter Fehler in Validator_vopa_wtbanmeldunghb_2::checkAll(): " + text));
  }
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
