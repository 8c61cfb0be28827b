/*
 * Declares the validator of one dataset, a class that joins 94 rule methods with the methods that
 * decide which of them run. Control enters through the two overrides: runVkRegeln for the
 * structural checks and runRegeln for the lists of the requested kind. From there it passes
 * through a method per kind, then a method per context, then a list, and ends in the single rules.
 * Every rule has the same signature, a controller and an index, so that a list can call it through
 * a member pointer. The controller is handed down through all levels, and the index joins it from
 * the context or list level on.
 */
#pragma once

#include <vector>

#include "kalvorrules/core/IValidatorIntern.h"
#include "kalvorrules/core/MainValidatorController.h"
#include "kalvorrules/core/ValidationParameters.h"
#include "util/platform/Types.h"

namespace vopa_kttanmeldunghh_3 {

// A forward declaration is enough because this header only stores and returns a pointer to the
// type. Code that reads members through getMeta needs the full definition.
class Meta_vopa_kttanmeldunghh_3;

// The rules of KTTAnmeldungHH_3 and the fixed lists that run them. Holds no state of a run, so
// one object serves every run and thread. Each rule declares its own path and severity first;
// the comment above each rule gives both (path "/<context>/.../<key>").
class R_vopa_kttanmeldunghh_3 final : public kalvorrules_54_0::IValidatorIntern {
 public:
  using Controller = kalvorrules_54_0::MainValidatorController;
  using KontextIndex = std::vector<vopa::Long>;

  // The metadata is borrowed; it is the process-wide singleton.
  explicit R_vopa_kttanmeldunghh_3(const Meta_vopa_kttanmeldunghh_3* meta) : meta_(meta) {}

  // The structural checks, with the index {0}.
  void runVkRegeln(Controller& controller) const override;
  // The lists of the rule kind: 0 errors, 1 hints, 2 none, 3 both; any other kind throws
  // std::runtime_error "Regelart <n> wird nicht unterstuetzt.".
  void runRegeln(Controller& controller,
                 const kalvorrules_54_0::ValidationParameters& parameter) const override;

  // Target of kind 0. It takes the document list first and then the two contexts, and leaves out
  // the 4 hint rules. The four methods of this group are public and take only the controller,
  // since the rule kind has already been decided when they are reached.
  void runFehlerRegeln(Controller& controller) const;
  // Target of kind 1. It has no document step, because the hint rules all belong to one of the two
  // contexts. A document without Anmeldung_der_KTT and Anhaenge therefore gives a run in which no
  // rule starts.
  void runHinweisRegeln(Controller& controller) const;
  // Target of kind 2. It does nothing with the controller, so a run of this kind adds nothing to
  // what runVkRegeln has found.
  void runKeineRegeln(Controller& controller) const;
  // Target of kind 3. It does not call runFehlerRegeln and runHinweisRegeln but has its own
  // sequence of document and context steps. A new context therefore has to be added here as well
  // as in the methods for the single kinds.
  void runAlleRegeln(Controller& controller) const;

  // Each runs its context's list once per existing occurrence (at most one).
  void runKontext_Anmeldung_der_KTT_Fehler(Controller& controller) const;
  // Reaches the 3 address hints. They are skipped as a whole when the container is missing, just
  // like the error rules of the same context.
  void runKontext_Anmeldung_der_KTT_Hinweis(Controller& controller) const;
  // Stands beside the two single variants so that kind 3 visits the context once. Inside the visit
  // the errors come first, then the hints.
  void runKontext_Anmeldung_der_KTT_Alle(Controller& controller) const;
  // Reaches the 7 attachment rules only if the outer Anhaenge container exists. The error rule
  // Rueckmeldung_ist_nicht_True and the four structural checks do not depend on this step, since
  // they are started from other lists.
  void runKontext_Anhaenge_Fehler(Controller& controller) const;
  // Reaches the one hint on attachments, Verarbeitung_Anhaenge_HW. Together with the 3 hints of
  // Anmeldung_der_KTT it makes up everything kind 1 can start.
  void runKontext_Anhaenge_Hinweis(Controller& controller) const;
  // Combines errors and hints of the attachments in one visit. runAlleRegeln calls it last, so the
  // attachment hint is the final rule of a run of kind 3.
  void runKontext_Anhaenge_Alle(Controller& controller) const;

