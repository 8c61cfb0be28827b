// The screens and the tax of the main form equal their totals over sites 1 to 50; a site
// without the figure adds nothing, and without any site figure the rule stays silent.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/wtbanmeldunghb_2/R_vopa_wtbanmeldunghb_2.h"

namespace vopa_wtbanmeldunghb_2 {

using kalvorrules_54_0::MainValidatorController;
using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// `total` of the main form against the sum of `perSite` over the sites, the sum taken first.
void totalOverTheSites(MainValidatorController& c, const ContextIndex& contextIndex,
                       const char* path, const char* ruleId, const char* total, const char* perSite,
                       const char* message) {
  checkSum(c, contextIndex,
           {.path = path,
            .ruleId = ruleId,
            .message = message,
            .occurrences = {-2, 1, 1, 1},
            .bounds = {},
            .total = {total, {-2, 1, 1, 1}},
            .guard = {Test::isAnyPresent, {{perSite, {-2, 1, range(1, 50), 1}}}},
            .parts = {{perSite, {-2, 1, range(1, 50), 1}}},
            .sumBeforeTotal = true});
}

}  // namespace

void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1301(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  totalOverTheSites(controller, contextIndex, "/WTBAnmeldungHB/Anmeldung/WTBAnmeld_HB_1301",
                    "WTBAnmeld_HB_1301", "Anzahl_Bildschirme_0", "Anzahl_Bildschirme_1",
                    "Die Anzahl der Bildschirme auf der Anlage stimmt nicht mit der Anzahl der "
                    "Bildschirme hier überein.");
}

void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1302(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  totalOverTheSites(controller, contextIndex, "/WTBAnmeldungHB/Anmeldung/WTBAnmeld_HB_1302",
                    "WTBAnmeld_HB_1302", "Wettbuerosteuer_0", "Wettbuerosteuer_1",
                    "Die zu entrichtende Wettbürosteuer muss mit der Summe der Eintragungen der "
                    "Anlage übereinstimmen.");
}

}  // namespace vopa_wtbanmeldunghb_2
