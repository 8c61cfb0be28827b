// The rule lists of KTTAnzeigeHH_3 as a run walks them, told by the timing line every rule leaves
// under trace.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/generated/kttanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_kttanzeigehh_3 {
namespace {

using Keys = std::vector<std::string>;

// Order counts in all the key lists here: they are compared as whole vectors, so moving a rule
// breaks a test just as adding or dropping one does. These four belong to the Vk list of the
// Anhaenge context, yet a run walks them first.
const Keys kStructural = {
    "rkz_vk_vkRueckmeldungGewuenscht_req",
    "rkz_vk_vkDateibezeichnung_req",
    "rkz_vk_vkDateityp_req",
    "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
};
const Keys kDocument = {
    "rkz_KTTAnzeigeHH_1007",     "rkz_KTTAnzeigeHH_1009",           "rkz_KTTAnzeigeHH_1006_vopa",
    "rkz_Anschrift_angegeben_0", "rkz_AnredeId_angegeben_0",        "rkz_KTTAnzeigeHH_1004",
    "rkz_Anschrift_angegeben_1", "rkz_Rueckmeldung_ist_nicht_True",
};
// The trailing numbers are part of the key and do not give the order. rkz_StrAdr_vollstaendig_2
// stands before rkz_StrAdr_vollstaendig_1 because the list runs that way, so do not sort these
// entries.
const Keys kNotificationErrors = {
    "rkz_KTTAnzeigeHH_1301",     "rkz_KTTAnzeigeHH_1008",      "rkz_KTTAnzeigeHH_1002",
    "rkz_KTTAnzeigeHH_1012",     "rkz_Person_vollstaendig_0",  "rkz_Firma_vollstaendig_0",
    "rkz_NNat_angegeben_0",      "rkz_StrAdr_vollstaendig_0",  "rkz_AuslAdr_vollstaendig_0",
    "rkz_KTTAnzeigeHH_1013",     "rkz_KTTAnzeigeHH_1003",      "rkz_Person_vollstaendig_1",
    "rkz_Firma_vollstaendig_1",  "rkz_AnredeId_angegeben_1",   "rkz_NNat_angegeben_1",
    "rkz_StrAdr_vollstaendig_2", "rkz_AuslAdr_vollstaendig_1", "rkz_KTTAnzeigeHH_1010",
    "rkz_StrAdr_vollstaendig_1",
};
const Keys kNotificationHints = {
    "rkz_KTTAnzeigeHH_1011",
    "rkz_StrAdr_Hinweis_Str_HausNr_0",
    "rkz_AuslAdr_Hinweis_Str_HausNr_0",
    "rkz_StrAdr_Hinweis_Str_HausNr_2",
    "rkz_AuslAdr_Hinweis_Str_HausNr_1",
    "rkz_StrAdr_Hinweis_Str_HausNr_1",
};
const Keys kAttachmentErrors = {
    "rkz_Dateitypbeschraenkung_Anh_KTTAnzeigeHH",
    "rkz_Bezeichnung_eindeutig",
    "rkz_Mindestens_ein_Anhang",
    "rkz_Rueckmeldung_erforderlich",
    "rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten",
    "rkz_Dateieigenschaften_gemeinsam_vopa",
    "rkz_Dateigroesse_einzelner_Anhang_ueberschritten",
};
const Keys kAttachmentHints = {"rkz_Verarbeitung_Anhaenge_HW"};

// Document-level and structural rules run with the index 0, which the timing line shows.
Keys withIndexZero(const Keys& keys) {
  // Turns "rkz_KTTAnzeigeHH_1007" into "rkz_KTTAnzeigeHH_1007(0)". The notification and attachment
  // keys are compared without this step, since their timing lines are expected without an index.
  Keys result;
  for (const auto& key : keys) result.push_back(key + "(0)");
  return result;
}

// Joins the parts in the order given and drops no duplicates, so a rule that ran twice could not
// hide behind the expected list.
Keys sequence(std::initializer_list<Keys> parts) {
  Keys result;
  for (const Keys& part : parts) result.insert(result.end(), part.begin(), part.end());
  return result;
}

// The attachment data alone, with no notification value in it. That lets one test append it to a
// valid notification and another run it by itself.
const testing::Values kAttachment = {
    {"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"},
    {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Beleg.pdf"},
    {"/Anhaenge/Anhaenge/Anhang/Dateityp", "application/pdf"},
    {"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", "JVBERi0xLjQK"},
};

// Rules.def expands into exactly the expected lists, entry for entry.
TEST(KTTAnzeigeHH3RegelListen, RulesDefExpandsIntoTheExpectedLists) {
  using vopa::generated::RuleKind;
  using Context = R_vopa_kttanzeigehh_3::Context;
  using testing::Support;
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Fehler), kDocument);
  // The document context has no hints, which is why its Alle list equals its Fehler list.
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Hinweis), Keys{});
  EXPECT_EQ(Support::listKeys(Context::Dokument, RuleKind::Alle), kDocument);
  EXPECT_EQ(Support::listKeys(Context::Anzeige_der_KTT, RuleKind::Fehler), kNotificationErrors);
  EXPECT_EQ(Support::listKeys(Context::Anzeige_der_KTT, RuleKind::Hinweis), kNotificationHints);
  // Alle is the errors followed by the hints of the same context, not a mix of both.
  EXPECT_EQ(Support::listKeys(Context::Anzeige_der_KTT, RuleKind::Alle),
            sequence({kNotificationErrors, kNotificationHints}));
  EXPECT_EQ(Support::listKeys(Context::Anzeige_der_KTT, RuleKind::Vk), Keys{});
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Fehler), kAttachmentErrors);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Hinweis), kAttachmentHints);
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Alle),
            sequence({kAttachmentErrors, kAttachmentHints}));
  // Alle of this context leaves the structural keys out; Vk alone returns them. The six lists hold
  // 4 + 8 + 19 + 6 + 7 + 1 = 45 keys, the number checked next, so a new rule has to change both
  // its list and that count.
  EXPECT_EQ(Support::listKeys(Context::Anhaenge, RuleKind::Vk), kStructural);
  // 45 rules, each in exactly one list.
  EXPECT_EQ(std::size(vopa::generated::RuleTables<R_vopa_kttanzeigehh_3>::rules), 45u);
}

