// The return itself: its tax office (exactly one of the office and the test office, the office
// "2460" alone), the tax number of an office of Bremen, the period, the screens and the tax due,
// and at least one site beside the main form. Each rule looks once at its one occurrence.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/common/TaxOfficeRules.h"
#include "generated/wtbanmeldunghb_2/R_vopa_wtbanmeldunghb_2.h"

namespace vopa_wtbanmeldunghb_2 {

using kalvorrules_54_0::MainValidatorController;
using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// A field of the main form's sections, at the layers (-2, 1, 1, 1), that is not given.
void mainFormFieldMissing(MainValidatorController& c, const ContextIndex& contextIndex,
                          const char* path, const char* ruleId, const char* name,
                          const char* message) {
  checkPresence(c, contextIndex,
                {path,
                 kFehler,
                 name,
                 ruleId,
                 message,
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{name, {-2, 1, 1, 1}}}}}});
}

}  // namespace

// Neither or both of the tax office and the test tax office; reported on the test tax office.
void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1008_vopa(Controller& controller,
                                                         const ContextIndex&) const {
  tax_office_rules::exactlyOneTaxOffice(controller, "/WTBAnmeldungHB/WTBAnmeld_HB_1008_vopa",
                                        "WTBAnmeld_HB_1008_vopa");
}

// The value list of "Finanzamt" holds "2460" alone, so the formal check already stops any other
// office and this rule fires only where the rules run without it.
void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1304(Controller& controller,
                                                    const ContextIndex&) const {
  tax_office_rules::taxOfficeOtherThan(controller, "/WTBAnmeldungHB/WTBAnmeld_HB_1304",
                                       "WTBAnmeld_HB_1304", "2460");
}

// The tax number begins with the number of the office or of the test office. A number shorter
// than four characters has an empty head and passes.
void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1010(Controller& controller,
                                                    const ContextIndex&) const {
  tax_office_rules::taxNumberOfNeitherOffice(
      controller, "/WTBAnmeldungHB/Besteuerungszeitraum/WTBAnmeld_HB_1010", "WTBAnmeld_HB_1010",
      "Steuernummer", {-2, 1, 1, 1}, "2460", "2497",
      "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Bremen möglich.");
}

// A main form without any site; reported on the tax office.
void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1009(Controller& controller,
                                                    const ContextIndex&) const {
  MainValidatorController& c = controller;
  RuleScope rule(c, "/WTBAnmeldungHB/WTBAnmeld_HB_1009", kFehler);
  rule.fixed({-2, 1, 1});
  const FieldReference mainForm = container("/WTBAnmeldungHB", {-2, 1});
  const RefList& sitesL = rule.refs(container("/WTBAnmeldungHBA1/Aufstellorte", {-2, 1, range(1, 50)}));
  rule.check("Finanzamt", "WTBAnmeld_HB_1009", "Bitte machen Sie Angaben zu den Aufstellorten.",
             [&](const IterationState& s) {
               return holds(c.containerExists("WTBAnmeldungHB", 1, -2, s, mainForm)) &&
                      holds(c.isEmpty(s, sitesL));
             });
}

void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1001(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  mainFormFieldMissing(controller, contextIndex,
                       "/WTBAnmeldungHB/Besteuerungszeitraum/WTBAnmeld_HB_1001",
                       "WTBAnmeld_HB_1001", "Steuernummer",
                       "Bitte tragen Sie die Ihnen vom Finanzamt mitgeteilte Steuernummer ein.");
}

void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1002(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  mainFormFieldMissing(
      controller, contextIndex, "/WTBAnmeldungHB/Besteuerungszeitraum/WTBAnmeld_HB_1002",
      "WTBAnmeld_HB_1002", "Zeitraum", "Bitte tragen Sie den Monat und das Jahr ein.");
}

void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1003(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  mainFormFieldMissing(controller, contextIndex, "/WTBAnmeldungHB/Anmeldung/WTBAnmeld_HB_1003",
                       "WTBAnmeld_HB_1003", "Anzahl_Bildschirme_0",
                       "Bitte tragen Sie die Anzahl der Bildschirme ein.");
}

void R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1004(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  mainFormFieldMissing(controller, contextIndex, "/WTBAnmeldungHB/Anmeldung/WTBAnmeld_HB_1004",
                       "WTBAnmeld_HB_1004", "Wettbuerosteuer_0",
                       "Bitte tragen Sie die zu entrichtende Wettbürosteuer ein.");
}

}  // namespace vopa_wtbanmeldunghb_2
