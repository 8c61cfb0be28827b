// The head data and the other details: one tax office named, the office "1133", its tax number,
// at least one location, and the answer on a third person's help with the person's details.
// Each rule looks once at its one occurrence.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/uenstanmeldungbe_3/R_vopa_uenstanmeldungbe_3.h"

namespace vopa_uenstanmeldungbe_3 {

using kalvorrules_54_0::MainValidatorController;
using kalvorrules_54_0::RtInternalIdentifier;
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
  const RefList answerL = refs(thirdPersonAnswer);
  const RefList addressDataL = refs(addressData);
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
  RuleScope rule(controller, "/UENSTAnmeldungBE/UENSTAnmeld_BE_1044_vopa", kFehler);
  rule.fixed({-2, 1, 1});
  const FieldReference taxOffice = field("Finanzamt", {-2, 1, 1});
  const FieldReference testOffice = field("TestFA", {-2, 1, 1});
  const RefList taxOfficeL = refs(taxOffice);
  const RefList testOfficeL = refs(testOffice);
  rule.check("TestFA", "UENSTAnmeld_BE_1044_vopa", "Bitte geben Sie das Finanzamt an.",
             [&](const IterationState& s) {
               return (holds(controller.isAbsent(s, taxOfficeL)) &&
                       holds(controller.isAbsent(s, testOfficeL))) ||
                      (holds(controller.isPresent(s, taxOfficeL)) &&
                       holds(controller.isPresent(s, testOfficeL)));
             });
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1043(Controller& controller,
                                                        const ContextIndex&) const {
  RuleScope rule(controller, "/UENSTAnmeldungBE/UENSTAnmeld_BE_1043", kFehler);
  rule.fixed({-2, 1, 1});
  const FieldReference taxOffice = field("Finanzamt", {-2, 1, 1});
  const RefList taxOfficeL = refs(taxOffice);
  rule.check("Finanzamt", "UENSTAnmeld_BE_1043", "Bitte geben Sie das korrekte Finanzamt an.",
             [&](const IterationState& s) {
               if (!holds(controller.isPresent(s, taxOfficeL))) return false;
               const IXUString value = controller.getStringValue(s, taxOffice);
               return holds(controller.compareStrings(OP_NOT_EQUAL, value, std::string("1133")));
             });
}

// The tax number begins with the number of the tax office or of the test tax office; its head is
// read anew for each comparison. A number shorter than four characters has an empty head and
// passes.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1045(Controller& controller,
                                                        const ContextIndex&) const {
  RuleScope rule(controller, "/UENSTAnmeldungBE/StNr/UENSTAnmeld_BE_1045", kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference number = field("Steuernummer", {-2, 1, 1, 1});
  const RefList numberL = refs(number);
  rule.check(
      "Steuernummer", "UENSTAnmeld_BE_1045",
      "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Marzahn-Hellersdorf "
      "möglich.",
      [&](const IterationState& s) {
        if (!holds(controller.isPresent(s, numberL))) return false;
        const RtInternalIdentifier id = controller.resolveIdentifier(s, number);
        const IXUString office = controller.getSubstring(id, 0, 4);
        if (!holds(controller.compareStrings(OP_NOT_EQUAL, office, std::string("1133"))))
          return false;
        const RtInternalIdentifier again = controller.resolveIdentifier(s, number);
        const IXUString officeAgain = controller.getSubstring(again, 0, 4);
        return holds(controller.compareStrings(OP_NOT_EQUAL, officeAgain, std::string("1197")));
      });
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
