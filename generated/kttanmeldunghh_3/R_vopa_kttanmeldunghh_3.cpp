/*
 * Selects and runs the rule lists for one validation call. runRegeln passes the requested rule
 * kind to a shared dispatcher, which leads to one of four methods for errors, hints, none or both.
 * These go through the document list and the two contexts, Anmeldung_der_KTT before Anhaenge, and
 * each context starts its list once per occurrence. A list hands its rules one after the other to
 * a Regel object made for the controller and index at hand. The structural checks take a separate
 * way through runVkRegeln. All methods are const and return void, so the controller is what
 * carries the results.
 */
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

#include "generated/common/ValidatorFrameRegeln.h"

namespace vopa_kttanmeldunghh_3 {
namespace {

using Regel = vopa::generated::RegelAufruf<R_vopa_kttanmeldunghh_3>;

// Both contexts occur at most once in the metadata.
constexpr int kMaxVorkommen = 1;

}  // namespace

// Stands apart from runRegeln, which does not reach these four checks, so a full validation needs
// both entry points to be called.
void R_vopa_kttanmeldunghh_3::runVkRegeln(Controller& controller) const {
  // Called directly and not through runKontext, so the checks are started even when the document
  // has no Anhaenge container.
  runVkRegelliste_Anhaenge(controller);
}

void R_vopa_kttanmeldunghh_3::runRegeln(
    Controller& controller, const kalvorrules_54_0::ValidationParameters& parameter) const {
  // Only the bare rule kind is taken from the parameters. Kind 0 leads to runFehlerRegeln and kind
  // 3 to runAlleRegeln, while a kind of 7 ends in the exception text "Regelart 7 wird nicht
  // unterstuetzt.", which the caller has to expect.
  vopa::generated::runRegelart(*this, controller, parameter.getRegelart());
}

// Starts at most 12 + 67 + 7 = 86 rules. If neither context exists in the document, the 12
// document rules are still started.
void R_vopa_kttanmeldunghh_3::runFehlerRegeln(Controller& controller) const {
  // Not wrapped in runKontext: these rules start whether or not a container exists, although their
  // paths lie below Anmeldung_der_KTT or Anhaenge.
  runRegelliste_Dokument_Fehler(controller);
  runKontext_Anmeldung_der_KTT_Fehler(controller);
  runKontext_Anhaenge_Fehler(controller);
}

// No document-level hint rule.
void R_vopa_kttanmeldunghh_3::runHinweisRegeln(Controller& controller) const {
  // With both contexts present the two calls start 3 + 1 = 4 rules; with neither present this kind
  // starts none.
  runKontext_Anmeldung_der_KTT_Hinweis(controller);
  runKontext_Anhaenge_Hinweis(controller);
}

// Kind 2 is a valid request that starts no rule, so it needs a target of its own to differ from an
// unsupported kind. The parameter is unnamed because the body does not use it.
void R_vopa_kttanmeldunghh_3::runKeineRegeln(Controller&) const {}

// Covers errors and hints in one pass, at most 12 + 70 + 8 = 90 rules. The hints do not wait for
// all errors: the 3 hints of Anmeldung_der_KTT start before the 7 errors of Anhaenge, so the order
// differs from runFehlerRegeln followed by runHinweisRegeln.
void R_vopa_kttanmeldunghh_3::runAlleRegeln(Controller& controller) const {
  runRegelliste_Dokument_Alle(controller);
  runKontext_Anmeldung_der_KTT_Alle(controller);
  runKontext_Anhaenge_Alle(controller);
}

void R_vopa_kttanmeldunghh_3::runKontext_Anmeldung_der_KTT_Fehler(Controller& controller) const {
  // The context name is a plain string without the leading slash and has to match the root row
  // "/Anmeldung_der_KTT" of kContainerTabelle. The compiler does not notice a mismatch.
  vopa::generated::runKontext(controller, "Anmeldung_der_KTT", kMaxVorkommen,
                              [&](const KontextIndex& index) {
                                // The index goes on unchanged, so the rules work on the occurrence
                                // being visited. The lambda captures controller by reference and
                                // is meant for use during this call only.
                                runRegelliste_Anmeldung_der_KTT_Fehler(controller, index);
                              });
}

void R_vopa_kttanmeldunghh_3::runKontext_Anmeldung_der_KTT_Hinweis(Controller& controller) const {
  // The same walk as for the errors but with its own list, so a request for hints alone does not
  // start any of the 67 error rules.
  vopa::generated::runKontext(controller, "Anmeldung_der_KTT", kMaxVorkommen,
                              [&](const KontextIndex& index) {
                                runRegelliste_Anmeldung_der_KTT_Hinweis(controller, index);
                              });
}

void R_vopa_kttanmeldunghh_3::runKontext_Anmeldung_der_KTT_Alle(Controller& controller) const {
  // Visits the context once and runs both lists inside that visit, so errors and hints of one
  // occurrence stay together.
  vopa::generated::runKontext(
      controller, "Anmeldung_der_KTT", kMaxVorkommen,
      [&](const KontextIndex& index) { runRegelliste_Anmeldung_der_KTT_Alle(controller, index); });
}

void R_vopa_kttanmeldunghh_3::runKontext_Anhaenge_Fehler(Controller& controller) const {
  // The name stands for the outer container "/Anhaenge", whose limit is 1, and not for the nested
  // "/Anhaenge/Anhaenge". The up to 20 Anhang entries below it are not visited one by one here.
  vopa::generated::runKontext(
      controller, "Anhaenge", kMaxVorkommen,
      [&](const KontextIndex& index) { runRegelliste_Anhaenge_Fehler(controller, index); });
}

void R_vopa_kttanmeldunghh_3::runKontext_Anhaenge_Hinweis(Controller& controller) const {
  // Without an Anhaenge container the single hint rule of this context is not started at all.
  vopa::generated::runKontext(
      controller, "Anhaenge", kMaxVorkommen,
      [&](const KontextIndex& index) { runRegelliste_Anhaenge_Hinweis(controller, index); });
}

void R_vopa_kttanmeldunghh_3::runKontext_Anhaenge_Alle(Controller& controller) const {
  // As the last step of runAlleRegeln this adds up to 7 + 1 = 8 rules.
  vopa::generated::runKontext(
      controller, "Anhaenge", kMaxVorkommen,
      [&](const KontextIndex& index) { runRegelliste_Anhaenge_Alle(controller, index); });
}

// Document level; no hint rule, so the Alle list is the same.
void R_vopa_kttanmeldunghh_3::runRegelliste_Dokument_Fehler(Controller& controller) const {
  // The braces select the initializer-list constructor and give a vector with one element of value
  // 0; parentheses would give an empty vector. The index is fixed because no runKontext supplies
  // one at document level.
  const KontextIndex kontextIndex{0};
  // Declared after kontextIndex and therefore destroyed before it, so the index outlives the
  // object that was given it.
  const Regel regel(*this, controller, kontextIndex);
  // Name and member pointer are written separately, and the compiler does not check that they
  // belong together, so both must be changed at once. The name has the prefix rkz_, which the path
  // in the header leaves out: rkz_KTTAnmeldHH_1023 stands for
  // "/Anmeldung_der_KTT/KTTAnmeldHH_1023".
  regel("rkz_KTTAnmeldHH_1023", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1023);
  regel("rkz_KTTAnmeldHH_1001_vopa", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1001_vopa);
  regel("rkz_KTTAnmeldHH_1025", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1025);
  regel("rkz_KTTAnmeldHH_1002", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1002);
  regel("rkz_KTTAnmeldHH_1003", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1003);
  regel("rkz_KTTAnmeldHH_1004", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1004);
  // The suffix 0 belongs to the variant below AllgemeineAngaben. Its counterpart with suffix 1,
  // below BehBet, is in the list of Anmeldung_der_KTT and so needs that container to exist.
  regel("rkz_Anschrift_angegeben_0", &R_vopa_kttanmeldunghh_3::rkz_Anschrift_angegeben_0);
  regel("rkz_AnredeId_angegeben_0", &R_vopa_kttanmeldunghh_3::rkz_AnredeId_angegeben_0);
  regel("rkz_KTTAnmeldHH_1050", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1050);
  regel("rkz_KTTAnmeldHH_1005", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1005);
  regel("rkz_KTTAnmeldHH_1312", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1312);
  // The only rule of this list with a path below "/Anhaenge". Placed here, it is started even when
  // the Anhaenge context is absent, unlike the 7 rules of runRegelliste_Anhaenge_Fehler.
  regel("rkz_Rueckmeldung_ist_nicht_True",
        &R_vopa_kttanmeldunghh_3::rkz_Rueckmeldung_ist_nicht_True);
}

// As runRegelliste_Dokument_Fehler.
void R_vopa_kttanmeldunghh_3::runRegelliste_Dokument_Alle(Controller& controller) const {
  // Delegating keeps both kinds in step: an error rule added to the list above also runs in kind
  // 3. A first hint rule at document level would need a list of its own, called here and in
  // runHinweisRegeln.
  runRegelliste_Dokument_Fehler(controller);
}

// 67 error rules.
void R_vopa_kttanmeldunghh_3::runRegelliste_Anmeldung_der_KTT_Fehler(
    Controller& controller, const KontextIndex& kontextIndex) const {
  const Regel regel(*this, controller, kontextIndex);
  // The list follows the container order of kContainerTabelle: the form itself, AnZr, AnmPfl,
  // BehBet, UeN, the two band groups and StGesamt. The rule numbers therefore do not ascend.
  regel("rkz_KTTAnmeldHH_1314", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1314);
  regel("rkz_KTTAnmeldHH_1024", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1024);
  regel("rkz_KTTAnmeldHH_1047", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1047);
  regel("rkz_KTTAnmeldHH_1048", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1048);
  regel("rkz_KTTAnmeldHH_1049", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1049);
  regel("rkz_KTTAnmeldHH_1043", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1043);
  regel("rkz_KTTAnmeldHH_1044", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1044);
  regel("rkz_KTTAnmeldHH_1045", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1045);
  regel("rkz_Person_vollstaendig_0", &R_vopa_kttanmeldunghh_3::rkz_Person_vollstaendig_0);
  regel("rkz_Firma_vollstaendig_0", &R_vopa_kttanmeldunghh_3::rkz_Firma_vollstaendig_0);
  regel("rkz_StrAdr_vollstaendig_0", &R_vopa_kttanmeldunghh_3::rkz_StrAdr_vollstaendig_0);
  regel("rkz_AuslAdr_vollstaendig", &R_vopa_kttanmeldunghh_3::rkz_AuslAdr_vollstaendig);
  // The next six rules concern NichtNurNatuerlichePerson below BehBet. Each is started once per
  // Anmeldung_der_KTT and not once per BehBet, of which there may be 100, so this list does no
  // walking over those entries.
  regel("rkz_Person_vollstaendig_1", &R_vopa_kttanmeldunghh_3::rkz_Person_vollstaendig_1);
  regel("rkz_Firma_vollstaendig_1", &R_vopa_kttanmeldunghh_3::rkz_Firma_vollstaendig_1);
  regel("rkz_Anschrift_angegeben_1", &R_vopa_kttanmeldunghh_3::rkz_Anschrift_angegeben_1);
  regel("rkz_AnredeId_angegeben_1", &R_vopa_kttanmeldunghh_3::rkz_AnredeId_angegeben_1);
  regel("rkz_NNat_angegeben", &R_vopa_kttanmeldunghh_3::rkz_NNat_angegeben);
  regel("rkz_StrAdr_vollstaendig_1", &R_vopa_kttanmeldunghh_3::rkz_StrAdr_vollstaendig_1);
  regel("rkz_KTTAnmeldHH_1046", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1046);
  regel("rkz_KTTAnmeldHH_1301", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1301);
  // The 22 rules of Stpfl_UE_V3 begin here. From band 25 to 400_plus the entry rule comes before
  // the sum rule, as with 1031 and then 1320 for band 25. The bands 10 and ErsatzBMG have an entry
  // rule only.
  regel("rkz_KTTAnmeldHH_1030", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1030);
  regel("rkz_KTTAnmeldHH_1031", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1031);
  regel("rkz_KTTAnmeldHH_1320", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1320);
  regel("rkz_KTTAnmeldHH_1032", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1032);
  regel("rkz_KTTAnmeldHH_1321", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1321);
  regel("rkz_KTTAnmeldHH_1033", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1033);
  regel("rkz_KTTAnmeldHH_1322", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1322);
  regel("rkz_KTTAnmeldHH_1034", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1034);
  regel("rkz_KTTAnmeldHH_1323", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1323);
  regel("rkz_KTTAnmeldHH_1035", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1035);
  regel("rkz_KTTAnmeldHH_1324", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1324);
  regel("rkz_KTTAnmeldHH_1036", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1036);
  regel("rkz_KTTAnmeldHH_1325", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1325);
  regel("rkz_KTTAnmeldHH_1037", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1037);
  regel("rkz_KTTAnmeldHH_1326", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1326);
  regel("rkz_KTTAnmeldHH_1038", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1038);
  regel("rkz_KTTAnmeldHH_1327", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1327);
  regel("rkz_KTTAnmeldHH_1039", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1039);
  regel("rkz_KTTAnmeldHH_1328", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1328);
  regel("rkz_KTTAnmeldHH_1040", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1040);
  // The sum rule of 400_plus, numbered outside the range 1320 to 1328 of the other bands. It
  // precedes 1041 because that one belongs to ErsatzBMG, the next container.
  regel("rkz_KTTAnmeldHH_1042", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1042);
  regel("rkz_KTTAnmeldHH_1041", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1041);
  // The 22 rules of Stpfl_UE begin here. From band 25 to 400 the sum rule comes first, as with
  // 1302 and then 1009 for band 25, which is the reverse of Stpfl_UE_V3. Only 400_plus has its
  // entry rule, 1018, before its sum rule, 1026.
  regel("rkz_KTTAnmeldHH_1008", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1008);
  regel("rkz_KTTAnmeldHH_1302", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1302);
  regel("rkz_KTTAnmeldHH_1009", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1009);
  regel("rkz_KTTAnmeldHH_1303", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1303);
  regel("rkz_KTTAnmeldHH_1010", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1010);
  regel("rkz_KTTAnmeldHH_1304", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1304);
  regel("rkz_KTTAnmeldHH_1011", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1011);
  regel("rkz_KTTAnmeldHH_1305", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1305);
  regel("rkz_KTTAnmeldHH_1012", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1012);
  regel("rkz_KTTAnmeldHH_1306", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1306);
  regel("rkz_KTTAnmeldHH_1013", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1013);
  regel("rkz_KTTAnmeldHH_1307", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1307);
  regel("rkz_KTTAnmeldHH_1014", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1014);
  regel("rkz_KTTAnmeldHH_1308", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1308);
  regel("rkz_KTTAnmeldHH_1015", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1015);
  regel("rkz_KTTAnmeldHH_1309", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1309);
  regel("rkz_KTTAnmeldHH_1016", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1016);
  regel("rkz_KTTAnmeldHH_1310", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1310);
  regel("rkz_KTTAnmeldHH_1017", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1017);
  regel("rkz_KTTAnmeldHH_1018", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1018);
  regel("rkz_KTTAnmeldHH_1026", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1026);
  regel("rkz_KTTAnmeldHH_1019", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1019);
  // The three rules on StGesamt close the list, after all band rules have been started.
  regel("rkz_KTTAnmeldHH_1020", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1020);
  regel("rkz_KTTAnmeldHH_1021", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1021);
  regel("rkz_KTTAnmeldHH_1311", &R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1311);
}

// 3 hint rules.
void R_vopa_kttanmeldunghh_3::runRegelliste_Anmeldung_der_KTT_Hinweis(
    Controller& controller, const KontextIndex& kontextIndex) const {
  const Regel regel(*this, controller, kontextIndex);
  // Belongs to the Inlandsadresse below AllgemeineAngaben; the variant with suffix 1 further down
  // belongs to the one below BehBet.
  regel("rkz_StrAdr_Hinweis_Str_HausNr_0",
        &R_vopa_kttanmeldunghh_3::rkz_StrAdr_Hinweis_Str_HausNr_0);
  regel("rkz_AuslAdr_Hinweis_Str_HausNr", &R_vopa_kttanmeldunghh_3::rkz_AuslAdr_Hinweis_Str_HausNr);
  regel("rkz_StrAdr_Hinweis_Str_HausNr_1",
        &R_vopa_kttanmeldunghh_3::rkz_StrAdr_Hinweis_Str_HausNr_1);
}

// The error list, then the hint list.
void R_vopa_kttanmeldunghh_3::runRegelliste_Anmeldung_der_KTT_Alle(
    Controller& controller, const KontextIndex& kontextIndex) const {
  // Both lists get the same index, and all 67 error rules are started before the first of the 3
  // hints.
  runRegelliste_Anmeldung_der_KTT_Fehler(controller, kontextIndex);
  runRegelliste_Anmeldung_der_KTT_Hinweis(controller, kontextIndex);
}

// 7 error rules.
void R_vopa_kttanmeldunghh_3::runRegelliste_Anhaenge_Fehler(
    Controller& controller, const KontextIndex& kontextIndex) const {
  const Regel regel(*this, controller, kontextIndex);
  // The only rule here with a path directly on the outer "/Anhaenge". The next four lie on the
  // nested container and the last two on Anhang, so the list runs from the outside in.
  regel("rkz_Dateitypbeschraenkung_Anh_KTTAnmeldungHH",
        &R_vopa_kttanmeldunghh_3::rkz_Dateitypbeschraenkung_Anh_KTTAnmeldungHH);
  regel("rkz_Bezeichnung_eindeutig", &R_vopa_kttanmeldunghh_3::rkz_Bezeichnung_eindeutig);
  regel("rkz_Mindestens_ein_Anhang", &R_vopa_kttanmeldunghh_3::rkz_Mindestens_ein_Anhang);
  regel("rkz_Rueckmeldung_erforderlich", &R_vopa_kttanmeldunghh_3::rkz_Rueckmeldung_erforderlich);
  regel("rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten",
        &R_vopa_kttanmeldunghh_3::rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten);
  // This rule and the next have paths on Anhang, which may occur 20 times, yet each is started
  // once per Anhaenge context and not once per attachment.
  regel("rkz_Dateieigenschaften_gemeinsam_vopa",
        &R_vopa_kttanmeldunghh_3::rkz_Dateieigenschaften_gemeinsam_vopa);
  regel("rkz_Dateigroesse_einzelner_Anhang_ueberschritten",
        &R_vopa_kttanmeldunghh_3::rkz_Dateigroesse_einzelner_Anhang_ueberschritten);
}

// 1 hint rule.
void R_vopa_kttanmeldunghh_3::runRegelliste_Anhaenge_Hinweis(
    Controller& controller, const KontextIndex& kontextIndex) const {
  const Regel regel(*this, controller, kontextIndex);
  regel("rkz_Verarbeitung_Anhaenge_HW", &R_vopa_kttanmeldunghh_3::rkz_Verarbeitung_Anhaenge_HW);
}

// The error list, then the hint rule.
void R_vopa_kttanmeldunghh_3::runRegelliste_Anhaenge_Alle(Controller& controller,
                                                          const KontextIndex& kontextIndex) const {
  // Reuses the two single lists, so a rule added to one of them reaches kind 3 without a change
  // here.
  runRegelliste_Anhaenge_Fehler(controller, kontextIndex);
  runRegelliste_Anhaenge_Hinweis(controller, kontextIndex);
}

// The structural checks, run in every rule kind.
void R_vopa_kttanmeldunghh_3::runVkRegelliste_Anhaenge(Controller& controller) const {
  // The index is fixed at one element 0, since these checks run outside runKontext and get no
  // occurrence from it.
  const KontextIndex kontextIndex{0};
  const Regel regel(*this, controller, kontextIndex);
  regel("rkz_vk_vkRueckmeldungGewuenscht_req",
        &R_vopa_kttanmeldunghh_3::rkz_vk_vkRueckmeldungGewuenscht_req);
  regel("rkz_vk_vkDateibezeichnung_req", &R_vopa_kttanmeldunghh_3::rkz_vk_vkDateibezeichnung_req);
  regel("rkz_vk_vkDateityp_req", &R_vopa_kttanmeldunghh_3::rkz_vk_vkDateityp_req);
  // The path of this check ends one level above Anhang, unlike the two before it, because a
  // repeated Dateibezeichnung concerns several attachments together and not a single one.
  regel("rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
        &R_vopa_kttanmeldunghh_3::rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq);
}

}  // namespace vopa_kttanmeldunghh_3
