// The sites of annex A1 ("/WTBAnmeldungHBA1/Aufstellorte", up to 50): a filled site names its
// screens and its tax, its address when it has screens, and its tax is its screens times 60.
// Every rule visits each existing site up to the 50th, gated by the context index.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/wtbanmeldunghb_2/R_vopa_wtbanmeldunghb_2.h"

namespace vopa_wtbanmeldunghb_2 {

using kalvorrules_54_0::MainValidatorController;
using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

constexpr const char* kSite = "/WTBAnmeldungHBA1/Aufstellorte";
constexpr Bound kSites{1, 50};

// The site iteration; false when the context index does not fit.
bool eachSite(RuleScope& rule, const ContextIndex& contextIndex) {
  return rule.bounded({-2, 1, 1, 1}, {kSites}, contextIndex);
}

// A field of the current site.
FieldReference atSite(const char* name) { return field(name, {-2, 1, -1, 1}); }

// A filled site without `missing`; reported on it.
void siteFieldMissing(MainValidatorController& c, const ContextIndex& contextIndex,
                      const char* path, const char* ruleId, const char* missing,
                      const char* message) {
  checkPresence(
      c, contextIndex,
      {path,
       kFehler,
       missing,
       ruleId,
       message,
       {-2, 1, 1, 1},
       {kSites},
       {{Test::isFilled, {{kSite, {-2, 1, -1}}}}, {Test::isAbsent, {{missing, {-2, 1, -1, 1}}}}}});
}

}  // namespace

// A site with more than no screens but without an address.
void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1005(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  MainValidatorController& c = controller;
  RuleScope rule(c, "/WTBAnmeldungHBA1/Aufstellorte/WTBAnmeld_HB_1005", kFehler);
  if (!eachSite(rule, contextIndex)) return;
  const RefList& siteL = rule.refs(container(kSite, {-2, 1, -1}));
  const FieldReference screens = atSite("Anzahl_Bildschirme_1");
  const RefList& addressL = rule.refs(atSite("Anschrift"));
  rule.check("Anschrift", "WTBAnmeld_HB_1005", "Bitte geben Sie die Anschrift des Aufstellorts an.",
             [&](const IterationState& s) {
               if (!holds(c.isFilled(s, siteL))) return false;
               const IXURationalNumber none("0");
               const IXURationalNumber count = c.getNumberValue(s, screens);
               return holds(c.compareNumbers(OP_GREATER, count, none)) &&
                      holds(c.isAbsent(s, addressL));
             });
}

void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1006(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  siteFieldMissing(controller, contextIndex, "/WTBAnmeldungHBA1/Aufstellorte/WTBAnmeld_HB_1006",
                   "WTBAnmeld_HB_1006", "Anzahl_Bildschirme_1",
                   "Bitte geben Sie die Anzahl der Bildschirme an.");
}

void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1007(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  siteFieldMissing(controller, contextIndex, "/WTBAnmeldungHBA1/Aufstellorte/WTBAnmeld_HB_1007",
                   "WTBAnmeld_HB_1007", "Wettbuerosteuer_1",
                   "Bitte geben Sie die aus den Bildschirmen ermittelte Wettbürosteuer an.");
}

// The tax of a site differs from its screens times 60, compared exactly.
void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1303(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  MainValidatorController& c = controller;
  RuleScope rule(c, "/WTBAnmeldungHBA1/Aufstellorte/WTBAnmeld_HB_1303", kFehler);
  if (!eachSite(rule, contextIndex)) return;
  const FieldReference tax = atSite("Wettbuerosteuer_1");
  const FieldReference screens = atSite("Anzahl_Bildschirme_1");
  const RefList& taxL = rule.refs(tax);
  const RefList& screensL = rule.refs(screens);
  rule.check("Wettbuerosteuer_1", "WTBAnmeld_HB_1303",
             "Die Summe der Wettbürosteuer stimmt nicht mit dem errechneten Wert überein.",
             [&](const IterationState& s) {
               if (!holds(c.isPresent(s, taxL)) || !holds(c.isAnyPresent(s, screensL))) {
                 return false;
               }
               const IXURationalNumber ratePerScreen("60");
               const IXURationalNumber count = c.getNumberValue(s, screens);
               const IXURationalNumber computed = count.multiply(ratePerScreen);
               const IXURationalNumber declared = c.getNumberValue(s, tax);
               return holds(c.compareNumbers(OP_NOT_EQUAL, declared, computed));
             });
}

}  // namespace vopa_wtbanmeldunghb_2
