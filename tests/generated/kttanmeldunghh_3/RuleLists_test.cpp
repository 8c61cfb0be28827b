// The rule lists as a run walks them, told by the timing line every rule leaves under trace.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/kttanmeldunghh_3/support/DatasetTestSupport.h"

namespace vopa_kttanmeldunghh_3 {
namespace {

using Keys = std::vector<std::string>;

// The order of the entries is part of the expectation, here and in the lists below: the vectors
// are compared element by element, so two swapped rules fail as surely as a lost one. These 12
// rules run once per document, before those of the contexts.
const Keys kDokument = {
    "rkz_KTTAnmeldHH_1023",      "rkz_KTTAnmeldHH_1001_vopa", "rkz_KTTAnmeldHH_1025",
    "rkz_KTTAnmeldHH_1002",      "rkz_KTTAnmeldHH_1003",      "rkz_KTTAnmeldHH_1004",
    "rkz_Anschrift_angegeben_0", "rkz_AnredeId_angegeben_0",  "rkz_KTTAnmeldHH_1050",
    "rkz_KTTAnmeldHH_1005",      "rkz_KTTAnmeldHH_1312",      "rkz_Rueckmeldung_ist_nicht_True",
};
// In this list the sum rules of the Stpfl_UE_V3 bands (1320 to 1328, then 1042) come before those
// of the Stpfl_UE bands (1302 to 1310, then 1026), so the order does not follow the rule numbers.
const Keys kAnmeldungFehler = {
    "rkz_KTTAnmeldHH_1314",      "rkz_KTTAnmeldHH_1024",      "rkz_KTTAnmeldHH_1047",
    "rkz_KTTAnmeldHH_1048",      "rkz_KTTAnmeldHH_1049",      "rkz_KTTAnmeldHH_1043",
    "rkz_KTTAnmeldHH_1044",      "rkz_KTTAnmeldHH_1045",      "rkz_Person_vollstaendig_0",
    "rkz_Firma_vollstaendig_0",  "rkz_StrAdr_vollstaendig_0", "rkz_AuslAdr_vollstaendig",
    "rkz_Person_vollstaendig_1", "rkz_Firma_vollstaendig_1",  "rkz_Anschrift_angegeben_1",
    "rkz_AnredeId_angegeben_1",  "rkz_NNat_angegeben",        "rkz_StrAdr_vollstaendig_1",
    "rkz_KTTAnmeldHH_1046",      "rkz_KTTAnmeldHH_1301",      "rkz_KTTAnmeldHH_1030",
    "rkz_KTTAnmeldHH_1031",      "rkz_KTTAnmeldHH_1320",      "rkz_KTTAnmeldHH_1032",
    "rkz_KTTAnmeldHH_1321",      "rkz_KTTAnmeldHH_1033",      "rkz_KTTAnmeldHH_1322",
    "rkz_KTTAnmeldHH_1034",      "rkz_KTTAnmeldHH_1323",      "rkz_KTTAnmeldHH_1035",
    "rkz_KTTAnmeldHH_1324",      "rkz_KTTAnmeldHH_1036",      "rkz_KTTAnmeldHH_1325",
    "rkz_KTTAnmeldHH_1037",      "rkz_KTTAnmeldHH_1326",      "rkz_KTTAnmeldHH_1038",
    "rkz_KTTAnmeldHH_1327",      "rkz_KTTAnmeldHH_1039",      "rkz_KTTAnmeldHH_1328",
    "rkz_KTTAnmeldHH_1040",      "rkz_KTTAnmeldHH_1042",      "rkz_KTTAnmeldHH_1041",
    "rkz_KTTAnmeldHH_1008",      "rkz_KTTAnmeldHH_1302",      "rkz_KTTAnmeldHH_1009",
    "rkz_KTTAnmeldHH_1303",      "rkz_KTTAnmeldHH_1010",      "rkz_KTTAnmeldHH_1304",
    "rkz_KTTAnmeldHH_1011",      "rkz_KTTAnmeldHH_1305",      "rkz_KTTAnmeldHH_1012",
    "rkz_KTTAnmeldHH_1306",      "rkz_KTTAnmeldHH_1013",      "rkz_KTTAnmeldHH_1307",
    "rkz_KTTAnmeldHH_1014",      "rkz_KTTAnmeldHH_1308",      "rkz_KTTAnmeldHH_1015",
    "rkz_KTTAnmeldHH_1309",      "rkz_KTTAnmeldHH_1016",      "rkz_KTTAnmeldHH_1310",
    "rkz_KTTAnmeldHH_1017",      "rkz_KTTAnmeldHH_1018",      "rkz_KTTAnmeldHH_1026",
    "rkz_KTTAnmeldHH_1019",      "rkz_KTTAnmeldHH_1020",      "rkz_KTTAnmeldHH_1021",
    "rkz_KTTAnmeldHH_1311",
};
const Keys kAnmeldungHinweis = {"rkz_StrAdr_Hinweis_Str_HausNr_0", "rkz_AuslAdr_Hinweis_Str_HausNr",
                                "rkz_StrAdr_Hinweis_Str_HausNr_1"};
const Keys kAnhaengeFehler = {
    "rkz_Dateitypbeschraenkung_Anh_KTTAnmeldungHH",
    "rkz_Bezeichnung_eindeutig",
    "rkz_Mindestens_ein_Anhang",
    "rkz_Rueckmeldung_erforderlich",
    "rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten",
    "rkz_Dateieigenschaften_gemeinsam_vopa",
    "rkz_Dateigroesse_einzelner_Anhang_ueberschritten",
};
const Keys kAnhaengeHinweis = {"rkz_Verarbeitung_Anhaenge_HW"};
// These four are stored as the Vk list of the Anhaenge context, yet a run starts them first and
// for every kind, even when the data has no attachments.
const Keys kStruktur = {
    "rkz_vk_vkRueckmeldungGewuenscht_req",
    "rkz_vk_vkDateibezeichnung_req",
    "rkz_vk_vkDateityp_req",
    "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
};

// Document-level and structural rules run with the index 0, which the timing line shows.
Keys mitIndexNull(const Keys& keys) {
  // The rules of the two contexts are expected without a suffix, so only the document and
  // structural lists pass through here: "rkz_vk_vkDateityp_req" becomes
  // "rkz_vk_vkDateityp_req(0)".
  Keys result;
  for (const auto& key : keys) result.push_back(key + "(0)");
  return result;
}

// Joins the lists in the order given and keeps duplicates, so a rule that a run starts twice does
// not match an expectation that names it once.
Keys folge(std::initializer_list<Keys> teile) {
  Keys result;
  for (const Keys& teil : teile) result.insert(result.end(), teil.begin(), teil.end());
  return result;
}

// Adds an Anhaenge block to the valid return, which has none of its own; without it the lists of
// that context would not run. The callers look at which rules ran and not at their findings, so
// the values need not satisfy every attachment rule.
testing::Values mitAnhang() {
  testing::Values werte = testing::gueltigeAnmeldung();
  werte.push_back({"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "false"});
  werte.push_back({"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Beleg 1"});
  werte.push_back({"/Anhaenge/Anhaenge/Anhang/Dateityp", "pdf"});
  werte.push_back({"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", "JVBERi0="});
  return werte;
}

// Rules.def expands into exactly the expected lists, entry for entry.
TEST(RegelListen, RulesDefExpandsIntoTheExpectedLists) {
  using vopa::generated::RuleKind;
  using Context = R_vopa_kttanmeldunghh_3::Context;
  using testing::Support;
  // The six lists that hold rules have 12, 67, 3, 7, 1 and 4 entries, which add up to the 94
  // checked at the end. A rule added to the table therefore fails that count even if its context
  // and kind are not queried here.
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Fehler), kDokument);
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Hinweis), Keys{});
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Alle), kDokument);
  EXPECT_EQ(Support::listKeys(Context::Anmeldung_der_KTT, RuleKind::Fehler), kAnmeldungFehler);
  EXPECT_EQ(Support::listKeys(Context::Anmeldung_der_KTT, RuleKind::Hinweis), kAnmeldungHinweis);
  // Alle means the errors followed by the hints, not the order of Rules.def across both kinds; the
  // structural rules are not part of it.
  EXPECT_EQ(Support::listKeys(Context::Anmeldung_der_KTT, RuleKind::Alle),
            folge({kAnmeldungFehler, kAnmeldungHinweis}));
  EXPECT_EQ(Support::listKeys(Context::Anmeldung_der_KTT, RuleKind::Vk), Keys{});
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Fehler), kAnhaengeFehler);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Hinweis), kAnhaengeHinweis);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Vk), kStruktur);
  // 94 rules, each in exactly one list.
  EXPECT_EQ(std::size(vopa::generated::RuleTables<R_vopa_kttanmeldunghh_3>::rules), 94u);
}

