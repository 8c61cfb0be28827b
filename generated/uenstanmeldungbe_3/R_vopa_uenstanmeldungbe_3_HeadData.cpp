// The head data and the other details: one tax office named, the office "1133" and its tax
// number (the shared tax-office forms), at least one location, and the answer on a third
// person's help with the person's details. Each rule looks once at its one occurrence.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/common/TaxOfficeRules.h"
#include "generated/uenstanmeldungbe_3/R_vopa_uenstanmeldungbe_3.h"

namespace vopa_uenstanmeldungbe_3 {

using kalvorrules_54_0::MainValidatorController;
using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

constexpr const char* kAddressData = "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten";

// The answer on a third person's help is `answer` and the details container passes `test`.
void thirdPersonAnswer(MainValidatorController& c, const char* path, const char* ruleId,
                       const char* answer, Test test, const char* message) {
  RuleScope rule(c, path, kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference thirdPersonAnswer = field("Mitwirkung", {-2, 1, 1, 1});
  const FieldReference addressData = container(kAddressData, {-2, 1, 1, 1});
  const RefList& answerL = rule.refs(thirdPersonAnswer);
  const RefList& addressDataL = rule.refs(addressData);
  rule.check("Mitwirkung", ruleId, message, [&](const IterationState& s) {
    if (!holds(c.isPresent(s, answerL))) return false;
    const IXUString value = c.getStringValue(s, thirdPersonAnswer);
    if (!holds(c.compareStrings(OP_EQUAL, value, std::string(answer)))) return false;
    return holds(test == Test::isEmpty ? c.isEmpty(s, addressDataL) : c.isFilled(s, addressDataL));
  });
}

}  // namespace

// Neither or both of the tax office and the test tax office; reported on the test tax office.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1044_vopa(Controller& controller,
                                                             const ContextIndex&) const {
  tax_office_rules::exactlyOneTaxOffice(controller, "/UENSTAnmeldungBE/UENSTAnmeld_BE_1044_vopa",
                                        "UENSTAnmeld_BE_1044_vopa");
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1043(Controller& controller,
                                                        const ContextIndex&) const {
  tax_office_rules::taxOfficeOtherThan(controller, "/UENSTAnmeldungBE/UENSTAnmeld_BE_1043",
                                       "UENSTAnmeld_BE_1043", "1133");
}

// The tax number begins with the number of the tax office or of the test tax office. A number
// shorter than four characters has an empty head and passes.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1045(Controller& controller,
                                                        const ContextIndex&) const {
  tax_office_rules::taxNumberOfNeitherOffice(
      controller, "/UENSTAnmeldungBE/StNr/UENSTAnmeld_BE_1045", "UENSTAnmeld_BE_1045",
      "Steuernummer", {-2, 1, 1, 1}, "1133", "1197",
      "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Marzahn-Hellersdorf möglich.");
}

// No location at all; reported on the name of the first location.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1050(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/UENSTAnmeldungBE/UENSTAnmeld_BE_1050",
                 kFehler,
                 "BMG_Name",
                 "UENSTAnmeld_BE_1050",
                 "Bitte machen Sie Angaben zu den Bemessungsgrundlagen und der Anzahl der "
                 "Übernachtungen.",
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isEmpty, {{"/UENSTAnmeldungBE/BMG", {-2, 1, range(1, 50)}}}}}});
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1021(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/UENSTAnmeldungBE/SonstigeAngaben/UENSTAnmeld_BE_1021",
                 kFehler,
                 "Mitwirkung",
                 "UENSTAnmeld_BE_1021",
                 "Bitte geben Sie an, ob eine dritte Person an der Ausfertigung der Anmeldung "
                 "mitwirkte. Wählen Sie hierzu \"Ja\" oder \"Nein\" aus.",
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Mitwirkung", {-2, 1, 1, 1}}}}}});
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1049(Controller& controller,
                                                        const ContextIndex&) const {
  thirdPersonAnswer(
      controller, "/UENSTAnmeldungBE/SonstigeAngaben/UENSTAnmeld_BE_1049", "UENSTAnmeld_BE_1049",
      "1", Test::isEmpty,
      "Sie haben angegeben, dass eine dritte Person an der Ausfertigung der Anmeldung "
      "mitgewirkt hat. Es fehlen jedoch Angaben dazu.");
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1051(Controller& controller,
                                                        const ContextIndex&) const {
  thirdPersonAnswer(
      controller, "/UENSTAnmeldungBE/SonstigeAngaben/UENSTAnmeld_BE_1051", "UENSTAnmeld_BE_1051",
      "2", Test::isFilled,
      "Sie haben angegeben, dass keine dritte Person an der Ausfertigung der Anmeldung "
      "mitgewirkt hat. Es wurden jedoch Angaben dazu gemacht.");
}

}  // namespace vopa_uenstanmeldungbe_3