  // Runs 12 rules and takes no index, because it makes its own, {0}. By path, 11 of them lie below
  // Anmeldung_der_KTT and one below Anhaenge. A rule belongs here, and not in a context list, if
  // it has to be started when its container is missing.
  void runRegelliste_Dokument_Fehler(Controller& controller) const;
  // Has the same content as the error list, because there is no hint at this level. The separate
  // method gives runAlleRegeln the same three steps as runFehlerRegeln: document,
  // Anmeldung_der_KTT, Anhaenge.
  void runRegelliste_Dokument_Alle(Controller& controller) const;
  // Runs 67 rules for the occurrence named by kontextIndex: 2 on the form itself, 2 on AnZr, 8
  // below AnmPfl, 6 below BehBet, 2 on UeN, 44 on the bands and 3 on StGesamt. The 44 are two
  // groups of 22, each with 12 entry rules and 10 sum rules. A new rule has to be declared below
  // and also entered in a list, because a declaration alone does not start it.
  void runRegelliste_Anmeldung_der_KTT_Fehler(Controller& controller,
                                              const KontextIndex& kontextIndex) const;
  // Runs the hints on street and house number for three addresses: the Inlandsadresse and the
  // AuslandAdr of AllgemeineAngaben, and the Inlandsadresse below BehBet. The matching error rules
  // on completeness are in the error list, so a run of one kind sees only one side.
  void runRegelliste_Anmeldung_der_KTT_Hinweis(Controller& controller,
                                               const KontextIndex& kontextIndex) const;
  // Joins the two lists above for one occurrence, 67 + 3 = 70 rules. It holds no rule of its own,
  // so its content changes only through those lists.
  void runRegelliste_Anmeldung_der_KTT_Alle(Controller& controller,
                                            const KontextIndex& kontextIndex) const;
  // Runs 7 rules on file type, names, number, feedback, total size, file properties and single
  // size. The index is that of the outer Anhaenge container. It does not pick out one of the
  // attachments, even for the two rules whose path ends below Anhang.
  void runRegelliste_Anhaenge_Fehler(Controller& controller,
                                     const KontextIndex& kontextIndex) const;
  // Holds a single rule but keeps the form of the other lists, so a further attachment hint is
  // added here and then takes part in kinds 1 and 3 alike.
  void runRegelliste_Anhaenge_Hinweis(Controller& controller,
                                      const KontextIndex& kontextIndex) const;
  // Joins the 7 errors and the one hint of the attachments, errors first, and passes the same
  // index to both lists.
  void runRegelliste_Anhaenge_Alle(Controller& controller, const KontextIndex& kontextIndex) const;
  // Runs the four checks whose names start with rkz_vk_: three for required values and one for
  // repeated values of Dateibezeichnung. It takes no index, since it is started outside any
  // context with the fixed {0}. Nothing reached from runRegeln calls it; the only way in is
  // runVkRegeln.
  void runVkRegelliste_Anhaenge(Controller& controller) const;

  // Hands out the borrowed pointer exactly as the constructor received it, without a null check.
  // The caller must not delete it and can only read through it, as the pointee is const.
  const Meta_vopa_kttanmeldunghh_3* getMeta() const { return meta_; }

  // --- Tax period, tax office, tax number and totals (R_vopa_kttanmeldunghh_3_Steuer.cpp) ---

