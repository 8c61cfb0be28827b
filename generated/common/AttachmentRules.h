#pragma once

#include <string>
#include <vector>

#include "generated/common/RuleSetFrame.h"
#include "generated/common/RuleToolkit.h"
#include "util/platform/Types.h"

// The rules over the attachments part "/Anhaenge" that every dataset carries: nine plausibility
// rules and the four structural checks of the attachments and the reply request. All datasets
// run them alike; only the file-type rule's path names the dataset. Each function is the whole
// body of the dataset's rule method: it declares the rule to the controller, walks its states and
// reports; evaluation errors are filed as evaluation errors, anything else propagates.
namespace vopa::generated::attachment_rules {

using vopa::generated::ContextIndex;
using vopa::generated::Controller;

// "Anhaenge_16": an attachment whose "Dateityp" is not exactly "application/pdf". rulePath is the
// dataset's own, "/Anhaenge/Dateitypbeschraenkung_Anh_<Datenart>".
void dateitypbeschraenkung(Controller& controller, const ContextIndex& contextIndex,
                           const char* rulePath);
// "Anhaenge_1": two of attachments 1 to 20 carry the same "Dateibezeichnung".
void bezeichnungEindeutig(Controller& controller, const ContextIndex& contextIndex);
// "Anhaenge_2": an attachments group without any attachment.
void mindestensEinAnhang(Controller& controller, const ContextIndex& contextIndex);
// "Anhaenge_15": an attachments group without the reply part.
void rueckmeldungErforderlich(Controller& controller, const ContextIndex& contextIndex);
// "Anhaenge_11": the sizes of attachments 1 to 20 add up to more than 38700000 bytes.
void dateigroesseGesamtUeberschritten(Controller& controller, const ContextIndex& contextIndex);
// "Anhaenge_3": an attachment with some but not all of designation, type and content.
void dateieigenschaftenGemeinsam(Controller& controller, const ContextIndex& contextIndex);
// "Anhaenge_10": an attachment larger than 10485760 bytes.
void dateigroesseEinzelnUeberschritten(Controller& controller, const ContextIndex& contextIndex);
// "Anhaenge_9", a hint: the processing notice whenever an attachment is sent.
void verarbeitungAnhaengeHinweis(Controller& controller, const ContextIndex& contextIndex);
// "Anhaenge_21", run at the document level: an attachments part whose reply request is missing
// or other than "true".
void rueckmeldungIstNichtTrue(Controller& controller, const ContextIndex& contextIndex);

// Structural checks: formal errors "mandatoryField" (94) on an existing reply part without
// "RueckmeldungGewuenscht" and on an existing attachment without "Dateibezeichnung" or without
// "Dateityp"; "uniqueIndex" (95) on every attachment whose designation another one repeats.
void vkRueckmeldungGewuenschtPflicht(Controller& controller, const ContextIndex& contextIndex);
void vkDateibezeichnungPflicht(Controller& controller, const ContextIndex& contextIndex);
void vkDateitypPflicht(Controller& controller, const ContextIndex& contextIndex);
void vkDateibezeichnungEindeutig(Controller& controller, const ContextIndex& contextIndex);

// The "_req" check of a mandatory field whose containers all occur once, the form a dataset's own
// mandatory fields take: evaluated once at the field's layers, a formal error "mandatoryField"
// (94) on the field when its container is filled and the field absent.
void vkPflichtfeld(Controller& controller, const char* rulePath, const char* behaelterPfad,
                   vopa::generated::Layers behaelterLayers, const char* feldName,
                   vopa::generated::Layers feldLayers);

}  // namespace vopa::generated::attachment_rules

namespace vopa::generated {

// The shared rules as entries of a rule set's Rules.def reach them, one line each, with no
// member of the dataset's own:
//   SHARED_RULE(Anhaenge, Fehler, Bezeichnung_eindeutig, bezeichnungEindeutig)
// The file-type rule takes its path from the rule set: static constexpr char kFileTypeRulePath[]
// ("/Anhaenge/Dateitypbeschraenkung_Anh_<Datenart>").
template <class RuleSet>
struct SharedRules {
  static void dateitypbeschraenkung(const RuleSet&, Controller& c, const ContextIndex& i) {
    attachment_rules::dateitypbeschraenkung(c, i, RuleSet::kFileTypeRulePath);
  }
  static void bezeichnungEindeutig(const RuleSet&, Controller& c, const ContextIndex& i) {
    attachment_rules::bezeichnungEindeutig(c, i);
  }
  static void mindestensEinAnhang(const RuleSet&, Controller& c, const ContextIndex& i) {
    attachment_rules::mindestensEinAnhang(c, i);
  }
  static void rueckmeldungErforderlich(const RuleSet&, Controller& c, const ContextIndex& i) {
    attachment_rules::rueckmeldungErforderlich(c, i);
  }
  static void dateigroesseGesamtUeberschritten(const RuleSet&, Controller& c,
                                               const ContextIndex& i) {
    attachment_rules::dateigroesseGesamtUeberschritten(c, i);
  }
  static void dateieigenschaftenGemeinsam(const RuleSet&, Controller& c, const ContextIndex& i) {
    attachment_rules::dateieigenschaftenGemeinsam(c, i);
  }
  static void dateigroesseEinzelnUeberschritten(const RuleSet&, Controller& c,
                                                const ContextIndex& i) {
    attachment_rules::dateigroesseEinzelnUeberschritten(c, i);
  }
  static void verarbeitungAnhaengeHinweis(const RuleSet&, Controller& c, const ContextIndex& i) {
    attachment_rules::verarbeitungAnhaengeHinweis(c, i);
  }
  static void rueckmeldungIstNichtTrue(const RuleSet&, Controller& c, const ContextIndex& i) {
    attachment_rules::rueckmeldungIstNichtTrue(c, i);
  }
  static void vkRueckmeldungGewuenschtPflicht(const RuleSet&, Controller& c,
                                              const ContextIndex& i) {
    attachment_rules::vkRueckmeldungGewuenschtPflicht(c, i);
  }
  static void vkDateibezeichnungPflicht(const RuleSet&, Controller& c, const ContextIndex& i) {
    attachment_rules::vkDateibezeichnungPflicht(c, i);
  }
  static void vkDateitypPflicht(const RuleSet&, Controller& c, const ContextIndex& i) {
    attachment_rules::vkDateitypPflicht(c, i);
  }
  static void vkDateibezeichnungEindeutig(const RuleSet&, Controller& c, const ContextIndex& i) {
    attachment_rules::vkDateibezeichnungEindeutig(c, i);
  }
};

}  // namespace vopa::generated
