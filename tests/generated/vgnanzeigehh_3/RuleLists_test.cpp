// The rule lists as a run walks them, told by the timing line every rule leaves under trace.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigehh_3::testing {
namespace {

using Keys = std::vector<std::string>;
using vopa::generated::RuleKind;
using R = R_vopa_vgnanzeigehh_3;

// Keys stand in run order throughout these lists, since the tests compare them as sequences.
// Moving a rule within its list therefore has to be followed here.
const Keys kStructure = {
    "rkz_vk_vkRueckmeldungGewuenscht_req",
    "rkz_vk_vkDateibezeichnung_req",
    "rkz_vk_vkDateityp_req",
    "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
};
// These run once for the whole document, before the rules of the notification. The stock
// comparisons 1035, 1036, 1301 and 1305 belong here, not to the notification list.
const Keys kDocumentErrors = {
    "rkz_VGNAnzeigeHH_1307_vopa", "rkz_VGNAnzeigeHH_1002", "rkz_VGNAnzeigeHH_1024",
    "rkz_VGNAnzeigeHH_1007",      "rkz_VGNAnzeigeHH_1008", "rkz_VGNAnzeigeHH_1035",
    "rkz_VGNAnzeigeHH_1010",      "rkz_VGNAnzeigeHH_1301", "rkz_VGNAnzeigeHH_1036",
    "rkz_VGNAnzeigeHH_1018",      "rkz_VGNAnzeigeHH_1305", "rkz_Rueckmeldung_ist_nicht_True",
};
const Keys kDocumentHints = {"rkz_VGNAnzeigeHH_1025"};
// The shared person and address rules appear twice, ending in _0 for the notifying party and _1
// for the installer, each block in the midst of that party's own rules.
const Keys kNotificationErrors = {
    "rkz_VGNAnzeigeHH_1308",     "rkz_VGNAnzeigeHH_1028",     "rkz_VGNAnzeigeHH_1003",
    "rkz_VGNAnzeigeHH_1004",     "rkz_VGNAnzeigeHH_1030",     "rkz_Person_vollstaendig_0",
    "rkz_Firma_vollstaendig_0",  "rkz_Anschrift_angegeben_0", "rkz_AnredeId_angegeben_0",
    "rkz_NNat_angegeben_0",      "rkz_StrAdr_vollstaendig_0", "rkz_VGNAnzeigeHH_1005",
    "rkz_VGNAnzeigeHH_1022",     "rkz_VGNAnzeigeHH_1023",     "rkz_VGNAnzeigeHH_1029",
    "rkz_Person_vollstaendig_1", "rkz_Firma_vollstaendig_1",  "rkz_Anschrift_angegeben_1",
    "rkz_AnredeId_angegeben_1",  "rkz_NNat_angegeben_1",      "rkz_StrAdr_vollstaendig_1",
    "rkz_VGNAnzeigeHH_1006",     "rkz_VGNAnzeigeHH_1037",     "rkz_VGNAnzeigeHH_1038",
    "rkz_VGNAnzeigeHH_1039",     "rkz_VGNAnzeigeHH_1041",     "rkz_VGNAnzeigeHH_1009",
    "rkz_VGNAnzeigeHH_1017",     "rkz_VGNAnzeigeHH_1026",     "rkz_VGNAnzeigeHH_1033",
    "rkz_VGNAnzeigeHH_1042",     "rkz_VGNAnzeigeHH_1014",     "rkz_VGNAnzeigeHH_1015",
    "rkz_VGNAnzeigeHH_1016",     "rkz_VGNAnzeigeHH_1019",     "rkz_VGNAnzeigeHH_1027",
    "rkz_VGNAnzeigeHH_1034",     "rkz_VGNAnzeigeHH_1043",     "rkz_VGNAnzeigeHH_1020",
    "rkz_VGNAnzeigeHH_1021",
};
const Keys kNotificationHints = {
    "rkz_StrAdr_Hinweis_Str_HausNr_0",
    "rkz_StrAdr_Hinweis_Str_HausNr_1",
};
const Keys kAttachmentErrors = {
    "rkz_Dateitypbeschraenkung_Anh_VGNAnzeigeHH",
    "rkz_Bezeichnung_eindeutig",
    "rkz_Mindestens_ein_Anhang",
    "rkz_Rueckmeldung_erforderlich",
    "rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten",
    "rkz_Dateieigenschaften_gemeinsam_vopa",
    "rkz_Dateigroesse_einzelner_Anhang_ueberschritten",
};
const Keys kAttachmentHints = {"rkz_Verarbeitung_Anhaenge_HW"};

// Holds both a notification and an attachment, so no list is left out for want of its context, and
// the data is complete enough that no error arises.
Values withAttachment() {
  return validNotification() + replyRequested() +
         attachment(1, "Aufstellvertrag", "application/pdf", "JVBERi0=", "6");
}

TEST(VgnAnzeigeHhRuleLists, SixtySevenRulesEachInOneList) {
  // The lists add up as 4 + 12 + 1 + 40 + 2 + 7 + 1 = 67. The set has the same size only if no key
  // occurs twice, within a list or across lists. Of the 67, 59 are errors and 4 are hints; the
  // other 4 are the structural checks.
  const Keys all = concat({kStructure, kDocumentErrors, kDocumentHints, kNotificationErrors,
                           kNotificationHints, kAttachmentErrors, kAttachmentHints});
  EXPECT_EQ(all.size(), 67u);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 67u);
  EXPECT_EQ(concat({kDocumentErrors, kNotificationErrors, kAttachmentErrors}).size(), 59u);
  EXPECT_EQ(concat({kDocumentHints, kNotificationHints, kAttachmentHints}).size(), 4u);
}

