// The rule lists as a run walks them, told by the timing line every rule leaves under trace.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/uenstanmeldungbe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanmeldungbe_3 {
namespace {

using namespace testing;
using Keys = std::vector<std::string>;

const Keys kStrukturAnmeldung = {
    "rkz_vk_vkAnm_Jahr_req",
};
// Three required fields, then the uniqueness of Dateibezeichnung, the index field of the repeating
// Anhang container.
const Keys kStrukturAnhaenge = {
    "rkz_vk_vkRueckmeldungGewuenscht_req",
    "rkz_vk_vkDateibezeichnung_req",
    "rkz_vk_vkDateityp_req",
    "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
};
// These rules run even when a context has no data, so rkz_AnredeId_angegeben_0 does not depend on
// the return being present. Its counterpart for the address data, ending in _1, stands in the
// error list of UENSTAnmeldungBE instead.
const Keys kDokument = {
    "rkz_UENSTAnmeld_BE_1044_vopa",    "rkz_UENSTAnmeld_BE_1050", "rkz_UENSTAnmeld_BE_1001",
    "rkz_UENSTAnmeld_BE_1002",         "rkz_UENSTAnmeld_BE_1004", "rkz_Anschrift_angegeben_0",
    "rkz_AnredeId_angegeben_0",        "rkz_UENSTAnmeld_BE_1021", "rkz_Anschrift_angegeben_1",
    "rkz_Rueckmeldung_ist_nicht_True",
};
// Order is part of the expectation, since runs are compared as sequences. The endings _0 and _1
// mark the same rule for the business's person and for the address data.
const Keys kAnmeldungFehler = {
    "rkz_UENSTAnmeld_BE_1043",    "rkz_UENSTAnmeld_BE_1045",    "rkz_UENSTAnmeld_BE_1003",
    "rkz_UENSTAnmeld_BE_1046",    "rkz_UENSTAnmeld_BE_1052",    "rkz_Person_vollstaendig_0",
    "rkz_Firma_vollstaendig_0",   "rkz_KeineAnrede_angegeben",  "rkz_StrAdr_vollstaendig_0",
    "rkz_AuslAdr_vollstaendig_0", "rkz_UENSTAnmeld_BE_1005",    "rkz_UENSTAnmeld_BE_1008",
    "rkz_UENSTAnmeld_BE_1009",    "rkz_UENSTAnmeld_BE_1022",    "rkz_UENSTAnmeld_BE_1023",
    "rkz_UENSTAnmeld_BE_1010",    "rkz_UENSTAnmeld_BE_1024",    "rkz_UENSTAnmeld_BE_1025",
    "rkz_UENSTAnmeld_BE_1012",    "rkz_UENSTAnmeld_BE_1108",    "rkz_UENSTAnmeld_BE_1109",
    "rkz_UENSTAnmeld_BE_1054",    "rkz_UENSTAnmeld_BE_1068",    "rkz_UENSTAnmeld_BE_1208",
    "rkz_UENSTAnmeld_BE_1209",    "rkz_UENSTAnmeld_BE_1308",    "rkz_UENSTAnmeld_BE_1309",
    "rkz_UENSTAnmeld_BE_1047",    "rkz_UENSTAnmeld_BE_1055",    "rkz_UENSTAnmeld_BE_1026",
    "rkz_UENSTAnmeld_BE_1027",    "rkz_UENSTAnmeld_BE_1013",    "rkz_UENSTAnmeld_BE_1056",
    "rkz_UENSTAnmeld_BE_1057",    "rkz_UENSTAnmeld_BE_1058",    "rkz_UENSTAnmeld_BE_1028",
    "rkz_UENSTAnmeld_BE_1029",    "rkz_UENSTAnmeld_BE_1014",    "rkz_UENSTAnmeld_BE_1059",
    "rkz_UENSTAnmeld_BE_1060",    "rkz_UENSTAnmeld_BE_1061",    "rkz_UENSTAnmeld_BE_1030",
    "rkz_UENSTAnmeld_BE_1031",    "rkz_UENSTAnmeld_BE_1015",    "rkz_UENSTAnmeld_BE_1062",
    "rkz_UENSTAnmeld_BE_1063",    "rkz_UENSTAnmeld_BE_1064",    "rkz_UENSTAnmeld_BE_1032",
    "rkz_UENSTAnmeld_BE_1033",    "rkz_UENSTAnmeld_BE_1016",    "rkz_UENSTAnmeld_BE_1065",
    "rkz_UENSTAnmeld_BE_1066",    "rkz_UENSTAnmeld_BE_1067",    "rkz_UENSTAnmeld_BE_1034",
    "rkz_UENSTAnmeld_BE_1035",    "rkz_UENSTAnmeld_BE_1017",    "rkz_UENSTAnmeld_BE_1036",
    "rkz_UENSTAnmeld_BE_1037",    "rkz_UENSTAnmeld_BE_1018",    "rkz_UENSTAnmeld_BE_1038",
    "rkz_UENSTAnmeld_BE_1039",    "rkz_UENSTAnmeld_BE_1019",    "rkz_UENSTAnmeld_BE_1040",
    "rkz_UENSTAnmeld_BE_1041",    "rkz_UENSTAnmeld_BE_1020",    "rkz_UENSTAnmeld_BE_1048",
    "rkz_UENSTAnmeld_BE_1049",    "rkz_UENSTAnmeld_BE_1051",    "rkz_Person_vollstaendig_1",
    "rkz_Firma_vollstaendig_1",   "rkz_AnredeId_angegeben_1",   "rkz_NNat_angegeben",
    "rkz_StrAdr_vollstaendig_1",  "rkz_AuslAdr_vollstaendig_1",
};
const Keys kAnmeldungHinweis = {
    "rkz_StrAdr_Hinweis_Str_HausNr_0",  "rkz_AuslAdr_Hinweis_Str_HausNr_0",
    "rkz_UENSTAnmeld_BE_1053",          "rkz_StrAdr_Hinweis_Str_HausNr_1",
    "rkz_AuslAdr_Hinweis_Str_HausNr_1",
};
const Keys kAnhaengeFehler = {
    "rkz_Dateitypbeschraenkung_Anh_UENSTAnmeldungBE",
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

// The structural lists of both contexts in run order. Their keys, like those of the document list,
// are expected in the form atIndexZero gives them, while keys of the context lists are compared as
// written above.
Keys struktur() { return atIndexZero(concat({kStrukturAnmeldung, kStrukturAnhaenge})); }

// Puts data into both contexts, so that a run reaches the lists of each; the valid return alone
// leaves the Anhaenge error and hint lists out.
Values mitAnhang() {
  return gueltigeAnmeldung() +
         Values{{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"},
                {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Beleg 1"},
                {"/Anhaenge/Anhaenge/Anhang/Dateityp", "application/pdf"},
                {"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", "JVBERi0="}};
}

TEST(UenstRuleLists, ListsHoldTheRulesOfTheDatasetOnce) {
  const Keys alle = concat({kStrukturAnmeldung, kStrukturAnhaenge, kDokument, kAnmeldungFehler,
                            kAnmeldungHinweis, kAnhaengeFehler, kAnhaengeHinweis});
  // 1 + 4 + 10 + 74 + 5 + 7 + 1 = 102. The set drops duplicates, so an equal size below shows that
  // no key stands twice, not even across two lists.
  EXPECT_EQ(alle.size(), 102u);
  EXPECT_EQ(std::set<std::string>(alle.begin(), alle.end()).size(), 102u);
  EXPECT_EQ(kAnmeldungFehler.size(), 74u);
}

// The lists as Rules.def expands them.
TEST(UenstRuleLists, RulesDefExpandsToTheseLists) {
  using R = R_vopa_uenstanmeldungbe_3;
  using vopa::generated::RuleKind;
  EXPECT_EQ(Support::listKeys(R::Context::UENSTAnmeldungBE, RuleKind::Vk), kStrukturAnmeldung);
  EXPECT_EQ(Support::listKeys(R::Context::Anhaenge, RuleKind::Vk), kStrukturAnhaenge);
  EXPECT_EQ(Support::listKeys(R::Context::Dokument, RuleKind::Alle), kDokument);
  EXPECT_EQ(Support::listKeys(R::Context::UENSTAnmeldungBE, RuleKind::Fehler), kAnmeldungFehler);
  EXPECT_EQ(Support::listKeys(R::Context::UENSTAnmeldungBE, RuleKind::Hinweis), kAnmeldungHinweis);
  // Alle is the error list followed by the hint list, in that order.
  EXPECT_EQ(Support::listKeys(R::Context::UENSTAnmeldungBE, RuleKind::Alle),
            concat({kAnmeldungFehler, kAnmeldungHinweis}));
  EXPECT_EQ(Support::listKeys(R::Context::Anhaenge, RuleKind::Alle),
            concat({kAnhaengeFehler, kAnhaengeHinweis}));
}

TEST(UenstRuleLists, EachKindRunsItsListsAfterTheStructuralChecks) {
  const Keys dokument = atIndexZero(kDokument);
  // Kind 2 stops after the structural checks, 0 adds the document list and the errors, 1 adds the
  // hints without the document list, and 3 takes everything. With 3 the contexts follow one after
  // the other, so the hints of UENSTAnmeldungBE come before the errors of Anhaenge.
  const struct {
    int regelart;
    Keys erwartet;
  } rows[] = {
      {2, struktur()},
      {0, concat({struktur(), dokument, kAnmeldungFehler, kAnhaengeFehler})},
      {1, concat({struktur(), kAnmeldungHinweis, kAnhaengeHinweis})},
      {3, concat({struktur(), dokument, kAnmeldungFehler, kAnmeldungHinweis, kAnhaengeFehler,
                  kAnhaengeHinweis})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.regelart);
    const ValidationRun run = Support::check(mitAnhang(), row.regelart, true);
    EXPECT_EQ(rulesRun(run), row.erwartet);
  }
}

// Without a context in the data its lists stay out; the document list and both structural
// lists still run.
TEST(UenstRuleLists, AContextMissingFromTheDataLeavesOutOnlyItsLists) {
  // Nothing below /Anhaenge is given, yet kStrukturAnhaenge stays in the expected sequence through
  // struktur().
  const ValidationRun ohneAnhaenge = Support::check(gueltigeAnmeldung(), 3, true);
  EXPECT_EQ(rulesRun(ohneAnhaenge),
            concat({struktur(), atIndexZero(kDokument), kAnmeldungFehler, kAnmeldungHinweis}));
  // A single value is enough for the context to count as present, and both its error and its hint
  // list run.
  const Values nurAnhaenge = {{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"}};
  const ValidationRun ohneAnmeldung = Support::check(nurAnhaenge, 3, true);
  EXPECT_EQ(rulesRun(ohneAnmeldung),
            concat({struktur(), atIndexZero(kDokument), kAnhaengeFehler, kAnhaengeHinweis}));
}

// The structural checks run before the kind is looked at; what they find is filed under the
// runtime's rule for the kind (nothing beyond the error kinds), so an unsupported kind files
// nothing of theirs before the run fails.
TEST(UenstRuleLists, AnUnsupportedKindEndsTheRunAfterTheStructuralChecks) {
  // One value above and one below the supported kinds 0 to 3.
  for (const int regelart : {4, -1}) {
    SCOPED_TRACE(regelart);
    // Lives outside the try block so that the findings and log lines gathered before the exception
    // can still be examined. checkInto fills it in place, whereas a result returned by check would
    // be lost with the throw.
    ValidationRun run;
    const std::string text = "Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.";
    try {
      // Without Anm_Jahr the required check of that field has something to find. With complete
      // data the empty findings expected below would prove nothing.
      Support::checkInto(run, without(mitAnhang(), "/UENSTAnmeldungBE/Anmeldezeitraum/Anm_Jahr"),
                         regelart, true);
      // Reached only when the run returns without throwing, which the catch block alone would let
      // pass.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), text);
    }
    // Neither the document list nor a context's error or hint list has started when the exception
    // arrives.
    EXPECT_EQ(rulesRun(run), struktur());
    EXPECT_EQ(run.findings, std::vector<Finding>{});
    std::vector<std::string> fehler;
    for (const auto& line : run.log.lines) {
      if (line.level == "error") fehler.push_back(line.text);
    }
    // Exactly one error line is allowed, the exception's text behind the name of checkAll: the
    // failure is logged once and also passed on to the caller.
    EXPECT_THAT(
        fehler,
        ::testing::ElementsAre(
            "Unerwarteter Fehler in Validator_vopa_uenstanmeldungbe_3::checkAll(): " + text));
  }
}

}  // namespace
}  // namespace vopa_uenstanmeldungbe_3
