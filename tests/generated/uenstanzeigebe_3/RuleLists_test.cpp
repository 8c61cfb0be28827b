// The rule lists as a run walks them, told by the timing line every rule leaves under trace.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanzeigebe_3 {
namespace {

using Keys = std::vector<std::string>;

// The rule lists in the order in which a run is expected to walk them, spelled out by hand so that
// any moved, lost or additional rule shows up as a difference. This one belongs to the document
// level, which runs whether or not a notification is present; it has no hints.
const Keys kDokument = {
    "rkz_UENSTAnzeige_BE_1020_vopa",   "rkz_UENSTAnzeige_BE_1021", "rkz_Anschrift_angegeben_0",
    "rkz_AnredeId_angegeben_0",        "rkz_UENSTAnzeige_BE_1028", "rkz_UENSTAnzeige_BE_1029",
    "rkz_Rueckmeldung_ist_nicht_True",
};
// 37 error rules of the notification. The order is meaningful and not numeric: the blocks with
// suffix 0, 2 and 1 follow each other, and 1030 and 1031 stand between 1018 and 1014. Findings are
// filed in this order, so the case tables of the other tests depend on it.
const Keys kAnzeigeFehler = {
    "rkz_UENSTAnzeige_BE_1023",  "rkz_UENSTAnzeige_BE_1001", "rkz_Person_vollstaendig_0",
    "rkz_Firma_vollstaendig_0",  "rkz_NNat_angegeben_0",     "rkz_StrAdr_vollstaendig_0",
    "rkz_AuslAdr_vollstaendig",  "rkz_UENSTAnzeige_BE_1026", "rkz_UENSTAnzeige_BE_1027",
    "rkz_Person_vollstaendig_2", "rkz_Firma_vollstaendig_2", "rkz_Anschrift_angegeben_2",
    "rkz_AnredeId_angegeben_2",  "rkz_NNat_angegeben_2",     "rkz_StrAdr_vollstaendig_2",
    "rkz_Person_vollstaendig_1", "rkz_Firma_vollstaendig_1", "rkz_Anschrift_angegeben_1",
    "rkz_AnredeId_angegeben_1",  "rkz_NNat_angegeben_1",     "rkz_StrAdr_vollstaendig_1",
    "rkz_IBAN_BIC_Kombi_falsch", "rkz_BIC_nicht_erlaubt",    "rkz_IBAN_BIC_Land_diff",
    "rkz_BIC_ohne_IBAN",         "rkz_UENSTAnzeige_BE_1010", "rkz_UENSTAnzeige_BE_1011",
    "rkz_UENSTAnzeige_BE_1012",  "rkz_UENSTAnzeige_BE_1013", "rkz_UENSTAnzeige_BE_1016",
    "rkz_UENSTAnzeige_BE_1017",  "rkz_UENSTAnzeige_BE_1018", "rkz_UENSTAnzeige_BE_1030",
    "rkz_UENSTAnzeige_BE_1031",  "rkz_UENSTAnzeige_BE_1014", "rkz_UENSTAnzeige_BE_1015",
    "rkz_UENSTAnzeige_BE_1019",
};
// Kept apart from the errors because the hints run as a list of their own, after all errors of the
// same context.
const Keys kAnzeigeHinweis = {
    "rkz_UENSTAnzeige_BE_1022",        "rkz_UENSTAnzeige_BE_1024",
    "rkz_StrAdr_Hinweis_Str_HausNr_0", "rkz_AuslAdr_Hinweis_Str_HausNr",
    "rkz_StrAdr_Hinweis_Str_HausNr_2", "rkz_StrAdr_Hinweis_Str_HausNr_1",
};
// Error rules of the attachments, run when the data contain any.
const Keys kAnhaengeFehler = {
    "rkz_Dateitypbeschraenkung_Anh_UENSTAnzeigeBE",
    "rkz_Bezeichnung_eindeutig",
    "rkz_Mindestens_ein_Anhang",
    "rkz_Rueckmeldung_erforderlich",
    "rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten",
    "rkz_Dateieigenschaften_gemeinsam_vopa",
    "rkz_Dateigroesse_einzelner_Anhang_ueberschritten",
};
const Keys kAnhaengeHinweis = {
    "rkz_Verarbeitung_Anhaenge_HW",
};
// Structural checks, which run before every other rule and for each rule kind, even if the group
// they look at is absent from the data.
const Keys kStruktur = {
    "rkz_vk_vkBeratung_j_n_req",
};
const Keys kStrukturAnhaenge = {
    "rkz_vk_vkRueckmeldungGewuenscht_req",
    "rkz_vk_vkDateibezeichnung_req",
    "rkz_vk_vkDateityp_req",
    "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
};

using testing::atIndexZero;
using testing::concat;

// The bare keys serve for comparison with listKeys(). The lines read back from a run need the form
// that atIndexZero() produces for structural and document-level rules, while those of the two
// contexts are compared as they are.
const Keys kVk = atIndexZero(concat({kStruktur, kStrukturAnhaenge}));

// Rules.def expands into exactly the expected lists, entry for entry: 63 rules, 51 errors,
// 7 hints and 5 structural checks, each in one list.
TEST(RegelListenUENSTAnzeigeBE, RulesDefExpandsIntoTheExpectedLists) {
  using vopa::generated::RuleKind;
  using Context = R_vopa_uenstanzeigebe_3::Context;
  using testing::Support;
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Fehler), kDokument);
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Hinweis), Keys{});
  // Without document-level hints, the list for all kinds equals the error list.
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Alle), kDokument);
  EXPECT_EQ(Support::listKeys(Context::UENSTAnzeigeBE, RuleKind::Fehler), kAnzeigeFehler);
  EXPECT_EQ(Support::listKeys(Context::UENSTAnzeigeBE, RuleKind::Hinweis), kAnzeigeHinweis);
  // All kinds means errors first, then hints: 37 + 6 = 43 entries.
  const Keys anzeigeAlle = concat({kAnzeigeFehler, kAnzeigeHinweis});
  EXPECT_EQ(Support::listKeys(Context::UENSTAnzeigeBE, RuleKind::Alle), anzeigeAlle);
  EXPECT_EQ(anzeigeAlle.size(), 43u);
  EXPECT_EQ(Support::listKeys(Context::UENSTAnzeigeBE, RuleKind::Vk), kStruktur);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Fehler), kAnhaengeFehler);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Hinweis), kAnhaengeHinweis);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Vk), kStrukturAnhaenge);
  // 7 + 37 + 7 errors. Together with 6 + 1 hints and 1 + 4 structural checks this makes the 63
  // entries of the rule table, so a rule in the table that none of these lists holds would change
  // the last count.
  EXPECT_EQ(kDokument.size() + kAnzeigeFehler.size() + kAnhaengeFehler.size(), 51u);
  EXPECT_EQ(kAnzeigeHinweis.size() + kAnhaengeHinweis.size(), 7u);
  EXPECT_EQ(std::size(vopa::generated::RuleTables<R_vopa_uenstanzeigebe_3>::rules), 63u);
}