TEST(RegelListen, EachKindRunsItsListsAfterTheStructuralChecks) {
  const Keys struktur = mitIndexNull(kStruktur);
  const Keys dokument = mitIndexNull(kDokument);
  // With attachments present the kinds run 4, 90, 8 and 94 rules in the order of the rows. Kind 1
  // skips the document level because that list has no hints. Kind 3 finishes one context, errors
  // then hints, before it starts the next, so it is not kind 0 followed by kind 1.
  const struct {
    int regelart;
    Keys erwartet;
  } rows[] = {
      {2, struktur},
      {0, folge({struktur, dokument, kAnmeldungFehler, kAnhaengeFehler})},
      {1, folge({struktur, kAnmeldungHinweis, kAnhaengeHinweis})},
      {3, folge({struktur, dokument, kAnmeldungFehler, kAnmeldungHinweis, kAnhaengeFehler,
                 kAnhaengeHinweis})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.regelart);
    const testing::ValidationRun lauf = testing::Support::check(mitAnhang(), row.regelart, true);
    EXPECT_EQ(testing::rulesRun(lauf), row.erwartet);
  }
}

TEST(RegelListen, WithoutTheAttachmentsOnlyTheirContextListsAreLeftOut) {
  const testing::ValidationRun lauf =
      testing::Support::check(testing::gueltigeAnmeldung(), 3, true);
  // 86 of the 94 rules remain: the 7 error rules and 1 hint of the Anhaenge context drop out,
  // while the structural rules still run although their list belongs to that context.
  EXPECT_EQ(testing::rulesRun(lauf), folge({mitIndexNull(kStruktur), mitIndexNull(kDokument),
                                            kAnmeldungFehler, kAnmeldungHinweis}));
}

TEST(RegelListen, AnUnsupportedKindEndsTheRunAfterTheStructuralChecks) {
  for (const int regelart : {4, -1}) {
    SCOPED_TRACE(regelart);
    // Declared outside the try and filled by reference, so that the log written before the
    // exception can still be read after it. A run returned by value would be lost with the throw.
    testing::ValidationRun lauf;
    const std::string text = "Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.";
    try {
      testing::Support::checkInto(lauf, mitAnhang(), regelart, true);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), text);
    }
    // The kind is rejected when the rule lists are due, after the structural checks have already
    // left their four lines.
    EXPECT_EQ(testing::rulesRun(lauf), mitIndexNull(kStruktur));
    std::vector<std::string> fehler;
    // Keeps the error lines apart from the timing lines. Exactly one is expected: checkAll logs
    // the failure under its own name, and the caller still receives the exception with the bare
    // text.
    for (const auto& line : lauf.log.lines) {
      if (line.level == "error") fehler.push_back(line.text);
    }
    EXPECT_THAT(fehler,
                ::testing::ElementsAre(
                    "Unerwarteter Fehler in Validator_vopa_kttanmeldunghh_3::checkAll(): " + text));
  }
}

}  // namespace
}  // namespace vopa_kttanmeldunghh_3
