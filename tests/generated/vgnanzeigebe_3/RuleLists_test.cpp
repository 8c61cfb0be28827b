// The rule lists as a run walks them, told by the timing line every rule leaves under trace.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigebe_3 {
namespace {

using Keys = std::vector<std::string>;

// Pins down which rules are registered for each context and in which order a run executes them.
// The expected keys are written out per context and kind; one test compares them with the
// registered lists, the others with the rules traced during a run, joined by concat in running
// order. Order counts in each comparison, so moving a rule within its list fails as surely as
// dropping it. The trace has to be switched on for the runs, because rulesRun reads the rules from
// the log.
const Keys kDocument = {
    "rkz_VGNAnzeigeBE_1015_vopa", "rkz_VGNAnzeigeBE_1017",      "rkz_VGNAnzeigeBE_1019",
    "rkz_VGNAnzeigeBE_1018",      "rkz_VGNAnzeigeBE_1001",      "rkz_VGNAnzeigeBE_1003",
    "rkz_VGNAnzeigeBE_1005",      "rkz_VGNAnzeigeBE_1007",      "rkz_VGNAnzeigePara8BE_1107",
    "rkz_VGNAnzeigePara8BE_1101", "rkz_VGNAnzeigePara8BE_1109", "rkz_Rueckmeldung_ist_nicht_True",
};
// The suffix tells apart the copies of a rule that exists once per person block: _2 belongs to the
// declarant, while _1 and _0 stand in the general part's list.
const Keys kDeclarantErrors = {
    "rkz_VGNAnzeigeBE_1016",     "rkz_Person_vollstaendig_2", "rkz_Firma_vollstaendig_2",
    "rkz_Anschrift_angegeben_2", "rkz_AnredeId_angegeben_2",  "rkz_NNat_angegeben_2",
    "rkz_VGNAnzeigeBE_1024",     "rkz_StrAdr_vollstaendig_2", "rkz_Tel_vollstaendig_2",
    "rkz_IntVorw_alleine_2",
};
const Keys kDeclarantHints = {"rkz_StrAdr_Hinweis_Str_HausNr_2"};
const Keys kGeneralErrors = {
    "rkz_IBAN_BIC_Kombi_falsch", "rkz_BIC_nicht_erlaubt",     "rkz_IBAN_BIC_Land_diff",
    "rkz_BIC_ohne_IBAN",         "rkz_VGNAnzeigeBE_1004",     "rkz_VGNAnzeigeBE_1020",
    "rkz_VGNAnzeigeBE_1006",     "rkz_VGNAnzeigeBE_1021",     "rkz_VGNAnzeigeBE_1008",
    "rkz_VGNAnzeigeBE_1022",     "rkz_Person_vollstaendig_1", "rkz_Firma_vollstaendig_1",
    "rkz_Anschrift_angegeben_1", "rkz_AnredeId_angegeben_1",  "rkz_NNat_angegeben_1",
    "rkz_StrAdr_vollstaendig_1", "rkz_Tel_vollstaendig_1",    "rkz_IntVorw_alleine_1",
    "rkz_Person_vollstaendig_0", "rkz_Firma_vollstaendig_0",  "rkz_Anschrift_angegeben_0",
    "rkz_AnredeId_angegeben_0",  "rkz_NNat_angegeben_0",      "rkz_StrAdr_vollstaendig_0",
    "rkz_Tel_vollstaendig_0",    "rkz_IntVorw_alleine_0",     "rkz_VGNAnzeigeBE_1010",
    "rkz_VGNAnzeigeBE_1011",     "rkz_VGNAnzeigeBE_1012",     "rkz_VGNAnzeigeBE_1023",
};
const Keys kGeneralHints = {
    "rkz_VGNAnzeigeBE_1002",
    "rkz_StrAdr_Hinweis_Str_HausNr_1",
    "rkz_StrAdr_Hinweis_Str_HausNr_0",
};
// The order is that of registration and not of the numbers: 1122 and 1127 come first, and 1301
// stands before 1128. Sorting the entries would break the comparison.
const Keys kParagraph8 = {
    "rkz_VGNAnzeigePara8BE_1122", "rkz_VGNAnzeigePara8BE_1127", "rkz_VGNAnzeigePara8BE_1103",
    "rkz_VGNAnzeigePara8BE_1104", "rkz_VGNAnzeigePara8BE_1105", "rkz_VGNAnzeigePara8BE_1106",
    "rkz_VGNAnzeigePara8BE_1111", "rkz_VGNAnzeigePara8BE_1112", "rkz_VGNAnzeigePara8BE_1113",
    "rkz_VGNAnzeigePara8BE_1114", "rkz_VGNAnzeigePara8BE_1115", "rkz_VGNAnzeigePara8BE_1116",
    "rkz_VGNAnzeigePara8BE_1117", "rkz_VGNAnzeigePara8BE_1118", "rkz_VGNAnzeigePara8BE_1120",
    "rkz_VGNAnzeigePara8BE_1121", "rkz_VGNAnzeigePara8BE_1123", "rkz_VGNAnzeigePara8BE_1124",
    "rkz_VGNAnzeigePara8BE_1125", "rkz_VGNAnzeigePara8BE_1126", "rkz_VGNAnzeigePara8BE_1301",
    "rkz_VGNAnzeigePara8BE_1128",
};
const Keys kAttachmentErrors = {
    "rkz_Dateitypbeschraenkung_Anh_VGNAnzeigeBE",
    "rkz_Bezeichnung_eindeutig",
    "rkz_Mindestens_ein_Anhang",
    "rkz_Rueckmeldung_erforderlich",
    "rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten",
    "rkz_Dateieigenschaften_gemeinsam_vopa",
    "rkz_Dateigroesse_einzelner_Anhang_ueberschritten",
};
const Keys kAttachmentHints = {"rkz_Verarbeitung_Anhaenge_HW"};
// Registered under the attachments' context, yet run at the start of each run, even when the data
// hold no attachment.
const Keys kStructural = {
    "rkz_vk_vkRueckmeldungGewuenscht_req",
    "rkz_vk_vkDateibezeichnung_req",
    "rkz_vk_vkDateityp_req",
    "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
};

using testing::atIndexZero;
using testing::concat;

// The registered lists give bare keys, whereas the trace of the structural and document rules is
// compared in the form atIndexZero makes. The other contexts' keys are compared as they stand.
const Keys kVk = atIndexZero(kStructural);

// Rules.def expands into exactly the expected lists, entry for entry: 90 rules, 81 errors,
// 5 hints and 4 structural checks, each in one list.
TEST(RuleListsVGNAnzeigeBE, RulesDefExpandsIntoTheExpectedLists) {
  using vopa::generated::RuleKind;
  using Context = R_vopa_vgnanzeigebe_3::Context;
  using testing::Support;
  // A context without hints has the same list for Alle as for Fehler; where there are hints, they
  // follow the errors.
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Fehler), kDocument);
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Hinweis), Keys{});
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Alle), kDocument);
  EXPECT_EQ(Support::listKeys(Context::VGNAnzeigeAngBE, RuleKind::Fehler), kDeclarantErrors);
  EXPECT_EQ(Support::listKeys(Context::VGNAnzeigeAngBE, RuleKind::Hinweis), kDeclarantHints);
  EXPECT_EQ(Support::listKeys(Context::VGNAnzeigeAngBE, RuleKind::Alle),
            concat({kDeclarantErrors, kDeclarantHints}));
  EXPECT_EQ(Support::listKeys(Context::VGNAnzeigeAllgBE, RuleKind::Fehler), kGeneralErrors);
  EXPECT_EQ(Support::listKeys(Context::VGNAnzeigeAllgBE, RuleKind::Hinweis), kGeneralHints);
  EXPECT_EQ(Support::listKeys(Context::VGNAnzeigeAllgBE, RuleKind::Alle),
            concat({kGeneralErrors, kGeneralHints}));
  EXPECT_EQ(Support::listKeys(Context::VGNAnzeigeParag8BE, RuleKind::Fehler), kParagraph8);
  EXPECT_EQ(Support::listKeys(Context::VGNAnzeigeParag8BE, RuleKind::Hinweis), Keys{});
  EXPECT_EQ(Support::listKeys(Context::VGNAnzeigeParag8BE, RuleKind::Alle), kParagraph8);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Fehler), kAttachmentErrors);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Hinweis), kAttachmentHints);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Vk), kStructural);
  // The sum is 12 + 10 + 30 + 22 + 7 = 81. Together with 5 hints and 4 structural checks this
  // makes the 90 entries of the rule table, so a rule added there without an entry here shows up
  // in the totals.
  EXPECT_EQ(kDocument.size() + kDeclarantErrors.size() + kGeneralErrors.size() +
                kParagraph8.size() + kAttachmentErrors.size(),
            81u);
  EXPECT_EQ(kDeclarantHints.size() + kGeneralHints.size() + kAttachmentHints.size(), 5u);
  EXPECT_EQ(std::size(vopa::generated::RuleTables<R_vopa_vgnanzeigebe_3>::rules), 90u);
}

