#pragma once

#include <string>
#include <vector>

#include "util/platform/Types.h"

namespace kalvorrules_54_0 {
class MainValidatorController;
}

// The rules over the attachments part "/Anhaenge" that every dataset carries: nine plausibility
// rules and the four structural checks of the attachments and the reply request. All datasets
// run them alike; only the file-type rule's path names the dataset. Each function is the whole
// body of the dataset's rule method: it declares the rule to the controller, walks its states and
// reports; evaluation errors are filed as evaluation errors, anything else propagates.
namespace vopa::generated::anhang_regeln {

using Controller = kalvorrules_54_0::MainValidatorController;
using KontextIndex = std::vector<vopa::Long>;

// "Anhaenge_16": an attachment whose "Dateityp" is not exactly "application/pdf". rulePath is the
// dataset's own, "/Anhaenge/Dateitypbeschraenkung_Anh_<Datenart>".
void dateitypbeschraenkung(Controller& controller, const KontextIndex& kontextIndex,
                           const char* rulePath);
// "Anhaenge_1": two of attachments 1 to 20 carry the same "Dateibezeichnung".
void bezeichnungEindeutig(Controller& controller, const KontextIndex& kontextIndex);
// "Anhaenge_2": an attachments group without any attachment.
void mindestensEinAnhang(Controller& controller, const KontextIndex& kontextIndex);
// "Anhaenge_15": an attachments group without the reply part.
void rueckmeldungErforderlich(Controller& controller, const KontextIndex& kontextIndex);
// "Anhaenge_11": the sizes of attachments 1 to 20 add up to more than 38700000 bytes.
void dateigroesseGesamtUeberschritten(Controller& controller, const KontextIndex& kontextIndex);
// "Anhaenge_3": an attachment with some but not all of designation, type and content.
void dateieigenschaftenGemeinsam(Controller& controller, const KontextIndex& kontextIndex);
// "Anhaenge_10": an attachment larger than 10485760 bytes.
void dateigroesseEinzelnUeberschritten(Controller& controller, const KontextIndex& kontextIndex);
// "Anhaenge_9", a hint: the processing notice whenever an attachment is sent.
void verarbeitungAnhaengeHinweis(Controller& controller, const KontextIndex& kontextIndex);
// "Anhaenge_21", run at the document level: an attachments part whose reply request is missing
// or other than "true".
void rueckmeldungIstNichtTrue(Controller& controller, const KontextIndex& kontextIndex);

// Structural checks: formal errors "mandatoryField" (94) on an existing reply part without
// "RueckmeldungGewuenscht" and on an existing attachment without "Dateibezeichnung" or without
// "Dateityp"; "uniqueIndex" (95) on every attachment whose designation another one repeats.
void vkRueckmeldungGewuenschtPflicht(Controller& controller, const KontextIndex& kontextIndex);
void vkDateibezeichnungPflicht(Controller& controller, const KontextIndex& kontextIndex);
void vkDateitypPflicht(Controller& controller, const KontextIndex& kontextIndex);
void vkDateibezeichnungEindeutig(Controller& controller, const KontextIndex& kontextIndex);

}  // namespace vopa::generated::anhang_regeln
