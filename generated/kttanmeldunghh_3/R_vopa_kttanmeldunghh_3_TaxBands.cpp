// The entry rules of the tax bands: a given band needs its number of stays and, from band 25 on,
// its tax as well.

#include <optional>
#include <string>
#include <vector>

#include "generated/common/RuleToolkit.h"
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

namespace vopa_kttanmeldunghh_3 {
namespace {

using namespace vopa::generated;

// Used when the band has no tax field, so the message asks for the number of stays alone.
constexpr const char* kAnzahlFehlt = "Bitte geben Sie die Anzahl der Übernachtungen an.";
// Used for the bands with a tax field. It names both values because the condition does not tell
// which of the two is missing.
constexpr const char* kAnzahlOderSummeFehlt =
    "Bitte geben Sie die Anzahl der Übernachtungen und die Summe der Steuer gemeinsam an.";

// One band container of either group; summe is null for band 10, which carries no tax. The
// error sits at the number of stays even when it is the tax that is missing.
void bandEintrag(MainValidatorController& c, const char* regelId, const char* band,
                 const char* anzahl, const char* summe) {
  // The path of the rule is the band's own path plus the id, for example
  // /Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_10/KTTAnmeldHH_1008. The string is a local declared
  // before the scope, so it outlives the scope that is built from it.
  const std::string regelPfad = std::string(band) + "/" + regelId;
  RuleScope rule(c, regelPfad, kFehler);
  // Five layers for the fields inside the band, one more than the four of the band container,
  // since the error is reported on a field and not on the container.
  rule.fixed({-2, 1, 1, 1, 1});
  const FieldReference bandC = container(band, {-2, 1, 1, 1});
  const FieldReference anzahlF = field(anzahl, {-2, 1, 1, 1, 1});
  // Stays empty for a band without tax; every later step asks this optional and no longer the raw
  // pointer.
  std::optional<FieldReference> summeF;
  if (summe != nullptr) summeF = field(summe, {-2, 1, 1, 1, 1});
  const RefList& bandL = rule.refs(bandC);
  // The list holds the count and, where there is one, the tax. The optional is dereferenced only
  // in the branch in which it has a value.
  const RefList angabenL = summeF ? refs(anzahlF, *summeF) : refs(anzahlF);
  // With a list of one field isAbsent is sufficient. The return is needed so that the second
  // check, with the message about both values, is not run for band 10 as well.
  if (!summeF) {
    rule.check(anzahl, regelId, kAnzahlFehlt, [&](const IterationState& s) {
      return holds(c.isFilled(s, bandL)) && holds(c.isAbsent(s, angabenL));
    });
    return;
  }
  // Either missing value triggers the error. If band 25 is filled and has SummeUE_3 but no
  // AnzUe_4, the error appears at AnzUe_4; with AnzUe_4 but no SummeUE_3 it appears at the same
  // place. A band that is not filled is never reported, so unused bands can be left out.
  rule.check(anzahl, regelId, kAnzahlOderSummeFehlt, [&](const IterationState& s) {
    return holds(c.isFilled(s, bandL)) && holds(c.isAnyAbsent(s, angabenL));
  });
}

}  // namespace

// The rules 1008 to 1019 take the bands under Stpfl_UE in ascending order. The field suffixes do
// not follow that order, so the pairing has to be read from each call and not counted on.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1008(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1008", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_10", "AnzUe_0",
              nullptr);
}

// In this group the tax suffix is one lower than the count suffix, here 4 and 3, because AnzUe_0
// belongs to band 10 and has no partner. The same step holds for every pair up to AnzUe_11 and
// SummeUE_10.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1009(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1009", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_25", "AnzUe_4",
              "SummeUE_3");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1010(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1010", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_50", "AnzUe_10",
              "SummeUE_9");
}

// The suffixes start low again at band 100: AnzUe_1 and SummeUE_0 belong here, not to the bands 25
// or 50.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1011(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1011", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_100", "AnzUe_1",
              "SummeUE_0");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1012(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1012", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_150", "AnzUe_2",
              "SummeUE_1");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1013(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1013", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_200", "AnzUe_3",
              "SummeUE_2");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1014(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1014", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_250", "AnzUe_5",
              "SummeUE_4");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1015(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1015", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_300", "AnzUe_6",
              "SummeUE_5");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1016(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1016", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_350", "AnzUe_7",
              "SummeUE_6");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1017(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1017", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400", "AnzUe_8",
              "SummeUE_7");
}

// A filled container of this band also makes KTTAnmeldHH_1025 ask for an attachment, so a change
// to its path must be made in both places.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1018(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1018", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400_plus",
              "AnzUe_9", "SummeUE_8");
}

// Not an amount band, but it obeys the same entry rule: count and tax only together. Its container
// is also among the four that KTTAnmeldHH_1025 looks at.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1019(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1019", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_ErsatzBMG",
              "AnzUe_11", "SummeUE_10");
}

// The rules 1030 to 1041 repeat the twelve bands for Stpfl_UE_V3, each with an id 22 higher than
// its counterpart: 1008 becomes 1030 and 1019 becomes 1041. The count suffix rises by 12, here
// from 0 to 12, and again there is no tax.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1030(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1030", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_10",
              "AnzUe_12", nullptr);
}

// Count and tax suffixes are 13 apart in this group, here 16 and 3. The counts go on numbering
// after the first group, while the taxes start again at 0 under the prefix SummeUE25.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1031(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1031", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_25",
              "AnzUe_16", "SummeUE25_3");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1032(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1032", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_50",
              "AnzUe_22", "SummeUE25_9");
}

// As in the first group, band 100 holds the lowest tax suffix, and its count suffix 13 follows
// directly on the 12 of band 10.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1033(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1033", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_100",
              "AnzUe_13", "SummeUE25_0");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1034(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1034", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_150",
              "AnzUe_14", "SummeUE25_1");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1035(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1035", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_200",
              "AnzUe_15", "SummeUE25_2");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1036(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1036", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_250",
              "AnzUe_17", "SummeUE25_4");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1037(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1037", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_300",
              "AnzUe_18", "SummeUE25_5");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1038(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1038", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_350",
              "AnzUe_19", "SummeUE25_6");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1039(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1039", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400",
              "AnzUe_20", "SummeUE25_7");
}

// Counterpart of KTTAnmeldHH_1018; this container, too, can trigger the demand for an attachment
// in KTTAnmeldHH_1025.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1040(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1040", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400_plus",
              "AnzUe_21", "SummeUE25_8");
}

// Takes the highest suffixes of the group, 23 and 10. With it all counts and taxes that the sum
// rules KTTAnmeldHH_1046 and KTTAnmeldHH_1311 add up have an entry rule of their own.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1041(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandEintrag(controller, "KTTAnmeldHH_1041", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_ErsatzBMG",
              "AnzUe_23", "SummeUE25_10");
}

}  // namespace vopa_kttanmeldunghh_3