// The hints of a context come right after its errors and before the next context.
TEST(RegelListenUENSTAnzeigeBE, EachKindRunsItsListsAfterTheStructuralChecks) {
  const Keys dokument = atIndexZero(kDokument);
  // Kind 2 stops after the structural checks, 0 adds the errors, 1 the hints and 3 both. The
  // document level is absent from the row for 1 because it has no hints.
  const struct {
    int regelart;
    Keys erwartet;
  } rows[] = {
      {2, kVk},
      {0, concat({kVk, dokument, kAnzeigeFehler, kAnhaengeFehler})},
      {1, concat({kVk, kAnzeigeHinweis, kAnhaengeHinweis})},
      {3,
       concat({kVk, dokument, kAnzeigeFehler, kAnzeigeHinweis, kAnhaengeFehler, kAnhaengeHinweis})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.regelart);
    // Notification and attachment are combined so that both contexts exist and every list gets its
    // turn. The last argument switches the trace on, without which there would be no timing lines
    // for rulesRun() to read.
    const testing::ValidationRun lauf = testing::Support::check(
        testing::validNotification() + testing::oneAttachment(), row.regelart, true);
    EXPECT_EQ(testing::rulesRun(lauf), row.erwartet);
  }
}

// A context the data lack runs no list of its own; the document level and the structural
// checks run all the same.
TEST(RegelListenUENSTAnzeigeBE, AMissingContextLeavesOnlyItsListsOut) {
  // Without attachments their errors and hint are left out, yet kVk still contains the structural
  // checks on them.
  EXPECT_EQ(testing::rulesRun(testing::Support::check(testing::validNotification(), 3, true)),
            concat({kVk, atIndexZero(kDokument), kAnzeigeFehler, kAnzeigeHinweis}));
  EXPECT_EQ(testing::rulesRun(testing::Support::check(testing::oneAttachment(), 0, true)),
            concat({kVk, atIndexZero(kDokument), kAnhaengeFehler}));
}

// Tries one kind above and one below the supported range of 0 to 3.
TEST(RegelListenUENSTAnzeigeBE, AnUnsupportedKindEndsTheRunAfterTheStructuralChecks) {
  for (const int regelart : {4, -1}) {
    SCOPED_TRACE(regelart);
    // Declared outside the try block and filled by checkInto(), so that the log written before the
    // exception can still be examined afterwards.
    testing::ValidationRun lauf;
    const std::string text = "Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.";
    try {
      testing::Support::checkInto(lauf, testing::validNotification(), regelart, true);
      // Reached only if no exception came; otherwise a run that accepts the kind would pass this
      // point unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), text);
    }
    // The structural checks have run by the time the kind is refused, and no rule after them has.
    EXPECT_EQ(testing::rulesRun(lauf), kVk);
    std::vector<std::string> fehler;
    for (const auto& line : lauf.log.lines) {
      if (line.level == "error") fehler.push_back(line.text);
    }
    // Exactly one error line is expected, the exception's text behind a fixed prefix. For kind 4
    // it ends in "Regelart 4 wird nicht unterstuetzt."
    EXPECT_THAT(fehler,
                ::testing::ElementsAre(
                    "Unerwarteter Fehler in Validator_vopa_uenstanzeigebe_3::checkAll(): " + text));
  }
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3