// The contexts run declarant, general part, paragraph 8, attachments; each context's hints come
// right after its errors.
TEST(RuleListsVGNAnzeigeBE, EachKindRunsItsListsAfterTheStructuralChecks) {
  const Keys document = atIndexZero(kDocument);
  // Kind 2 stops after the structural checks, 0 adds the errors, 1 the hints and 3 both. The
  // document rules are missing under 1 because that level has no hints.
  const struct {
    int regelart;
    Keys expected;
  } rows[] = {
      {2, kVk},
      {0,
       concat({kVk, document, kDeclarantErrors, kGeneralErrors, kParagraph8, kAttachmentErrors})},
      {1, concat({kVk, kDeclarantHints, kGeneralHints, kAttachmentHints})},
      {3, concat({kVk, document, kDeclarantErrors, kDeclarantHints, kGeneralErrors, kGeneralHints,
                  kParagraph8, kAttachmentErrors, kAttachmentHints})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.regelart);
    // The data must hold all four parts, since a context that is absent would skip its lists. The
    // last argument turns on the trace.
    const testing::ValidationRun run = testing::Support::check(
        testing::validNotification() + testing::paragraph8Part() + testing::oneAttachment(),
        row.regelart, true);
    EXPECT_EQ(testing::rulesRun(run), row.expected);
  }
}

