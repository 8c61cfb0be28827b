#pragma once

#include "generated/common/RuleSetFrame.h"
#include "generated/common/RuleToolkit.h"

// The rules on the tax office and the tax number that the Hamburg datasets share: both carry
// "Finanzamt", "TestFA" and "StNr" directly under their root group, at the layers (-2, 1, 1).
// The forms taking the office's number serve the other datasets with those fields.
// Each function is the whole body of the dataset's rule method, declared under the dataset's
// own rule path and rule id; every rule is an error of the fixed form and reads no context index.
namespace vopa::generated::tax_office_rules {

using vopa::generated::Controller;

// Neither or both of "Finanzamt" and "TestFA": "Bitte geben Sie das Finanzamt an." on "TestFA", or
// on the reported field a dataset names.
void exactlyOneTaxOffice(Controller& controller, const char* rulePath, const char* ruleId,
                         const char* reportedField = "TestFA");
// A "Finanzamt" other than "2210": "Bitte geben Sie das korrekte Finanzamt an." on itself.
void hamburgTaxOffice(Controller& controller, const char* rulePath, const char* ruleId);
// The same for a dataset whose one tax office is `office`.
void taxOfficeOtherThan(Controller& controller, const char* rulePath, const char* ruleId,
                        const char* office);
// No "StNr": "Bitte geben Sie eine Steuernummer an." on "StNr".
void taxNumberMissing(Controller& controller, const char* rulePath, const char* ruleId);
// A "StNr" whose first four characters are neither "2210" nor "2293", on "StNr".
void hamburgTaxNumber(Controller& controller, const char* rulePath, const char* ruleId);
// The same form for a tax number field of any layers (evaluated once there) and two offices: the
// message on the field when its first four characters are neither office.
void taxNumberOfNeitherOffice(Controller& controller, const char* rulePath, const char* ruleId,
                              const char* taxNumberField, Layers layers, const char* office,
                              const char* otherOffice, const char* message);

}  // namespace vopa::generated::tax_office_rules