TEST(VgnAnzeigeHhRuleLists, RulesDefExpandsToTheseLists) {
  EXPECT_EQ(Support::listKeys(R::Context::Anhaenge, RuleKind::Vk), kStructure);
  // Structural checks exist for the attachments only, so this list is empty. Asking for Alle below
  // returns the errors first, then the hints.
  EXPECT_EQ(Support::listKeys(R::Context::VGNAnzeigeHH, RuleKind::Vk), Keys{});
  EXPECT_EQ(Support::listKeys(R::Context::Dokument, RuleKind::Fehler), kDocumentErrors);
  EXPECT_EQ(Support::listKeys(R::Context::Dokument, RuleKind::Hinweis), kDocumentHints);
  EXPECT_EQ(Support::listKeys(R::Context::VGNAnzeigeHH, RuleKind::Alle),
            concat({kNotificationErrors, kNotificationHints}));
  EXPECT_EQ(Support::listKeys(R::Context::Anhaenge, RuleKind::Alle),
            concat({kAttachmentErrors, kAttachmentHints}));
}

// Document level with {0}, then the notification, then the attachments, after the structural
// checks, which run with {0} in every kind.
TEST(VgnAnzeigeHhRuleLists, EachKindRunsItsListsAfterTheStructuralChecks) {
  // Kind 0 runs the errors, 1 the hints, 2 the structural checks alone and 3 both errors and
  // hints. Under 3 the order goes by context first: the document hints come before the
  // notification errors.
  const Keys structure = atIndexZero(kStructure);
  const struct {
    int ruleKind;
    Keys expected;
  } rows[] = {
      {2, structure},
      {0,
       concat({structure, atIndexZero(kDocumentErrors), kNotificationErrors, kAttachmentErrors})},
      {1, concat({structure, atIndexZero(kDocumentHints), kNotificationHints, kAttachmentHints})},
      {3, concat({structure, atIndexZero(concat({kDocumentErrors, kDocumentHints})),
                  kNotificationErrors, kNotificationHints, kAttachmentErrors, kAttachmentHints})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ruleKind);
    // The last argument switches trace on; rulesRun reads the timing lines and would find none
    // without it.
    const ValidationRun run = Support::check(withAttachment(), row.ruleKind, true);
    EXPECT_EQ(rulesRun(run), row.expected);
    // The conditional binds more weakly than ||, so this reads as one finding for kinds 1 and 3,
    // otherwise none. The one finding is a hint, as it is absent under kind 0.
    EXPECT_EQ(run.findings.size(), row.ruleKind == 1 || row.ruleKind == 3 ? 1u : 0u)
        << ::testing::PrintToString(run.findings);
  }
}

// Without a context in the data its list stays out; the document list and the structural list
// still run.
TEST(VgnAnzeigeHhRuleLists, AContextMissingFromTheDataLeavesOutOnlyItsLists) {
  const Keys document = atIndexZero(concat({kDocumentErrors, kDocumentHints}));
  // The structural checks are expected although there is no attachment. In the second call the
  // request for a reply is enough to bring in the attachment lists, without any file.
  EXPECT_EQ(rulesRun(Support::check(validNotification(), 3, true)),
            concat({atIndexZero(kStructure), document, kNotificationErrors, kNotificationHints}));
  EXPECT_EQ(rulesRun(Support::check(replyRequested(), 3, true)),
            concat({atIndexZero(kStructure), document, kAttachmentErrors, kAttachmentHints}));
}

// An unsupported kind fails after the structural checks, logged with the validator's prefix and
// rethrown; the checks' formal errors are filed only where errors are asked for, so none stays.
TEST(VgnAnzeigeHhRuleLists, AnUnsupportedKindEndsTheRunAfterTheStructuralChecks) {
  // One value above and one below the supported range of 0 to 3.
  for (const int ruleKind : {5, -1}) {
    SCOPED_TRACE(ruleKind);
    // Declared outside the try block and filled by checkInto, so that what was logged before the
    // exception can still be examined afterwards.
    ValidationRun run;
    const std::string text = "Regelart " + std::to_string(ruleKind) + " wird nicht unterstuetzt.";
    try {
      Support::checkInto(run, replyRequested() + attachment(1, "", "application/pdf", "QUJD", ""),
                         ruleKind, true);
      // Does not end the test, so the log and findings are still checked when no exception came.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), text);
    }
    EXPECT_EQ(rulesRun(run), atIndexZero(kStructure));
    EXPECT_EQ(run.findings, std::vector<Finding>{});
    std::vector<std::string> errors;
    for (const auto& line : run.log.lines) {
      // Other levels, such as the timing lines, are skipped. Exactly one error line must remain,
      // so logging the failure a second time on its way out would be noticed.
      if (line.level == "error") errors.push_back(line.text);
    }
    EXPECT_THAT(errors,
                ::testing::ElementsAre(
                    "Unerwarteter Fehler in Validator_vopa_vgnanzeigehh_3::checkAll(): " + text));
  }
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3::testing
