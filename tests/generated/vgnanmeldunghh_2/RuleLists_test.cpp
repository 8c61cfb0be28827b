// The rule lists as a run walks them, told by the timing line every rule leaves under trace.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghh_2 {
namespace {

using Keys = std::vector<std::string>;

// The order is part of the expectation and is not numeric: the tax office rule 1307 comes first,
// and 1013 stands before 1005 and 1012. The reply rule closes the list although it concerns the
// attachments part.
const Keys kDocument = {
    "rkz_VGNAnmeldHH_1307_vopa", "rkz_VGNAnmeldHH_1001", "rkz_VGNAnmeldHH_1002",
    "rkz_VGNAnmeldHH_1003",      "rkz_VGNAnmeldHH_1004", "rkz_VGNAnmeldHH_1013",
    "rkz_VGNAnmeldHH_1005",      "rkz_VGNAnmeldHH_1012", "rkz_Rueckmeldung_ist_nicht_True",
};
// From Kategorie1 to Kategorie4 each completeness rule is directly followed by the computation
// rule of the same category, 1006 by 1301 and so on. The rules on the total, 1010, 1011 and 1305,
// come last.
const Keys kReturnErrors = {
    "rkz_VGNAnmeldHH_1308",    "rkz_Person_vollstaendig", "rkz_Firma_vollstaendig",
    "rkz_Anschrift_angegeben", "rkz_AnredeId_angegeben",  "rkz_NNat_angegeben",
    "rkz_StrAdr_vollstaendig", "rkz_VGNAnmeldHH_1006",    "rkz_VGNAnmeldHH_1301",
    "rkz_VGNAnmeldHH_1007",    "rkz_VGNAnmeldHH_1302",    "rkz_VGNAnmeldHH_1008",
    "rkz_VGNAnmeldHH_1303",    "rkz_VGNAnmeldHH_1009",    "rkz_VGNAnmeldHH_1304",
    "rkz_VGNAnmeldHH_1010",    "rkz_VGNAnmeldHH_1011",    "rkz_VGNAnmeldHH_1305",
};
const Keys kReturnHints = {"rkz_StrAdr_Hinweis_Str_HausNr"};
const Keys kAttachmentErrors = {
    "rkz_Dateitypbeschraenkung_Anh_VGNAnmeldungHH",
    "rkz_Bezeichnung_eindeutig",
    "rkz_Mindestens_ein_Anhang",
    "rkz_Rueckmeldung_erforderlich",
    "rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten",
    "rkz_Dateieigenschaften_gemeinsam_vopa",
    "rkz_Dateigroesse_einzelner_Anhang_ueberschritten",
};
const Keys kAttachmentHints = {"rkz_Verarbeitung_Anhaenge_HW"};
const Keys kStructural = {
    "rkz_vk_vkRueckmeldungGewuenscht_req",
    "rkz_vk_vkDateibezeichnung_req",
    "rkz_vk_vkDateityp_req",
    "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
};

using testing::atIndexZero;
using testing::concat;

// The structural checks as their timing lines name them, with the index 0. This must stay below
// kStructural, since constants of one source file are initialised in the order of their
// definition.
const Keys kVk = atIndexZero(kStructural);

// Rules.def expands into exactly the expected lists, entry for entry: 40 rules, 34 errors,
// 2 hints and 4 structural checks, each in one list.
TEST(RuleListsVGNAnmeldungHH, RulesDefExpandsIntoTheExpectedLists) {
  using vopa::generated::RuleKind;
  using Context = R_vopa_vgnanmeldunghh_2::Context;
  using testing::Support;
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Fehler), kDocument);
  // The document level has no hints, which is why its list for Alle equals the one for Fehler.
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Hinweis), Keys{});
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Alle), kDocument);
  EXPECT_EQ(Support::listKeys(Context::VGNAnmeldungHH, RuleKind::Fehler), kReturnErrors);
  EXPECT_EQ(Support::listKeys(Context::VGNAnmeldungHH, RuleKind::Hinweis), kReturnHints);
  EXPECT_EQ(Support::listKeys(Context::VGNAnmeldungHH, RuleKind::Alle),
            concat({kReturnErrors, kReturnHints}));
  // The structural checks all hang on the attachments context, so the return's own list of them is
  // empty.
  EXPECT_EQ(Support::listKeys(Context::VGNAnmeldungHH, RuleKind::Vk), Keys{});
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Fehler), kAttachmentErrors);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Hinweis), kAttachmentHints);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Alle),
            concat({kAttachmentErrors, kAttachmentHints}));
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Vk), kStructural);
  // The errors are 9 + 18 + 7 = 34; with 2 hints and 4 structural checks that makes the 40 entries
  // of the rule table. A new rule therefore needs an entry in a list above and changed numbers
  // here.
  EXPECT_EQ(kDocument.size() + kReturnErrors.size() + kAttachmentErrors.size(), 34u);
  EXPECT_EQ(std::size(vopa::generated::RuleTables<R_vopa_vgnanmeldunghh_2>::rules), 40u);
}

