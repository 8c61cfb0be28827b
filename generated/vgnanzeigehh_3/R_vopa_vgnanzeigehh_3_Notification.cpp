// The receiving tax office and the signature section: the role and the kind of the notification
// ticked, and the kind not contradicted by a tick of any device of either section. The signature
// fields lie at (-2, 1, 1, 1); every rule has the fixed form there.

#include <initializer_list>

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/common/TaxOfficeRules.h"
#include "generated/vgnanzeigehh_3/R_vopa_vgnanzeigehh_3.h"

namespace vopa_vgnanzeigehh_3 {

using namespace vopa::generated;
namespace tax_office = vopa::generated::tax_office_rules;
using Test = PresenceRule::Test;

namespace {

// The same four layers are written twice because the rule's occurrences take a plain list of
// integers while its references take Layers. The two must stay equal, or a finding would stand at
// another place than the field that was tested.
constexpr std::initializer_list<int> kSignatureTemplate = {-2, 1, 1, 1};
constexpr Layers kSignatureField = {-2, 1, 1, 1};
// A device tick of every device of every entry of a section.
constexpr Layers kEveryDevice = {-2, 1, 1, range(1, 99), range(1, 99), 1};

// Neither of two tick fields of the signature given; the finding stands on the first.
void neitherTicked(Controller& c, const ContextIndex& i, const char* rulePath, const char* ruleId,
                   const char* first, const char* second, const char* message) {
  // Both fields sit in one isAbsent step, so a single tick keeps the rule quiet: first ticked and
  // second empty gives no finding, both empty gives one. Both ticked also passes here.
  checkPresence(
      c, i,
      {.path = rulePath,
       .severity = kFehler,
       .reportedField = first,
       .ruleId = ruleId,
       .message = message,
       .occurrences = kSignatureTemplate,
       .bounds = {},
       .steps = {{Test::isAbsent, {{first, kSignatureField}, {second, kSignatureField}}}}});
}

// Shared by 1037 and 1039, which differ in the device section they look at. The text therefore
// names no section, and a change to it reaches both rules.
constexpr const char* kFirstSetUpContradicted =
    "Sie haben in dem Abschnitt \"Unterschrift\" die erste Aufstellung/Übernahme/Umrüstung "
    "eines Gerätes erklärt. Diese Angaben widersprechen dem Eintrag für das Gerät unter "
    "\"Angaben zum Spielgerät\".";
// The counterpart for the other kind, shared by 1038 and 1041.
constexpr const char* kFinalRemovalContradicted =
    "Sie haben in dem Abschnitt \"Unterschrift\" die endgültige Entfernung/Übergabe/Umrüstung "
    "eines Gerätes erklärt. Diese Angaben widersprechen dem Eintrag für das Gerät unter "
    "\"Angaben zum Spielgerät\".";

// 1037, 1038, 1039, 1041: the kind ticked in the signature and the opposite tick at any device
// of one section; reported once, on the signature's field.
void kindContradicted(Controller& c, const ContextIndex& i, const char* rulePath,
                      const char* ruleId, const char* signatureField, const char* deviceField,
                      const char* message) {
  // The signature's tick is the first condition, so an unticked kind raises nothing here and is
  // left to 1008. The second step asks isAnyPresent, so one opposite tick among the 99 by 99
  // device positions is enough. If both kinds are ticked in the signature and the devices carry
  // both sorts of tick, the rules for both kinds report.
  checkPresence(c, i,
                {.path = rulePath,
                 .severity = kFehler,
                 .reportedField = signatureField,
                 .ruleId = ruleId,
                 .message = message,
                 .occurrences = kSignatureTemplate,
                 .bounds = {},
                 .steps = {{Test::isPresent, {{signatureField, kSignatureField}}},
                           {Test::isAnyPresent, {{deviceField, kEveryDevice}}}}});
}

}  // namespace

// --- The tax office ---

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1307_vopa(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // The check itself lives in the shared tax office rules; this member supplies the path and the
  // id. The path ends in "_vopa" like the id, and the two must be changed together.
  tax_office::exactlyOneTaxOffice(controller, "/VGNAnzeigeHH/VGNAnzeigeHH_1307_vopa",
                                  "VGNAnzeigeHH_1307_vopa");
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1308(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // Runs beside 1307 as a rule of its own with its own id, so each of the two can report without
  // the other.
  tax_office::hamburgTaxOffice(controller, "/VGNAnzeigeHH/VGNAnzeigeHH_1308", "VGNAnzeigeHH_1308");
}

// --- The signature ---

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1007(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // AlsAufsteller is passed first and so carries the finding. One role is enough, and both
  // together are accepted, as the "und / oder" of the message says.
  neitherTicked(controller, contextIndex,
                "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/VGNAnzeigeHH_1007", "VGNAnzeigeHH_1007",
                "AlsAufsteller", "AlsInhaber",
                "Bitte geben Sie an, ob Sie diese Anzeige als Aufsteller der Spielgeräte vornehmen "
                "und / oder als Inhaber des für das / die Spielgeräte genutzten Raumes.");
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1008(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // These are the same two fields that 1037 to 1041 start from. With neither ticked this rule
  // reports and those four stay quiet, since each of them needs its signature tick first.
  neitherTicked(controller, contextIndex,
                "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/VGNAnzeigeHH_1008", "VGNAnzeigeHH_1008",
                "ErsteAufstellung", "EndgEntfernung",
                "Bitte geben Sie an, ob es sich um die erste Aufstellung / Übernahme / Umrüstung "
                "oder um die endgültige Entfernung / Übergabe / Umrüstung der / des aufgeführten "
                "Geräte(s) handelt.");
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1037(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // The suffix "_0" selects the devices of the first section, as in kSection1 of the stock rules.
  // A first set-up declared in the signature clashes with a removal tick there.
  kindContradicted(controller, contextIndex,
                   "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/VGNAnzeigeHH_1037", "VGNAnzeigeHH_1037",
                   "ErsteAufstellung", "AbfEntfernung_0", kFirstSetUpContradicted);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1038(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // The mirror of 1037 for the first section: a final removal in the signature against a set-up
  // tick at a device.
  kindContradicted(controller, contextIndex,
                   "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/VGNAnzeigeHH_1038", "VGNAnzeigeHH_1038",
                   "EndgEntfernung", "AbfAufstellung_0", kFinalRemovalContradicted);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1039(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // The same pair of kinds as 1037, but "_1" means the second device section. A removal tick there
  // raises 1039 and leaves 1037 quiet; removal ticks in both sections raise both rules.
  kindContradicted(controller, contextIndex,
                   "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/VGNAnzeigeHH_1039", "VGNAnzeigeHH_1039",
                   "ErsteAufstellung", "AbfEntfernung_1", kFirstSetUpContradicted);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1041(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // Closes the set of four: final removal against a set-up tick in the second section.
  kindContradicted(controller, contextIndex,
                   "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/VGNAnzeigeHH_1041", "VGNAnzeigeHH_1041",
                   "EndgEntfernung", "AbfAufstellung_1", kFinalRemovalContradicted);
}

}  // namespace vopa_vgnanzeigehh_3
