/*
 * Holds the expected rule lists of ten datasets, one constant row each, as plain data plus small
 * functions that build input values. A row names the rules of the document level and of every
 * context, states their totals separately, and lists inputs with the contexts they should reach.
 * The rule names are spelled out when the rows are initialised, while the input builders are
 * stored as functions and run only when a caller invokes them. The helpers in the unnamed
 * namespace supply the attachments part that the rows share, both as a rule list and as input
 * values. A change to a rule list must be matched in the row's totals, because nothing here
 * derives one from the other.
 */
#include "tests/generated/common/RuleListsRows.h"

#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/kttanmeldunghh_3/support/DatasetTestSupport.h"
#include "tests/generated/kttanzeigehh_3/support/DatasetTestSupport.h"
#include "tests/generated/uenstanmeldungbe_3/support/DatasetTestSupport.h"
#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"
#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"
#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"
#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"
#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"
#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"
#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa::generated::testing::rule_lists {
namespace {

namespace ktt_an = vopa_kttanmeldunghh_3::testing;
namespace ktt_az = vopa_kttanzeigehh_3::testing;
namespace uenst_an = vopa_uenstanmeldungbe_3::testing;
namespace uenst_az = vopa_uenstanzeigebe_3::testing;
namespace vgn_be = vopa_vgnanmeldungbe_2::testing;
namespace vgn_hb = vopa_vgnanmeldunghb_2::testing;
namespace vgn_hh = vopa_vgnanmeldunghh_2::testing;
namespace vgnaz_be = vopa_vgnanzeigebe_3::testing;
namespace vgnaz_hh = vopa_vgnanzeigehh_3::testing;
namespace wtb = vopa_wtbanmeldunghb_2::testing;

// The attachments context is the same in every dataset but for the name in its file type rule.
ContextLists attachments(const std::string& datenart) {
  // The braces fill the context's name, then its error, hint and structural lists, in that order.
  // This part contributes 7 errors, 1 hint and 4 structural checks, so 12 rules, to the totals of
  // every row below. A rule added here therefore changes the totals of all ten rows. The argument
  // is the dataset name without its version: "KTTAnmeldungHH" gives
  // rkz_Dateitypbeschraenkung_Anh_KTTAnmeldungHH.
  return {
      "Anhaenge",
      {"rkz_Dateitypbeschraenkung_Anh_" + datenart, "rkz_Bezeichnung_eindeutig",
       "rkz_Mindestens_ein_Anhang", "rkz_Rueckmeldung_erforderlich",
       "rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten", "rkz_Dateieigenschaften_gemeinsam_vopa",
       "rkz_Dateigroesse_einzelner_Anhang_ueberschritten"},
      {"rkz_Verarbeitung_Anhaenge_HW"},
      {"rkz_vk_vkRueckmeldungGewuenscht_req", "rkz_vk_vkDateibezeichnung_req",
       "rkz_vk_vkDateityp_req", "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq"}};
}

// The reply request and one attachment of that name, type and content.
Values attachmentBlock(const std::string& reply, const std::string& name, const std::string& type,
                       const std::string& content) {
  // The four pairs are path and value, and the paths carry no occurrence index, so the block
  // describes a single attachment. The reply is passed as text, "true" or "false", and not as a
  // bool, because the values are what a document would hold. The name parameter lands in
  // Dateibezeichnung, the path that two rows below depend on when they leave the name out or
  // change it.
  return {{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", reply},
          {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", name},
          {"/Anhaenge/Anhaenge/Anhang/Dateityp", type},
          {"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", content}};
}

// The attachments part alone, with the reply requested.
Values replyOnly() { return {{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"}}; }

// The one attachment of the Berlin notifications, named as their own tests name it.
Values businessRegistration() {
  // Only the name differs from oneAttachment(), so type, content and any further values stay those
  // of the shared helper. The function takes no arguments, which lets the rows use it both inside
  // everyContext and directly as the builder of a partial run.
  return with(oneAttachment(), "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Gewerbeanmeldung");
}

// The attachments part of kttanzeigehh_3, with the reply requested. It is a named function because
// that row needs it twice: added to the valid notification to reach both contexts, and alone as
// the partial run that should reach Anhaenge only.
Values kttAttachment() {
  return attachmentBlock("true", "Beleg.pdf", "application/pdf", "JVBERi0xLjQK");
}

}  // namespace

// The totals can be checked by hand against the lists. Errors are 12 at the document level, 67 in
// Anmeldung_der_KTT and 7 in the attachments, which makes 86. Hints are 3 + 1 = 4, and the
// structural checks are the 4 of the attachments. Together that is 86 + 4 + 4 = 94 rules. The
// numbered variants of one rule can sit at different levels: rkz_Anschrift_angegeben_0 belongs to
// the document, rkz_Anschrift_angegeben_1 to the context. Fields are named in the order the struct
// declares them, which C++ requires, and a field left out, such as documentHints here, takes its
// default.
const RuleListsRow kttanmeldunghh_3 = {
    .documentErrors = {"rkz_KTTAnmeldHH_1023", "rkz_KTTAnmeldHH_1001_vopa", "rkz_KTTAnmeldHH_1025",
                       "rkz_KTTAnmeldHH_1002", "rkz_KTTAnmeldHH_1003", "rkz_KTTAnmeldHH_1004",
                       "rkz_Anschrift_angegeben_0", "rkz_AnredeId_angegeben_0",
                       "rkz_KTTAnmeldHH_1050", "rkz_KTTAnmeldHH_1005", "rkz_KTTAnmeldHH_1312",
                       "rkz_Rueckmeldung_ist_nicht_True"},
    .contexts =
        {
            {"Anmeldung_der_KTT",
             {"rkz_KTTAnmeldHH_1314",      "rkz_KTTAnmeldHH_1024",      "rkz_KTTAnmeldHH_1047",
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
              "rkz_KTTAnmeldHH_1311"},
             {"rkz_StrAdr_Hinweis_Str_HausNr_0", "rkz_AuslAdr_Hinweis_Str_HausNr",
              "rkz_StrAdr_Hinweis_Str_HausNr_1"},
             {}},
            attachments("KTTAnmeldungHH"),
        },
    .rules = 94,
    .errors = 86,
    .hints = 4,
    .structural = 4,
    .everyContext =
        [] {
          // The valid registration alone reaches Anmeldung_der_KTT, as the partial run below
          // states, so the attachment block is what brings in the second context, Anhaenge. This
          // is the one row whose attachment block passes "false" for the reply.
          return ktt_an::gueltigeAnmeldung() +
                 attachmentBlock("false", "Beleg 1", "pdf", "JVBERi0=");
        },
    .partialRuns = {{ktt_an::gueltigeAnmeldung, 3, {"Anmeldung_der_KTT"}}},
    .unsupportedKindBlock = [] { return kttanmeldunghh_3.everyContext(); },
};

// The errors are 8 + 19 + 7 = 34, the hints 6 + 1 = 7 and the structural checks 4, in total 45.
// Variant numbers do not follow the sequence of the list: rkz_StrAdr_vollstaendig_2 stands before
// rkz_StrAdr_vollstaendig_1, and the matching hints are arranged the same way. The two partial
// runs split everyContext into its two halves, so between them they name both contexts. The last
// builder calls the row by its own name, which works because the lambda body runs only once the
// row has been initialised.
const RuleListsRow kttanzeigehh_3 = {
    .documentErrors = {"rkz_KTTAnzeigeHH_1007", "rkz_KTTAnzeigeHH_1009",
                       "rkz_KTTAnzeigeHH_1006_vopa", "rkz_Anschrift_angegeben_0",
                       "rkz_AnredeId_angegeben_0", "rkz_KTTAnzeigeHH_1004",
                       "rkz_Anschrift_angegeben_1", "rkz_Rueckmeldung_ist_nicht_True"},
    .contexts =
        {
            {"Anzeige_der_KTT",
             {"rkz_KTTAnzeigeHH_1301", "rkz_KTTAnzeigeHH_1008", "rkz_KTTAnzeigeHH_1002",
              "rkz_KTTAnzeigeHH_1012", "rkz_Person_vollstaendig_0", "rkz_Firma_vollstaendig_0",
              "rkz_NNat_angegeben_0", "rkz_StrAdr_vollstaendig_0", "rkz_AuslAdr_vollstaendig_0",
              "rkz_KTTAnzeigeHH_1013", "rkz_KTTAnzeigeHH_1003", "rkz_Person_vollstaendig_1",
              "rkz_Firma_vollstaendig_1", "rkz_AnredeId_angegeben_1", "rkz_NNat_angegeben_1",
              "rkz_StrAdr_vollstaendig_2", "rkz_AuslAdr_vollstaendig_1", "rkz_KTTAnzeigeHH_1010",
              "rkz_StrAdr_vollstaendig_1"},
             {"rkz_KTTAnzeigeHH_1011", "rkz_StrAdr_Hinweis_Str_HausNr_0",
              "rkz_AuslAdr_Hinweis_Str_HausNr_0", "rkz_StrAdr_Hinweis_Str_HausNr_2",
              "rkz_AuslAdr_Hinweis_Str_HausNr_1", "rkz_StrAdr_Hinweis_Str_HausNr_1"},
             {}},
            attachments("KTTAnzeigeHH"),
        },
    .rules = 45,
    .errors = 34,
    .hints = 7,
    .structural = 4,
    .everyContext = [] { return ktt_az::validNotification() + kttAttachment(); },
    .partialRuns = {{ktt_az::validNotification, 3, {"Anzeige_der_KTT"}},
                    {kttAttachment, 3, {"Anhaenge"}}},
    .unsupportedKindBlock = [] { return kttanzeigehh_3.everyContext(); },
};

// The errors are 10 at the document level, 74 in UENSTAnmeldungBE and 7 in the attachments, which
// gives 91. Hints are 5 + 1 = 6. The context has one structural check of its own,
// rkz_vk_vkAnm_Jahr_req, so that total is 1 + 4 = 5 and the rules come to 91 + 6 + 5 = 102. Both
// variants of rkz_Anschrift_angegeben are document rules here, while rkz_AnredeId_angegeben is
// split, with _0 at the document and _1 in the context.
const RuleListsRow uenstanmeldungbe_3 = {
    .documentErrors = {"rkz_UENSTAnmeld_BE_1044_vopa", "rkz_UENSTAnmeld_BE_1050",
                       "rkz_UENSTAnmeld_BE_1001", "rkz_UENSTAnmeld_BE_1002",
                       "rkz_UENSTAnmeld_BE_1004", "rkz_Anschrift_angegeben_0",
                       "rkz_AnredeId_angegeben_0", "rkz_UENSTAnmeld_BE_1021",
                       "rkz_Anschrift_angegeben_1", "rkz_Rueckmeldung_ist_nicht_True"},
    .contexts =
        {
            {"UENSTAnmeldungBE",
             {"rkz_UENSTAnmeld_BE_1043",   "rkz_UENSTAnmeld_BE_1045",
              "rkz_UENSTAnmeld_BE_1003",   "rkz_UENSTAnmeld_BE_1046",
              "rkz_UENSTAnmeld_BE_1052",   "rkz_Person_vollstaendig_0",
              "rkz_Firma_vollstaendig_0",  "rkz_KeineAnrede_angegeben",
              "rkz_StrAdr_vollstaendig_0", "rkz_AuslAdr_vollstaendig_0",
              "rkz_UENSTAnmeld_BE_1005",   "rkz_UENSTAnmeld_BE_1008",
              "rkz_UENSTAnmeld_BE_1009",   "rkz_UENSTAnmeld_BE_1022",
              "rkz_UENSTAnmeld_BE_1023",   "rkz_UENSTAnmeld_BE_1010",
              "rkz_UENSTAnmeld_BE_1024",   "rkz_UENSTAnmeld_BE_1025",
              "rkz_UENSTAnmeld_BE_1012",   "rkz_UENSTAnmeld_BE_1108",
              "rkz_UENSTAnmeld_BE_1109",   "rkz_UENSTAnmeld_BE_1054",
              "rkz_UENSTAnmeld_BE_1068",   "rkz_UENSTAnmeld_BE_1208",
              "rkz_UENSTAnmeld_BE_1209",   "rkz_UENSTAnmeld_BE_1308",
              "rkz_UENSTAnmeld_BE_1309",   "rkz_UENSTAnmeld_BE_1047",
              "rkz_UENSTAnmeld_BE_1055",   "rkz_UENSTAnmeld_BE_1026",
              "rkz_UENSTAnmeld_BE_1027",   "rkz_UENSTAnmeld_BE_1013",
              "rkz_UENSTAnmeld_BE_1056",   "rkz_UENSTAnmeld_BE_1057",
              "rkz_UENSTAnmeld_BE_1058",   "rkz_UENSTAnmeld_BE_1028",
              "rkz_UENSTAnmeld_BE_1029",   "rkz_UENSTAnmeld_BE_1014",
              "rkz_UENSTAnmeld_BE_1059",   "rkz_UENSTAnmeld_BE_1060",
              "rkz_UENSTAnmeld_BE_1061",   "rkz_UENSTAnmeld_BE_1030",
              "rkz_UENSTAnmeld_BE_1031",   "rkz_UENSTAnmeld_BE_1015",
              "rkz_UENSTAnmeld_BE_1062",   "rkz_UENSTAnmeld_BE_1063",
              "rkz_UENSTAnmeld_BE_1064",   "rkz_UENSTAnmeld_BE_1032",
              "rkz_UENSTAnmeld_BE_1033",   "rkz_UENSTAnmeld_BE_1016",
              "rkz_UENSTAnmeld_BE_1065",   "rkz_UENSTAnmeld_BE_1066",
              "rkz_UENSTAnmeld_BE_1067",   "rkz_UENSTAnmeld_BE_1034",
              "rkz_UENSTAnmeld_BE_1035",   "rkz_UENSTAnmeld_BE_1017",
              "rkz_UENSTAnmeld_BE_1036",   "rkz_UENSTAnmeld_BE_1037",
              "rkz_UENSTAnmeld_BE_1018",   "rkz_UENSTAnmeld_BE_1038",
              "rkz_UENSTAnmeld_BE_1039",   "rkz_UENSTAnmeld_BE_1019",
              "rkz_UENSTAnmeld_BE_1040",   "rkz_UENSTAnmeld_BE_1041",
              "rkz_UENSTAnmeld_BE_1020",   "rkz_UENSTAnmeld_BE_1048",
              "rkz_UENSTAnmeld_BE_1049",   "rkz_UENSTAnmeld_BE_1051",
              "rkz_Person_vollstaendig_1", "rkz_Firma_vollstaendig_1",
              "rkz_AnredeId_angegeben_1",  "rkz_NNat_angegeben",
              "rkz_StrAdr_vollstaendig_1", "rkz_AuslAdr_vollstaendig_1"},
             {"rkz_StrAdr_Hinweis_Str_HausNr_0", "rkz_AuslAdr_Hinweis_Str_HausNr_0",
              "rkz_UENSTAnmeld_BE_1053", "rkz_StrAdr_Hinweis_Str_HausNr_1",
              "rkz_AuslAdr_Hinweis_Str_HausNr_1"},
             {"rkz_vk_vkAnm_Jahr_req"}},
            attachments("UENSTAnmeldungBE"),
        },
    .rules = 102,
    .errors = 91,
    .hints = 6,
    .structural = 5,
    .everyContext =
        [] {
          // The registration covers UENSTAnmeldungBE and the block covers Anhaenge. The partial
          // run for the attachments does not reuse this block but replyOnly, since the reply value
          // by itself is enough to make that context count as present.
          return uenst_an::gueltigeAnmeldung() +
                 attachmentBlock("true", "Beleg 1", "application/pdf", "JVBERi0=");
        },
    .partialRuns = {{uenst_an::gueltigeAnmeldung, 3, {"UENSTAnmeldungBE"}},
                    {replyOnly, 3, {"Anhaenge"}}},
    // Without the year its structural check finds an error, which an unsupported kind files
    // nowhere.
    .unsupportedKindBlock =
        [] {
          // Starts from the complete input of this row, so later changes to everyContext carry
          // over to this case. The path must match the one that uenst_an::gueltigeAnmeldung() uses
          // for the year, as the case depends on that value being gone. The check concerned is
          // rkz_vk_vkAnm_Jahr_req, the only structural check of this row outside the attachments.
          return without(uenstanmeldungbe_3.everyContext(),
                         "/UENSTAnmeldungBE/Anmeldezeitraum/Anm_Jahr");
        },
};

// The errors are 7 + 37 + 7 = 51, the hints 6 + 1 = 7 and the structural checks 1 + 4 = 5, in
// total 63. The variants ending in _2 are listed ahead of those ending in _1, in the errors as
// well as in the hints. For rkz_Anschrift_angegeben and rkz_AnredeId_angegeben, variant _0 is a
// document rule and the other two belong to the context. The unsupported kind takes the valid
// notification as it is, without attachments, so the function is stored directly and no lambda is
// needed.
const RuleListsRow uenstanzeigebe_3 = {
    .documentErrors = {"rkz_UENSTAnzeige_BE_1020_vopa", "rkz_UENSTAnzeige_BE_1021",
                       "rkz_Anschrift_angegeben_0", "rkz_AnredeId_angegeben_0",
                       "rkz_UENSTAnzeige_BE_1028", "rkz_UENSTAnzeige_BE_1029",
                       "rkz_Rueckmeldung_ist_nicht_True"},
    .contexts =
        {
            {"UENSTAnzeigeBE",
             {"rkz_UENSTAnzeige_BE_1023",  "rkz_UENSTAnzeige_BE_1001", "rkz_Person_vollstaendig_0",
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
              "rkz_UENSTAnzeige_BE_1019"},
             {"rkz_UENSTAnzeige_BE_1022", "rkz_UENSTAnzeige_BE_1024",
              "rkz_StrAdr_Hinweis_Str_HausNr_0", "rkz_AuslAdr_Hinweis_Str_HausNr",
              "rkz_StrAdr_Hinweis_Str_HausNr_2", "rkz_StrAdr_Hinweis_Str_HausNr_1"},
             {"rkz_vk_vkBeratung_j_n_req"}},
            attachments("UENSTAnzeigeBE"),
        },
    .rules = 63,
    .errors = 51,
    .hints = 7,
    .structural = 5,
    .everyContext = [] { return uenst_az::validNotification() + businessRegistration(); },
    .partialRuns = {{uenst_az::validNotification, 3, {"UENSTAnzeigeBE"}},
                    {businessRegistration, 0, {"Anhaenge"}}},
    .unsupportedKindBlock = uenst_az::validNotification,
};

// The largest row. Its errors are 17 at the document level, 116 in VGNAnmeldungBE and 7 in the
// attachments, which gives 140. With 2 + 1 = 3 hints and 1 + 4 = 5 structural checks the total is
// 148. The context's own structural check is rkz_vk_vkJahr_req. Here rkz_AnredeId_angegeben_1 is
// the document rule and rkz_AnredeId_angegeben_0 the context rule, the reverse of the rows above,
// so the suffix alone does not tell the level.
const RuleListsRow vgnanmeldungbe_2 = {
    .documentErrors = {"rkz_VGNAnmeldBE_1085", "rkz_VGNAnmeldBE_1075_vopa", "rkz_VGNAnmeldBE_1002",
                       "rkz_AnredeId_angegeben_1", "rkz_VGNAnmeldBE_1125", "rkz_VGNAnmeldBE_1126",
                       "rkz_VGNAnmeldBE_1127", "rkz_VGNAnmeldBE_1043", "rkz_VGNAnmeldBE_1340",
                       "rkz_VGNAnmeldBE_1044", "rkz_VGNAnmeldBE_1341", "rkz_VGNAnmeldBE_1045",
                       "rkz_VGNAnmeldBE_1342", "rkz_VGNAnmeldBE_1343", "rkz_VGNAnmeldBE_1344",
                       "rkz_VGNAnmeldBE_1121", "rkz_Rueckmeldung_ist_nicht_True"},
    .contexts =
        {
            {"VGNAnmeldungBE",
             {"rkz_VGNAnmeldBE_1334",      "rkz_VGNAnmeldBE_1076",      "rkz_VGNAnmeldBE_1128",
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
              "rkz_Tel_vollstaendig_0",    "rkz_IntVorw_alleine_0"},
             {"rkz_StrAdr_Hinweis_Str_HausNr_1", "rkz_StrAdr_Hinweis_Str_HausNr_0"},
             {"rkz_vk_vkJahr_req"}},
            attachments("VGNAnmeldungBE"),
        },
    .rules = 148,
    .errors = 140,
    .hints = 3,
    .structural = 5,
    .everyContext =
        [] {
          // Two contexts need two parts: the registration for VGNAnmeldungBE and the block for
          // Anhaenge. The same input also serves the unsupported kind, which calls this function
          // through the row, so a change here alters both cases.
          return vgn_be::gueltigeAnmeldung() +
                 attachmentBlock("true", "Beleg 1", "application/pdf", "JVBERi0=");
        },
    .partialRuns = {{vgn_be::gueltigeAnmeldung, 3, {"VGNAnmeldungBE"}},
                    {replyOnly, 3, {"Anhaenge"}}},
    .unsupportedKindBlock = [] { return vgnanmeldungbe_2.everyContext(); },
};

// Nine contexts: the main form, the schedules A1 to A7 and the attachments. The errors are 33 at
// the document level, 10 in the main form, 6 in A1, 5 in each of A2 to A7, so 30, and 7 in the
// attachments: 33 + 10 + 6 + 30 + 7 = 86. Only the main form and the attachments have hints, one
// each, and only the attachments have structural checks. The total is 86 + 2 + 4 = 92. Schedules
// A2 to A7 follow one pattern of five errors, so a rule added to one of them changes the row's
// totals by one.
const RuleListsRow vgnanmeldunghb_2 = {
    .documentErrors =
        {"rkz_VGNAnmeld_HB_1054", "rkz_VGNAnmeld_HB_1053_vopa", "rkz_VGNAnmeld_HB_1001",
         "rkz_VGNAnmeld_HB_1002", "rkz_AnredeId_angegeben",     "rkz_VGNAnmeld_HB_1011",
         "rkz_VGNAnmeld_HB_1012", "rkz_VGNAnmeld_HB_1301",      "rkz_VGNAnmeld_HB_1013",
         "rkz_VGNAnmeld_HB_1014", "rkz_VGNAnmeld_HB_1302",      "rkz_VGNAnmeld_HB_1015",
         "rkz_VGNAnmeld_HB_1016", "rkz_VGNAnmeld_HB_1303",      "rkz_VGNAnmeld_HB_1017",
         "rkz_VGNAnmeld_HB_1018", "rkz_VGNAnmeld_HB_1304",      "rkz_VGNAnmeld_HB_1019",
         "rkz_VGNAnmeld_HB_1020", "rkz_VGNAnmeld_HB_1305",      "rkz_VGNAnmeld_HB_1021",
         "rkz_VGNAnmeld_HB_1022", "rkz_VGNAnmeld_HB_1306",      "rkz_VGNAnmeld_HB_1023",
         "rkz_VGNAnmeld_HB_1024", "rkz_VGNAnmeld_HB_1307",      "rkz_VGNAnmeld_HB_1312",
         "rkz_VGNAnmeld_HB_1313", "rkz_VGNAnmeld_HB_1314",      "rkz_VGNAnmeld_HB_1315",
         "rkz_VGNAnmeld_HB_1316", "rkz_VGNAnmeld_HB_1317",      "rkz_Rueckmeldung_ist_nicht_True"},
    .contexts =
        {
            {"VGNAnmeldungHB",
             {"rkz_VGNAnmeld_HB_1320", "rkz_VGNAnmeld_HB_1055", "rkz_Person_vollstaendig",
              "rkz_Firma_vollstaendig", "rkz_Anschrift_angegeben", "rkz_NNat_angegeben",
              "rkz_StrAdr_vollstaendig", "rkz_VGNAnmeld_HB_1025", "rkz_VGNAnmeld_HB_1026",
              "rkz_VGNAnmeld_HB_1308"},
             {"rkz_StrAdr_Hinweis_Str_HausNr"},
             {}},
            {"VGNAnmeldungHBA1",
             {"rkz_VGNAnmeld_HB_1003", "rkz_VGNAnmeld_HB_1004", "rkz_VGNAnmeld_HB_1310",
              "rkz_VGNAnmeld_HB_1027", "rkz_VGNAnmeld_HB_1028", "rkz_VGNAnmeld_HB_1311"},
             {},
             {}},
            {"VGNAnmeldungHBA2",
             {"rkz_VGNAnmeld_HB_1005", "rkz_VGNAnmeld_HB_1047", "rkz_VGNAnmeld_HB_1029",
              "rkz_VGNAnmeld_HB_1035", "rkz_VGNAnmeld_HB_1036"},
             {},
             {}},
            {"VGNAnmeldungHBA3",
             {"rkz_VGNAnmeld_HB_1006", "rkz_VGNAnmeld_HB_1048", "rkz_VGNAnmeld_HB_1030",
              "rkz_VGNAnmeld_HB_1037", "rkz_VGNAnmeld_HB_1038"},
             {},
             {}},
            {"VGNAnmeldungHBA4",
             {"rkz_VGNAnmeld_HB_1007", "rkz_VGNAnmeld_HB_1049", "rkz_VGNAnmeld_HB_1031",
              "rkz_VGNAnmeld_HB_1039", "rkz_VGNAnmeld_HB_1040"},
             {},
             {}},
            {"VGNAnmeldungHBA5",
             {"rkz_VGNAnmeld_HB_1008", "rkz_VGNAnmeld_HB_1050", "rkz_VGNAnmeld_HB_1032",
              "rkz_VGNAnmeld_HB_1041", "rkz_VGNAnmeld_HB_1042"},
             {},
             {}},
            {"VGNAnmeldungHBA6",
             {"rkz_VGNAnmeld_HB_1009", "rkz_VGNAnmeld_HB_1051", "rkz_VGNAnmeld_HB_1033",
              "rkz_VGNAnmeld_HB_1043", "rkz_VGNAnmeld_HB_1044"},
             {},
             {}},
            {"VGNAnmeldungHBA7",
             {"rkz_VGNAnmeld_HB_1010", "rkz_VGNAnmeld_HB_1052", "rkz_VGNAnmeld_HB_1034",
              "rkz_VGNAnmeld_HB_1045", "rkz_VGNAnmeld_HB_1046"},
             {},
             {}},
            attachments("VGNAnmeldungHB"),
        },
    .rules = 92,
    .errors = 86,
    .hints = 2,
    .structural = 4,
    // Every schedule present, one place with an address each, and one attachment.
    .everyContext =
        [] {
          // The valid return already reaches three contexts, the main form, A1 and A2, as the
          // first partial run states. The copy is not const because the loop appends the missing
          // schedules to it.
          Values values = vgn_hb::validReturn();
          // Five places for the five schedules A3 to A7 that the valid return leaves out. With its
          // three contexts and the attachments this makes 3 + 5 + 1 = 9, the length of the context
          // list above. The element below the schedule has a different name in each, so the paths
          // are written out instead of being built from a number. A further schedule in the
          // context list needs an entry here too, or everyContext no longer reaches every context.
          for (const char* place :
               {"/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig", "/VGNAnmeldungHBA4/GSG_ohne_Gewinn",
                "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig",
                "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete",
                "/VGNAnmeldungHBA7/Musikautomaten"}) {
            // One value is enough to make a schedule present. For the last place the path becomes
            // "/VGNAnmeldungHBA7/Musikautomaten/Aufstellort". The conversion to std::string is
            // needed because two C strings cannot be joined with +.
            values.push_back({std::string(place) + "/Aufstellort", "Hier"});
          }
          // Adds the ninth context. The name set here is also the value that the unsupported kind
          // case below removes again, so that case needs this block to carry one.
          return values + attachmentBlock("true", "Beleg 1", "application/pdf", "JVBERi0=");
        },
    // The sums of a missing schedule are still checked from the document level.
    .partialRuns = {{vgn_hb::validReturn,
                     0,
                     {"VGNAnmeldungHB", "VGNAnmeldungHBA1", "VGNAnmeldungHBA2"}},
                    {[] {
                       // Schedule A7 alone, with the same path and value the loop above produces
                       // for it, so the run should reach VGNAnmeldungHBA7 and neither the main
                       // form nor the other schedules. Values is written out because a lambda
                       // cannot deduce its return type from a bare braced list.
                       return Values{{"/VGNAnmeldungHBA7/Musikautomaten/Aufstellort", "Hier"}};
                     },
                     3,
                     {"VGNAnmeldungHBA7"}}},
    .unsupportedKindBlock =
        [] {
          // Takes the input with all nine contexts and drops the attachment's name, while its type
          // and content stay. The path has to be exactly the one attachmentBlock writes. The
          // attachments list has a structural check for this field, rkz_vk_vkDateibezeichnung_req,
          // and the other contexts of this row have no structural checks at all.
          return without(vgnanmeldunghb_2.everyContext(),
                         "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung");
        },
};

// The errors are 9 + 18 + 7 = 34, the hints 1 + 1 = 2 and the structural checks 4, in total 40.
// The address and person rules carry no number here because each occurs once in the dataset. The
// shared oneAttachment is used unchanged, both added to the valid return and alone as the second
// partial run. The unsupported kind gets the valid return without any attachment.
const RuleListsRow vgnanmeldunghh_2 = {
    .documentErrors = {"rkz_VGNAnmeldHH_1307_vopa", "rkz_VGNAnmeldHH_1001", "rkz_VGNAnmeldHH_1002",
                       "rkz_VGNAnmeldHH_1003", "rkz_VGNAnmeldHH_1004", "rkz_VGNAnmeldHH_1013",
                       "rkz_VGNAnmeldHH_1005", "rkz_VGNAnmeldHH_1012",
                       "rkz_Rueckmeldung_ist_nicht_True"},
    .contexts =
        {
            {"VGNAnmeldungHH",
             {"rkz_VGNAnmeldHH_1308", "rkz_Person_vollstaendig", "rkz_Firma_vollstaendig",
              "rkz_Anschrift_angegeben", "rkz_AnredeId_angegeben", "rkz_NNat_angegeben",
              "rkz_StrAdr_vollstaendig", "rkz_VGNAnmeldHH_1006", "rkz_VGNAnmeldHH_1301",
              "rkz_VGNAnmeldHH_1007", "rkz_VGNAnmeldHH_1302", "rkz_VGNAnmeldHH_1008",
              "rkz_VGNAnmeldHH_1303", "rkz_VGNAnmeldHH_1009", "rkz_VGNAnmeldHH_1304",
              "rkz_VGNAnmeldHH_1010", "rkz_VGNAnmeldHH_1011", "rkz_VGNAnmeldHH_1305"},
             {"rkz_StrAdr_Hinweis_Str_HausNr"},
             {}},
            attachments("VGNAnmeldungHH"),
        },
    .rules = 40,
    .errors = 34,
    .hints = 2,
    .structural = 4,
    .everyContext = [] { return vgn_hh::validReturn() + oneAttachment(); },
    .partialRuns = {{vgn_hh::validReturn, 3, {"VGNAnmeldungHH"}}, {oneAttachment, 0, {"Anhaenge"}}},
    .unsupportedKindBlock = vgn_hh::validReturn,
};

// Four contexts. The errors are 12 at the document level, 10 in VGNAnzeigeAngBE, 30 in
// VGNAnzeigeAllgBE, 22 in VGNAnzeigeParag8BE and 7 in the attachments, together 81. Hints are 1 +
// 3 + 0 + 1 = 5, structural checks 4, and the total is 90. The spelling differs between the two
// kinds of name: the context is called Parag8, its rules Para8. The person and address rules
// ending in _2 belong to VGNAnzeigeAngBE, those ending in _1 and _0 to VGNAnzeigeAllgBE.
const RuleListsRow vgnanzeigebe_3 = {
    .documentErrors = {"rkz_VGNAnzeigeBE_1015_vopa", "rkz_VGNAnzeigeBE_1017",
                       "rkz_VGNAnzeigeBE_1019", "rkz_VGNAnzeigeBE_1018", "rkz_VGNAnzeigeBE_1001",
                       "rkz_VGNAnzeigeBE_1003", "rkz_VGNAnzeigeBE_1005", "rkz_VGNAnzeigeBE_1007",
                       "rkz_VGNAnzeigePara8BE_1107", "rkz_VGNAnzeigePara8BE_1101",
                       "rkz_VGNAnzeigePara8BE_1109", "rkz_Rueckmeldung_ist_nicht_True"},
    .contexts =
        {
            {"VGNAnzeigeAngBE",
             {"rkz_VGNAnzeigeBE_1016", "rkz_Person_vollstaendig_2", "rkz_Firma_vollstaendig_2",
              "rkz_Anschrift_angegeben_2", "rkz_AnredeId_angegeben_2", "rkz_NNat_angegeben_2",
              "rkz_VGNAnzeigeBE_1024", "rkz_StrAdr_vollstaendig_2", "rkz_Tel_vollstaendig_2",
              "rkz_IntVorw_alleine_2"},
             {"rkz_StrAdr_Hinweis_Str_HausNr_2"},
             {}},
            {"VGNAnzeigeAllgBE",
             {"rkz_IBAN_BIC_Kombi_falsch", "rkz_BIC_nicht_erlaubt",     "rkz_IBAN_BIC_Land_diff",
              "rkz_BIC_ohne_IBAN",         "rkz_VGNAnzeigeBE_1004",     "rkz_VGNAnzeigeBE_1020",
              "rkz_VGNAnzeigeBE_1006",     "rkz_VGNAnzeigeBE_1021",     "rkz_VGNAnzeigeBE_1008",
              "rkz_VGNAnzeigeBE_1022",     "rkz_Person_vollstaendig_1", "rkz_Firma_vollstaendig_1",
              "rkz_Anschrift_angegeben_1", "rkz_AnredeId_angegeben_1",  "rkz_NNat_angegeben_1",
              "rkz_StrAdr_vollstaendig_1", "rkz_Tel_vollstaendig_1",    "rkz_IntVorw_alleine_1",
              "rkz_Person_vollstaendig_0", "rkz_Firma_vollstaendig_0",  "rkz_Anschrift_angegeben_0",
              "rkz_AnredeId_angegeben_0",  "rkz_NNat_angegeben_0",      "rkz_StrAdr_vollstaendig_0",
              "rkz_Tel_vollstaendig_0",    "rkz_IntVorw_alleine_0",     "rkz_VGNAnzeigeBE_1010",
              "rkz_VGNAnzeigeBE_1011",     "rkz_VGNAnzeigeBE_1012",     "rkz_VGNAnzeigeBE_1023"},
             {"rkz_VGNAnzeigeBE_1002", "rkz_StrAdr_Hinweis_Str_HausNr_1",
              "rkz_StrAdr_Hinweis_Str_HausNr_0"},
             {}},
            {"VGNAnzeigeParag8BE",
             {"rkz_VGNAnzeigePara8BE_1122", "rkz_VGNAnzeigePara8BE_1127",
              "rkz_VGNAnzeigePara8BE_1103", "rkz_VGNAnzeigePara8BE_1104",
              "rkz_VGNAnzeigePara8BE_1105", "rkz_VGNAnzeigePara8BE_1106",
              "rkz_VGNAnzeigePara8BE_1111", "rkz_VGNAnzeigePara8BE_1112",
              "rkz_VGNAnzeigePara8BE_1113", "rkz_VGNAnzeigePara8BE_1114",
              "rkz_VGNAnzeigePara8BE_1115", "rkz_VGNAnzeigePara8BE_1116",
              "rkz_VGNAnzeigePara8BE_1117", "rkz_VGNAnzeigePara8BE_1118",
              "rkz_VGNAnzeigePara8BE_1120", "rkz_VGNAnzeigePara8BE_1121",
              "rkz_VGNAnzeigePara8BE_1123", "rkz_VGNAnzeigePara8BE_1124",
              "rkz_VGNAnzeigePara8BE_1125", "rkz_VGNAnzeigePara8BE_1126",
              "rkz_VGNAnzeigePara8BE_1301", "rkz_VGNAnzeigePara8BE_1128"},
             {},
             {}},
            attachments("VGNAnzeigeBE"),
        },
    .rules = 90,
    .errors = 81,
    .hints = 5,
    .structural = 4,
    .everyContext =
        [] {
          // The valid notification fills only VGNAnzeigeAngBE and VGNAnzeigeAllgBE, as its partial
          // run shows. The part for paragraph 8 has to be added for the third context and the
          // attachment for the fourth. Leaving out either one would make this input miss a context
          // of the list above.
          return vgnaz_be::validNotification() + vgnaz_be::paragraph8Part() +
                 businessRegistration();
        },
    // Paragraph 8's three document rules run without its part.
    .partialRuns = {{vgnaz_be::validNotification, 3, {"VGNAnzeigeAngBE", "VGNAnzeigeAllgBE"}},
                    {businessRegistration, 0, {"Anhaenge"}}},
    .unsupportedKindBlock = vgnaz_be::validNotification,
};

// The only row with a hint at the document level, so documentHints is set here and left at its
// default elsewhere. That hint counts in the total: 1 + 2 + 1 = 4. The errors are 12 + 40 + 7 = 59
// and the structural checks 4, which gives 59 + 4 + 4 = 67. It is also the only row that sets
// hintFindings, and the value belongs to the input built by everyContext, so the two have to be
// changed together.
const RuleListsRow vgnanzeigehh_3 = {
    .documentErrors = {"rkz_VGNAnzeigeHH_1307_vopa", "rkz_VGNAnzeigeHH_1002",
                       "rkz_VGNAnzeigeHH_1024", "rkz_VGNAnzeigeHH_1007", "rkz_VGNAnzeigeHH_1008",
                       "rkz_VGNAnzeigeHH_1035", "rkz_VGNAnzeigeHH_1010", "rkz_VGNAnzeigeHH_1301",
                       "rkz_VGNAnzeigeHH_1036", "rkz_VGNAnzeigeHH_1018", "rkz_VGNAnzeigeHH_1305",
                       "rkz_Rueckmeldung_ist_nicht_True"},
    .documentHints = {"rkz_VGNAnzeigeHH_1025"},
    .contexts =
        {
            {"VGNAnzeigeHH",
             {"rkz_VGNAnzeigeHH_1308",     "rkz_VGNAnzeigeHH_1028",     "rkz_VGNAnzeigeHH_1003",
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
              "rkz_VGNAnzeigeHH_1021"},
             {"rkz_StrAdr_Hinweis_Str_HausNr_0", "rkz_StrAdr_Hinweis_Str_HausNr_1"},
             {}},
            attachments("VGNAnzeigeHH"),
        },
    .rules = 67,
    .errors = 59,
    .hints = 4,
    .structural = 4,
    .everyContext =
        [] {
          // The attachments context is put together from two parts here, the reply request and the
          // file itself, instead of one attachmentBlock. Keeping the reply request separate lets
          // the second partial run use it alone, where it is enough to reach Anhaenge.
          return vgnaz_hh::validNotification() + vgnaz_hh::replyRequested() +
                 attachment(1, "Aufstellvertrag", "application/pdf", "JVBERi0=", "6");
        },
    .hintFindings = 1,
    .partialRuns = {{vgnaz_hh::validNotification, 3, {"VGNAnzeigeHH"}},
                    {vgnaz_hh::replyRequested, 3, {"Anhaenge"}}},
    // An attachment without a name, which the structural checks find.
    .unsupportedKindBlock =
        [] {
          // Leaves out the valid notification, so this input concerns the attachments and not
          // VGNAnzeigeHH. The structural checks of this row all come from the attachments list,
          // which is why an attachment is the part to use for this case.
          return vgnaz_hh::replyRequested() + attachment(1, "", "application/pdf", "QUJD", "");
        },
};

// The errors are 10 at the document level, 7 in WTBAnmeldungHB, 4 in WTBAnmeldungHBA1 and 7 in the
// attachments, which makes 28. With 1 + 1 = 2 hints and 4 structural checks the total is 34. The
// first partial run has two more entries than the other runs: the rule expected to report and the
// number of reports. That rule is written there without the prefix, "WTBAnmeld_HB_1009", while
// documentErrors lists it as "rkz_WTBAnmeld_HB_1009".
const RuleListsRow wtbanmeldunghb_2 = {
    .documentErrors = {"rkz_WTBAnmeld_HB_1009", "rkz_WTBAnmeld_HB_1008_vopa",
                       "rkz_WTBAnmeld_HB_1001", "rkz_WTBAnmeld_HB_1002", "rkz_AnredeId_angegeben",
                       "rkz_WTBAnmeld_HB_1003", "rkz_WTBAnmeld_HB_1301", "rkz_WTBAnmeld_HB_1004",
                       "rkz_WTBAnmeld_HB_1302", "rkz_Rueckmeldung_ist_nicht_True"},
    .contexts =
        {
            {"WTBAnmeldungHB",
             {"rkz_WTBAnmeld_HB_1304", "rkz_WTBAnmeld_HB_1010", "rkz_Person_vollstaendig",
              "rkz_Firma_vollstaendig", "rkz_Anschrift_angegeben", "rkz_NNat_angegeben",
              "rkz_StrAdr_vollstaendig"},
             {"rkz_StrAdr_Hinweis_Str_HausNr"},
             {}},
            {"WTBAnmeldungHBA1",
             {"rkz_WTBAnmeld_HB_1005", "rkz_WTBAnmeld_HB_1006", "rkz_WTBAnmeld_HB_1007",
              "rkz_WTBAnmeld_HB_1303"},
             {},
             {}},
            attachments("WTBAnmeldungHB"),
        },
    .rules = 34,
    .errors = 28,
    .hints = 2,
    .structural = 4,
    .everyContext =
        [] {
          // The valid return must supply both WTBAnmeldungHB and WTBAnmeldungHBA1, since the block
          // adds only Anhaenge. With the sites taken out of the same return, the first partial run
          // names WTBAnmeldungHB alone, so the sites are what makes the schedule A1 present. The
          // unsupported kind reuses this input unchanged.
          return wtb::validReturn() +
                 attachmentBlock("true", "Mietvertrag", "application/pdf", "JVBERi0=");
        },
    // Without sites the document level reports their absence.
    .partialRuns = {{[] { return wtb::withoutSites(wtb::validReturn()); },
                     3,
                     {"WTBAnmeldungHB"},
                     "WTBAnmeld_HB_1009",
                     1},
                    {replyOnly, 3, {"Anhaenge"}}},
    .unsupportedKindBlock = [] { return wtbanmeldunghb_2.everyContext(); },
};

}  // namespace vopa::generated::testing::rule_lists