// Each kind runs the structural checks first, then the document level with the index 0, then
// each context's list; the hints of a context come right after its errors.
TEST(RuleListsVGNAnmeldungHH, EachKindRunsItsListsAfterTheStructuralChecks) {
  // Only the document level and the structural checks are expected with an index; the rules of the
  // two contexts are compared by their bare keys.
  const Keys document = atIndexZero(kDocument);
  // Kind 2 runs the structural checks alone, 0 adds the errors, 1 the hints and 3 both. Kind 1
  // shows no document rule, as that level has no hints.
  const struct {
    int ruleKind;
    Keys expected;
  } rows[] = {
      {2, kVk},
      {0, concat({kVk, document, kReturnErrors, kAttachmentErrors})},
      {1, concat({kVk, kReturnHints, kAttachmentHints})},
      {3,
       concat({kVk, document, kReturnErrors, kReturnHints, kAttachmentErrors, kAttachmentHints})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ruleKind);
    // Return and attachment are both needed, because a context without data would leave its lists
    // out. The last argument asks for the trace lines that rulesRun reads.
    const testing::ValidationRun run = testing::Support::check(
        testing::validReturn() + testing::oneAttachment(), row.ruleKind, true);
    EXPECT_EQ(testing::rulesRun(run), row.expected);
  }
}

// A context the data lack runs no list of its own; the document level, the reply rule included,
// and the structural checks run all the same.
TEST(RuleListsVGNAnmeldungHH, AMissingContextLeavesOnlyItsListsOut) {
  EXPECT_EQ(testing::rulesRun(testing::Support::check(testing::validReturn(), 3, true)),
            concat({kVk, atIndexZero(kDocument), kReturnErrors, kReturnHints}));
  // With attachments only, the document rules still run, although most of them concern the absent
  // return.
  EXPECT_EQ(testing::rulesRun(testing::Support::check(testing::oneAttachment(), 0, true)),
            concat({kVk, atIndexZero(kDocument), kAttachmentErrors}));
}

TEST(RuleListsVGNAnmeldungHH, AnUnsupportedKindEndsTheRunAfterTheStructuralChecks) {
  // One value above the known kinds 0 to 3 and one below them.
  for (const int ruleKind : {4, -1}) {
    SCOPED_TRACE(ruleKind);
    // The run is created outside the try block and filled by checkInto, so its log can still be
    // read after the exception. A returned result would be lost.
    testing::ValidationRun run;
    const std::string text = "Regelart " + std::to_string(ruleKind) + " wird nicht unterstuetzt.";
    try {
      testing::Support::checkInto(run, testing::validReturn(), ruleKind, true);
      // Reached only if nothing was thrown; without it, a run that accepted the kind would pass
      // this step unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), text);
    }
    EXPECT_EQ(testing::rulesRun(run), kVk);
    std::vector<std::string> errors;
    for (const auto& line : run.log.lines) {
      // The log also holds the trace lines of the structural checks, so the error lines are picked
      // out. Exactly one is expected, carrying the text of the exception.
      if (line.level == "error") errors.push_back(line.text);
    }
    EXPECT_THAT(errors,
                ::testing::ElementsAre(
                    "Unerwarteter Fehler in Validator_vopa_vgnanmeldunghh_2::checkAll(): " + text));
  }
}

}  // namespace
}  // namespace vopa_vgnanmeldunghh_2
