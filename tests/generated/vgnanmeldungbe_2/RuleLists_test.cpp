// The rule lists as a run walks them, told by the timing line every rule leaves under trace.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldungbe_2 {
namespace {

using namespace testing;
using Keys = std::vector<std::string>;

// The order in these lists matters, because the tests compare them as sequences with what a run
// leaves in its trace.
const Keys kStructureReturn = {
    "rkz_vk_vkJahr_req",
};
// Runs even when the data has no attachments, unlike the two attachment lists further down.
const Keys kStructureAttachments = {
    "rkz_vk_vkRueckmeldungGewuenscht_req",
    "rkz_vk_vkDateibezeichnung_req",
    "rkz_vk_vkDateityp_req",
    "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
};
// Runs with the errors (kinds 0 and 3) and needs no context in the data. This is why the details'
// salutation rule, rkz_AnredeId_angegeben_1, stands here and not with its sister rules in
// kReturnErrors.
const Keys kDocument = {
    "rkz_VGNAnmeldBE_1085",
    "rkz_VGNAnmeldBE_1075_vopa",
    "rkz_VGNAnmeldBE_1002",
    "rkz_AnredeId_angegeben_1",
    "rkz_VGNAnmeldBE_1125",
    "rkz_VGNAnmeldBE_1126",
    "rkz_VGNAnmeldBE_1127",
    "rkz_VGNAnmeldBE_1043",
    "rkz_VGNAnmeldBE_1340",
    "rkz_VGNAnmeldBE_1044",
    "rkz_VGNAnmeldBE_1341",
    "rkz_VGNAnmeldBE_1045",
    "rkz_VGNAnmeldBE_1342",
    "rkz_VGNAnmeldBE_1343",
    "rkz_VGNAnmeldBE_1344",
    "rkz_VGNAnmeldBE_1121",
    "rkz_Rueckmeldung_ist_nicht_True",
};
// The person rules appear twice: seven with the ending _1 for the personal details near the front
// and eight with _0 for the participant at the end. The eighth is the participant's salutation
// rule, whose _1 twin is in kDocument.
const Keys kReturnErrors = {
    "rkz_VGNAnmeldBE_1334",      "rkz_VGNAnmeldBE_1076",      "rkz_VGNAnmeldBE_1128",
    "rkz_Person_vollstaendig_1", "rkz_Firma_vollstaendig_1",  "rkz_Anschrift_angegeben_1",
    "rkz_NNat_angegeben_1",      "rkz_StrAdr_vollstaendig_1", "rkz_Tel_vollstaendig_1",
    "rkz_IntVorw_alleine_1",     "rkz_VGNAnmeldBE_1005",      "rkz_VGNAnmeldBE_1006",
    "rkz_VGNAnmeldBE_1007",      "rkz_VGNAnmeldBE_1008",      "rkz_VGNAnmeldBE_1009",
    "rkz_VGNAnmeldBE_1010",      "rkz_VGNAnmeldBE_1011",      "rkz_VGNAnmeldBE_1122",
    "rkz_VGNAnmeldBE_1014",      "rkz_VGNAnmeldBE_1090",      "rkz_VGNAnmeldBE_1301",
    "rkz_VGNAnmeldBE_1015",      "rkz_VGNAnmeldBE_1091",      "rkz_VGNAnmeldBE_1302",
    "rkz_VGNAnmeldBE_1016",      "rkz_VGNAnmeldBE_1092",      "rkz_VGNAnmeldBE_1303",
    "rkz_VGNAnmeldBE_1018",      "rkz_VGNAnmeldBE_1098",      "rkz_VGNAnmeldBE_1021",
    "rkz_VGNAnmeldBE_1304",      "rkz_VGNAnmeldBE_1023",      "rkz_VGNAnmeldBE_1099",
    "rkz_VGNAnmeldBE_1026",      "rkz_VGNAnmeldBE_1305",      "rkz_VGNAnmeldBE_1028",
    "rkz_VGNAnmeldBE_1100",      "rkz_VGNAnmeldBE_1031",      "rkz_VGNAnmeldBE_1306",
    "rkz_VGNAnmeldBE_1034",      "rkz_VGNAnmeldBE_1035",      "rkz_VGNAnmeldBE_1036",
    "rkz_VGNAnmeldBE_1037",      "rkz_VGNAnmeldBE_1038",      "rkz_VGNAnmeldBE_1101",
    "rkz_VGNAnmeldBE_1123",      "rkz_VGNAnmeldBE_1124",      "rkz_VGNAnmeldBE_1093",
    "rkz_VGNAnmeldBE_1094",      "rkz_VGNAnmeldBE_1095",      "rkz_VGNAnmeldBE_1046",
    "rkz_VGNAnmeldBE_1096",      "rkz_VGNAnmeldBE_1047",      "rkz_VGNAnmeldBE_1097",
    "rkz_VGNAnmeldBE_1049",      "rkz_VGNAnmeldBE_1102",      "rkz_VGNAnmeldBE_1052",
    "rkz_VGNAnmeldBE_1307",      "rkz_VGNAnmeldBE_1054",      "rkz_VGNAnmeldBE_1103",
    "rkz_VGNAnmeldBE_1057",      "rkz_VGNAnmeldBE_1308",      "rkz_VGNAnmeldBE_1059",
    "rkz_VGNAnmeldBE_1104",      "rkz_VGNAnmeldBE_1062",      "rkz_VGNAnmeldBE_1309",
    "rkz_VGNAnmeldBE_1064",      "rkz_VGNAnmeldBE_1105",      "rkz_VGNAnmeldBE_1067",
    "rkz_VGNAnmeldBE_1310",      "rkz_VGNAnmeldBE_1069",      "rkz_VGNAnmeldBE_1106",
    "rkz_VGNAnmeldBE_1072",      "rkz_VGNAnmeldBE_1311",      "rkz_VGNAnmeldBE_1107",
    "rkz_VGNAnmeldBE_1108",      "rkz_VGNAnmeldBE_1109",      "rkz_VGNAnmeldBE_1312",
    "rkz_VGNAnmeldBE_1313",      "rkz_VGNAnmeldBE_1314",      "rkz_VGNAnmeldBE_1320",
    "rkz_VGNAnmeldBE_1321",      "rkz_VGNAnmeldBE_1322",      "rkz_VGNAnmeldBE_1110",
    "rkz_VGNAnmeldBE_1111",      "rkz_VGNAnmeldBE_1328",      "rkz_VGNAnmeldBE_1112",
    "rkz_VGNAnmeldBE_1113",      "rkz_VGNAnmeldBE_1114",      "rkz_VGNAnmeldBE_1315",
    "rkz_VGNAnmeldBE_1316",      "rkz_VGNAnmeldBE_1317",      "rkz_VGNAnmeldBE_1323",
    "rkz_VGNAnmeldBE_1324",      "rkz_VGNAnmeldBE_1325",      "rkz_VGNAnmeldBE_1115",
    "rkz_VGNAnmeldBE_1116",      "rkz_VGNAnmeldBE_1329",      "rkz_VGNAnmeldBE_1117",
    "rkz_VGNAnmeldBE_1118",      "rkz_VGNAnmeldBE_1318",      "rkz_VGNAnmeldBE_1319",
    "rkz_VGNAnmeldBE_1326",      "rkz_VGNAnmeldBE_1327",      "rkz_VGNAnmeldBE_1119",
    "rkz_VGNAnmeldBE_1120",      "rkz_VGNAnmeldBE_1330",      "rkz_VGNAnmeldBE_1331",
    "rkz_Person_vollstaendig_0", "rkz_Firma_vollstaendig_0",  "rkz_Anschrift_angegeben_0",
    "rkz_AnredeId_angegeben_0",  "rkz_NNat_angegeben_0",      "rkz_StrAdr_vollstaendig_0",
    "rkz_Tel_vollstaendig_0",    "rkz_IntVorw_alleine_0",
};
// The only hints of the return; the details come before the participant, as in the error list.
const Keys kReturnHints = {
    "rkz_StrAdr_Hinweis_Str_HausNr_1",
    "rkz_StrAdr_Hinweis_Str_HausNr_0",
};
const Keys kAttachmentErrors = {
    "rkz_Dateitypbeschraenkung_Anh_VGNAnmeldungBE",
    "rkz_Bezeichnung_eindeutig",
    "rkz_Mindestens_ein_Anhang",
    "rkz_Rueckmeldung_erforderlich",
    "rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten",
    "rkz_Dateieigenschaften_gemeinsam_vopa",
    "rkz_Dateigroesse_einzelner_Anhang_ueberschritten",
};
const Keys kAttachmentHints = {
    "rkz_Verarbeitung_Anhaenge_HW",
};

// Structural rules are traced with the index 0 behind their key, as the document rules are, while
// the context lists appear under the bare key. The return's checks come before those of the
// attachments.
Keys structure() { return atIndexZero(concat({kStructureReturn, kStructureAttachments})); }

// The valid return has no attachment values, so without these additions the attachment lists would
// never run. With them the data holds both contexts.
Values withAttachment() {
  return gueltigeAnmeldung() +
         Values{{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"},
                {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Beleg 1"},
                {"/Anhaenge/Anhaenge/Anhang/Dateityp", "application/pdf"},
                {"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", "JVBERi0="}};
}

TEST(VgnBeRuleLists, ListsHoldTheRulesOfTheDatasetOnce) {
  const Keys all = concat({kStructureReturn, kStructureAttachments, kDocument, kReturnErrors,
                           kReturnHints, kAttachmentErrors, kAttachmentHints});
  // 1 + 4 + 17 + 116 + 2 + 7 + 1 = 148.
  EXPECT_EQ(all.size(), 148u);
  // A set drops duplicates, so an equal size proves that no key occurs twice, neither within a
  // list nor across two of them. A rule added to the dataset changes this number, the one above
  // and the count of its own list.
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 148u);
  EXPECT_EQ(kDocument.size(), 17u);
  EXPECT_EQ(kReturnErrors.size(), 116u);
  EXPECT_EQ(kAttachmentErrors.size(), 7u);
  EXPECT_EQ(kReturnHints.size() + kAttachmentHints.size(), 3u);
  EXPECT_EQ(kStructureReturn.size() + kStructureAttachments.size(), 5u);
  // A few positions of the lists as the return's tables give them.
  EXPECT_EQ(kDocument.front(), "rkz_VGNAnmeldBE_1085");
  EXPECT_EQ(kDocument.back(), "rkz_Rueckmeldung_ist_nicht_True");
  EXPECT_EQ(kReturnErrors[0], "rkz_VGNAnmeldBE_1334");
  EXPECT_EQ(kReturnErrors[29], "rkz_VGNAnmeldBE_1021");
  // The last entry before the participant's eight rules, which fill positions 108 to 115.
  EXPECT_EQ(kReturnErrors[107], "rkz_VGNAnmeldBE_1331");
  EXPECT_EQ(kReturnErrors.back(), "rkz_IntVorw_alleine_0");
}

// The lists as Rules.def expands them.
TEST(VgnBeRuleLists, RulesDefExpandsToTheseLists) {
  using R = R_vopa_vgnanmeldungbe_2;
  using vopa::generated::RuleKind;
  // Listed keys are bare, without the index a trace adds, so the constants are compared directly.
  EXPECT_EQ(Support::listKeys(R::Context::VGNAnmeldungBE, RuleKind::Vk), kStructureReturn);
  EXPECT_EQ(Support::listKeys(R::Context::Anhaenge, RuleKind::Vk), kStructureAttachments);
  EXPECT_EQ(Support::listKeys(R::Context::Dokument, RuleKind::Alle), kDocument);
  EXPECT_EQ(Support::listKeys(R::Context::VGNAnmeldungBE, RuleKind::Fehler), kReturnErrors);
  EXPECT_EQ(Support::listKeys(R::Context::VGNAnmeldungBE, RuleKind::Hinweis), kReturnHints);
  // For a context, the kind Alle is its errors followed by its hints, and that order decides the
  // order of a kind 3 run.
  EXPECT_EQ(Support::listKeys(R::Context::VGNAnmeldungBE, RuleKind::Alle),
            concat({kReturnErrors, kReturnHints}));
  EXPECT_EQ(Support::listKeys(R::Context::Anhaenge, RuleKind::Alle),
            concat({kAttachmentErrors, kAttachmentHints}));
}

TEST(VgnBeRuleLists, EachKindRunsItsListsAfterTheStructuralChecks) {
  const Keys document = atIndexZero(kDocument);
  // Kind 2 stops after the structural checks, 0 adds the errors and 1 the hints, and 3 runs both.
  // The document list is absent from kind 1. Kind 3 is not simply 0 followed by 1: the return
  // finishes its errors and hints before the attachments begin.
  const struct {
    int regelart;
    Keys expected;
  } rows[] = {
      {2, structure()},
      {0, concat({structure(), document, kReturnErrors, kAttachmentErrors})},
      {1, concat({structure(), kReturnHints, kAttachmentHints})},
      {3, concat({structure(), document, kReturnErrors, kReturnHints, kAttachmentErrors,
                  kAttachmentHints})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.regelart);
    // Trace is switched on because the keys are read from the timing lines. The comparison is
    // exact, so a rule that is skipped, repeated or out of place fails the row.
    EXPECT_EQ(rulesRun(Support::check(withAttachment(), row.regelart, true)), row.expected);
  }
}

// Without a context in the data its lists stay out; the document list and both structural
// lists still run.
TEST(VgnBeRuleLists, AContextMissingFromTheDataLeavesOutOnlyItsLists) {
  // structure() still contains the four attachment checks here, although the data has no
  // attachments.
  EXPECT_EQ(rulesRun(Support::check(gueltigeAnmeldung(), 3, true)),
            concat({structure(), atIndexZero(kDocument), kReturnErrors, kReturnHints}));
  // A single value is enough for the attachments context to exist. With no return in the data, its
  // error and hint lists stay out, but the document list still runs.
  const Values attachmentsOnly = {
      {"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"}};
  EXPECT_EQ(rulesRun(Support::check(attachmentsOnly, 3, true)),
            concat({structure(), atIndexZero(kDocument), kAttachmentErrors, kAttachmentHints}));
}

TEST(VgnBeRuleLists, AnUnsupportedKindEndsTheRunAfterTheStructuralChecks) {
  // Declared outside the try block and filled in place by checkInto, so that the trace and log
  // gathered before the exception can still be read afterwards.
  ValidationRun run;
  const std::string text = "Regelart 7 wird nicht unterstuetzt.";
  try {
    Support::checkInto(run, withAttachment(), 7, true);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), text);
  }
  // The unknown kind is refused only after both structural lists have run, and before the first
  // document rule.
  EXPECT_EQ(rulesRun(run), structure());
  std::vector<std::string> errors;
  // The trace fills the log with other lines, so only the error level is kept. Exactly one such
  // line is expected, carrying the exception's text behind the name of the method.
  for (const auto& line : run.log.lines) {
    if (line.level == "error") errors.push_back(line.text);
  }
  EXPECT_THAT(errors,
              ::testing::ElementsAre(
                  "Unerwarteter Fehler in Validator_vopa_vgnanmeldungbe_2::checkAll(): " + text));
}

}  // namespace
}  // namespace vopa_vgnanmeldungbe_2