  // /Anmeldung_der_KTT/KTTAnmeldHH_1023 (error)
  void rkz_KTTAnmeldHH_1023(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/KTTAnmeldHH_1001_vopa (error)
  void rkz_KTTAnmeldHH_1001_vopa(kalvorrules_54_0::MainValidatorController& controller,
                                 const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/KTTAnmeldHH_1025 (error)
  void rkz_KTTAnmeldHH_1025(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnZr/KTTAnmeldHH_1002 (error)
  void rkz_KTTAnmeldHH_1002(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnZr/KTTAnmeldHH_1003 (error)
  void rkz_KTTAnmeldHH_1003(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnZr/KTTAnmeldHH_1004 (error)
  void rkz_KTTAnmeldHH_1004(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/KTTAnmeldHH_1050 (error)
  void rkz_KTTAnmeldHH_1050(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/UeN/KTTAnmeldHH_1005 (error)
  void rkz_KTTAnmeldHH_1005(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/StGesamt/Hinweis/KTTAnmeldHH_1312 (error)
  void rkz_KTTAnmeldHH_1312(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/KTTAnmeldHH_1314 (error)
  void rkz_KTTAnmeldHH_1314(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/KTTAnmeldHH_1024 (error)
  void rkz_KTTAnmeldHH_1024(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnZr/KTTAnmeldHH_1047 (error)
  void rkz_KTTAnmeldHH_1047(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnZr/KTTAnmeldHH_1048 (error)
  void rkz_KTTAnmeldHH_1048(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/KTTAnmeldHH_1049 (error)
  void rkz_KTTAnmeldHH_1049(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/UeN/KTTAnmeldHH_1046 (error)
  void rkz_KTTAnmeldHH_1046(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/UeN/KTTAnmeldHH_1301 (error)
  void rkz_KTTAnmeldHH_1301(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/StGesamt/KTTAnmeldHH_1020 (error)
  void rkz_KTTAnmeldHH_1020(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/StGesamt/KTTAnmeldHH_1021 (error)
  void rkz_KTTAnmeldHH_1021(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/StGesamt/KTTAnmeldHH_1311 (error)
  void rkz_KTTAnmeldHH_1311(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;

  // --- Entries of the tax bands (R_vopa_kttanmeldunghh_3_Baender.cpp) ---

  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_10/KTTAnmeldHH_1030 (error)
  void rkz_KTTAnmeldHH_1030(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_25/KTTAnmeldHH_1031 (error)
  void rkz_KTTAnmeldHH_1031(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_50/KTTAnmeldHH_1032 (error)
  void rkz_KTTAnmeldHH_1032(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_100/KTTAnmeldHH_1033 (error)
  void rkz_KTTAnmeldHH_1033(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_150/KTTAnmeldHH_1034 (error)
  void rkz_KTTAnmeldHH_1034(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_200/KTTAnmeldHH_1035 (error)
  void rkz_KTTAnmeldHH_1035(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_250/KTTAnmeldHH_1036 (error)
  void rkz_KTTAnmeldHH_1036(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_300/KTTAnmeldHH_1037 (error)
  void rkz_KTTAnmeldHH_1037(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_350/KTTAnmeldHH_1038 (error)
  void rkz_KTTAnmeldHH_1038(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400/KTTAnmeldHH_1039 (error)
  void rkz_KTTAnmeldHH_1039(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400_plus/KTTAnmeldHH_1040 (error)
  void rkz_KTTAnmeldHH_1040(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_ErsatzBMG/KTTAnmeldHH_1041 (error)
  void rkz_KTTAnmeldHH_1041(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_10/KTTAnmeldHH_1008 (error)
  void rkz_KTTAnmeldHH_1008(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_25/KTTAnmeldHH_1009 (error)
  void rkz_KTTAnmeldHH_1009(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_50/KTTAnmeldHH_1010 (error)
  void rkz_KTTAnmeldHH_1010(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_100/KTTAnmeldHH_1011 (error)
  void rkz_KTTAnmeldHH_1011(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_150/KTTAnmeldHH_1012 (error)
  void rkz_KTTAnmeldHH_1012(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_200/KTTAnmeldHH_1013 (error)
  void rkz_KTTAnmeldHH_1013(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_250/KTTAnmeldHH_1014 (error)
  void rkz_KTTAnmeldHH_1014(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_300/KTTAnmeldHH_1015 (error)
  void rkz_KTTAnmeldHH_1015(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_350/KTTAnmeldHH_1016 (error)
  void rkz_KTTAnmeldHH_1016(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400/KTTAnmeldHH_1017 (error)
  void rkz_KTTAnmeldHH_1017(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400_plus/KTTAnmeldHH_1018 (error)
  void rkz_KTTAnmeldHH_1018(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_ErsatzBMG/KTTAnmeldHH_1019 (error)
  void rkz_KTTAnmeldHH_1019(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;

  // --- Band sums and minimum tax (R_vopa_kttanmeldunghh_3_Summen.cpp) ---

  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_25/KTTAnmeldHH_1320 (error)
  void rkz_KTTAnmeldHH_1320(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_50/KTTAnmeldHH_1321 (error)
  void rkz_KTTAnmeldHH_1321(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_100/KTTAnmeldHH_1322 (error)
  void rkz_KTTAnmeldHH_1322(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_150/KTTAnmeldHH_1323 (error)
  void rkz_KTTAnmeldHH_1323(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_200/KTTAnmeldHH_1324 (error)
  void rkz_KTTAnmeldHH_1324(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_250/KTTAnmeldHH_1325 (error)
  void rkz_KTTAnmeldHH_1325(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_300/KTTAnmeldHH_1326 (error)
  void rkz_KTTAnmeldHH_1326(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_350/KTTAnmeldHH_1327 (error)
  void rkz_KTTAnmeldHH_1327(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400/KTTAnmeldHH_1328 (error)
  void rkz_KTTAnmeldHH_1328(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400_plus/KTTAnmeldHH_1042 (error)
  void rkz_KTTAnmeldHH_1042(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_25/KTTAnmeldHH_1302 (error)
  void rkz_KTTAnmeldHH_1302(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_50/KTTAnmeldHH_1303 (error)
  void rkz_KTTAnmeldHH_1303(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_100/KTTAnmeldHH_1304 (error)
  void rkz_KTTAnmeldHH_1304(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_150/KTTAnmeldHH_1305 (error)
  void rkz_KTTAnmeldHH_1305(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_200/KTTAnmeldHH_1306 (error)
  void rkz_KTTAnmeldHH_1306(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_250/KTTAnmeldHH_1307 (error)
  void rkz_KTTAnmeldHH_1307(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_300/KTTAnmeldHH_1308 (error)
  void rkz_KTTAnmeldHH_1308(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_350/KTTAnmeldHH_1309 (error)
  void rkz_KTTAnmeldHH_1309(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400/KTTAnmeldHH_1310 (error)
  void rkz_KTTAnmeldHH_1310(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400_plus/KTTAnmeldHH_1026 (error)
  void rkz_KTTAnmeldHH_1026(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;

  // --- Persons and addresses (R_vopa_kttanmeldunghh_3_Personen.cpp) ---

  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Anschrift_angegeben (error)
  void rkz_Anschrift_angegeben_0(kalvorrules_54_0::MainValidatorController& controller,
                                 const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AnredeId_angegeben (error)
  void rkz_AnredeId_angegeben_0(kalvorrules_54_0::MainValidatorController& controller,
                                const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/KTTAnmeldHH_1043 (error)
  void rkz_KTTAnmeldHH_1043(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/KTTAnmeldHH_1044 (error)
  void rkz_KTTAnmeldHH_1044(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/KTTAnmeldHH_1045 (error)
  void rkz_KTTAnmeldHH_1045(kalvorrules_54_0::MainValidatorController& controller,
                            const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/Person_vollstaendig (error)
  void rkz_Person_vollstaendig_0(kalvorrules_54_0::MainValidatorController& controller,
                                 const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NNatPers/Firma_vollstaendig (error)
  void rkz_Firma_vollstaendig_0(kalvorrules_54_0::MainValidatorController& controller,
                                const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse/StrAdr_vollstaendig (error)
  void rkz_StrAdr_vollstaendig_0(kalvorrules_54_0::MainValidatorController& controller,
                                 const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr/AuslAdr_vollstaendig (error)
  void rkz_AuslAdr_vollstaendig(kalvorrules_54_0::MainValidatorController& controller,
                                const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Person_vollstaendig (error)
  void rkz_Person_vollstaendig_1(kalvorrules_54_0::MainValidatorController& controller,
                                 const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Firma_vollstaendig (error)
  void rkz_Firma_vollstaendig_1(kalvorrules_54_0::MainValidatorController& controller,
                                const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Anschrift_angegeben (error)
  void rkz_Anschrift_angegeben_1(kalvorrules_54_0::MainValidatorController& controller,
                                 const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/AnredeId_angegeben (error)
  void rkz_AnredeId_angegeben_1(kalvorrules_54_0::MainValidatorController& controller,
                                const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/NNat_angegeben (error)
  void rkz_NNat_angegeben(kalvorrules_54_0::MainValidatorController& controller,
                          const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse/StrAdr_vollstaendig (error)
  void rkz_StrAdr_vollstaendig_1(kalvorrules_54_0::MainValidatorController& controller,
                                 const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse/StrAdr_Hinweis_Str_HausNr (hint)
  void rkz_StrAdr_Hinweis_Str_HausNr_0(kalvorrules_54_0::MainValidatorController& controller,
                                       const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr/AuslAdr_Hinweis_Str_HausNr (hint)
  void rkz_AuslAdr_Hinweis_Str_HausNr(kalvorrules_54_0::MainValidatorController& controller,
                                      const std::vector<vopa::Long>& kontextIndex) const;
  // /Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse/StrAdr_Hinweis_Str_HausNr
  // (hint)
  void rkz_StrAdr_Hinweis_Str_HausNr_1(kalvorrules_54_0::MainValidatorController& controller,
                                       const std::vector<vopa::Long>& kontextIndex) const;

  // --- Attachments and the structural checks (R_vopa_kttanmeldunghh_3_Anhaenge.cpp) ---

  // /Anhaenge/Rueckmeldung_ist_nicht_True (error)
  void rkz_Rueckmeldung_ist_nicht_True(kalvorrules_54_0::MainValidatorController& controller,
                                       const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Dateitypbeschraenkung_Anh_KTTAnmeldungHH (error)
  void rkz_Dateitypbeschraenkung_Anh_KTTAnmeldungHH(
      kalvorrules_54_0::MainValidatorController& controller,
      const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Anhaenge/Bezeichnung_eindeutig (error)
  void rkz_Bezeichnung_eindeutig(kalvorrules_54_0::MainValidatorController& controller,
                                 const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Anhaenge/Mindestens_ein_Anhang (error)
  void rkz_Mindestens_ein_Anhang(kalvorrules_54_0::MainValidatorController& controller,
                                 const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Anhaenge/Rueckmeldung_erforderlich (error)
  void rkz_Rueckmeldung_erforderlich(kalvorrules_54_0::MainValidatorController& controller,
                                     const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Anhaenge/Dateigroesse_Anhaenge_Gesamt_ueberschritten (error)
  void rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten(
      kalvorrules_54_0::MainValidatorController& controller,
      const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Anhaenge/Anhang/Dateieigenschaften_gemeinsam_vopa (error)
  void rkz_Dateieigenschaften_gemeinsam_vopa(kalvorrules_54_0::MainValidatorController& controller,
                                             const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Anhaenge/Anhang/Dateigroesse_einzelner_Anhang_ueberschritten (error)
  void rkz_Dateigroesse_einzelner_Anhang_ueberschritten(
      kalvorrules_54_0::MainValidatorController& controller,
      const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW (hint)
  void rkz_Verarbeitung_Anhaenge_HW(kalvorrules_54_0::MainValidatorController& controller,
                                    const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Anhaenge/Rueckmeldung/vk_vkRueckmeldungGewuenscht_req (error)
  void rkz_vk_vkRueckmeldungGewuenscht_req(kalvorrules_54_0::MainValidatorController& controller,
                                           const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Anhaenge/Anhang/vk_vkDateibezeichnung_req (error)
  void rkz_vk_vkDateibezeichnung_req(kalvorrules_54_0::MainValidatorController& controller,
                                     const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Anhaenge/Anhang/vk_vkDateityp_req (error)
  void rkz_vk_vkDateityp_req(kalvorrules_54_0::MainValidatorController& controller,
                             const std::vector<vopa::Long>& kontextIndex) const;
  // /Anhaenge/Anhaenge/vk_vkAnhang_vk_grp_Dateibezeichnung_unq (error)
  void rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq(
      kalvorrules_54_0::MainValidatorController& controller,
      const std::vector<vopa::Long>& kontextIndex) const;

 private:
  // Set in the constructor and not used by the run and list methods, which work on the controller
  // alone. There is no destructor that releases it, because the object does not own it. The
  // metadata has to live at least as long as this validator. As this is the only data member,
  // adding one that changes during a run would break the sharing of one object between threads.
  const Meta_vopa_kttanmeldunghh_3* meta_;
};

}  // namespace vopa_kttanmeldunghh_3