TEST(KTTAnzeigeHH3RegelListen, EachKindRunsItsListsAfterTheStructuralChecks) {
  const Keys structural = withIndexZero(kStructural);
  const Keys document = withIndexZero(kDocument);
  const struct {
    // 0 runs the errors, 1 the hints, 2 nothing beyond the structural checks and 3 everything.
    // With 3 the walk goes context by context: the notification's hints come before the attachment
    // errors.
    int ruleKind;
    Keys expected;
  } rows[] = {
      {2, structural},
      {0, sequence({structural, document, kNotificationErrors, kAttachmentErrors})},
      {1, sequence({structural, kNotificationHints, kAttachmentHints})},
      {3, sequence({structural, document, kNotificationErrors, kNotificationHints,
                    kAttachmentErrors, kAttachmentHints})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ruleKind);
    const testing::ValidationRun run =
        testing::Support::check(testing::validNotification() + kAttachment, row.ruleKind, true);
    // Only which rules ran and in what order is compared; what they found plays no part here.
    EXPECT_EQ(testing::rulesRun(run), row.expected);
  }
}

// A context's lists run only when the data hold it; the document list runs always.
TEST(KTTAnzeigeHH3RegelListen, AContextMissingInTheDataLeavesItsListsOut) {
  // The structural checks run although there is no attachment in the data, so they do not depend
  // on their context being present.
  EXPECT_EQ(testing::rulesRun(testing::Support::check(testing::validNotification(), 3, true)),
            sequence({withIndexZero(kStructural), withIndexZero(kDocument), kNotificationErrors,
                      kNotificationHints}));
  // The reverse case: without any notification value the document rules still run, while the 25
  // notification rules (19 errors and 6 hints) stay out.
  EXPECT_EQ(testing::rulesRun(testing::Support::check(kAttachment, 3, true)),
            sequence({withIndexZero(kStructural), withIndexZero(kDocument), kAttachmentErrors,
                      kAttachmentHints}));
}

}  // namespace
}  // namespace vopa_kttanzeigehh_3