// A context the data lack runs no list of its own; the document level, paragraph 8's three
// document rules among it, and the structural checks run all the same.
TEST(RuleListsVGNAnzeigeBE, AMissingContextLeavesOnlyItsListsOut) {
  // The complete notification has neither a paragraph 8 part nor attachments, so the expected
  // sequence ends with the general part's hints.
  EXPECT_EQ(testing::rulesRun(testing::Support::check(testing::validNotification(), 3, true)),
            concat({kVk, atIndexZero(kDocument), kDeclarantErrors, kDeclarantHints, kGeneralErrors,
                    kGeneralHints}));
  // With nothing but an attachment, the declarant's and the general part's lists drop out as well,
  // while the document rules still run.
  EXPECT_EQ(testing::rulesRun(testing::Support::check(testing::oneAttachment(), 0, true)),
            concat({kVk, atIndexZero(kDocument), kAttachmentErrors}));
}

TEST(RuleListsVGNAnzeigeBE, AnUnsupportedKindEndsTheRunAfterTheStructuralChecks) {
  // The values lie just outside the supported range of 0 to 3, one on each side.
  for (const int regelart : {4, -1}) {
    SCOPED_TRACE(regelart);
    // Declared outside the try block and filled by checkInto, so the log written before the
    // exception can still be examined afterwards.
    testing::ValidationRun run;
    const std::string text = "Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.";
    try {
      testing::Support::checkInto(run, testing::validNotification(), regelart, true);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // text is a std::string, so this compares the characters and not two pointers.
      EXPECT_EQ(e.what(), text);
    }
    // The structural checks have already run when the kind is rejected, so their traces are
    // expected despite the exception.
    EXPECT_EQ(testing::rulesRun(run), kVk);
    std::vector<std::string> errors;
    for (const auto& line : run.log.lines) {
      // Under trace the log also holds the timing lines, so the error lines are picked out. There
      // must be exactly one, with the exception's text after the name of the method.
      if (line.level == "error") errors.push_back(line.text);
    }
    EXPECT_THAT(errors,
                ::testing::ElementsAre(
                    "Unerwarteter Fehler in Validator_vopa_vgnanzeigebe_3::checkAll(): " + text));
  }
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3
