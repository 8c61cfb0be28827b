/*
 * Reports an error message on a tax office or tax number field when a rule on it is broken. Each
 * general form opens a rule scope, fixes the layers, registers the fields it looks at and hands
 * check a predicate that returns true when the message is due. The two Hamburg functions with
 * office numbers only pass these on to the general forms. Apart from the controller passed in, the
 * functions share no state.
 */
#include "generated/common/TaxOfficeRules.h"

#include <string>

#include "generated/common/RuleToolkit.h"
#include "kalvorrules/core/RuntimeController.h"

namespace vopa::generated::tax_office_rules {

using kalvorrules_54_0::RtInternalIdentifier;

void exactlyOneTaxOffice(Controller& controller, const char* rulePath, const char* ruleId,
                         const char* reportedField) {
  Controller& c = controller;
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1});
  const RefList& taxOffice = rule.refs(field("Finanzamt", {-2, 1, 1}));
  const RefList& testOffice = rule.refs(field("TestFA", {-2, 1, 1}));
  rule.check(reportedField, ruleId, "Bitte geben Sie das Finanzamt an.",
             [&](const IterationState& s) {
               // With exactly one of the two fields present, neither bracket holds and nothing is
               // reported. "Finanzamt" given without "TestFA" fails the first bracket on the
               // office and the second on the test office.
               return (holds(c.isAbsent(s, taxOffice)) && holds(c.isAbsent(s, testOffice))) ||
                      (holds(c.isPresent(s, taxOffice)) && holds(c.isPresent(s, testOffice)));
             });
}

void hamburgTaxOffice(Controller& controller, const char* rulePath, const char* ruleId) {
  taxOfficeOtherThan(controller, rulePath, ruleId, "2210");
}

void taxOfficeOtherThan(Controller& controller, const char* rulePath, const char* ruleId,
                        const char* office) {
  Controller& c = controller;
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1});
  // Kept beside its list because presence is asked of the list, while the value is read through
  // the single reference.
  const FieldReference taxOffice = field("Finanzamt", {-2, 1, 1});
  const RefList& taxOfficeL = rule.refs(taxOffice);
  rule.check("Finanzamt", ruleId, "Bitte geben Sie das korrekte Finanzamt an.",
             [&](const IterationState& s) {
               // A missing office is not judged here, since exactlyOneTaxOffice deals with
               // absence. With office "2210", a stored "2293" gives true and so the message, while
               // "2210" gives false.
               if (!holds(c.isPresent(s, taxOfficeL))) return false;
               const IXUString key = c.getStringValue(s, taxOffice);
               return holds(c.compareStrings(OP_NOT_EQUAL, key, std::string(office)));
             });
}

// Reports only when "StNr" is absent, whereas hamburgTaxNumber reports only when it is present, so
// one state does not get both messages.
void taxNumberMissing(Controller& controller, const char* rulePath, const char* ruleId) {
  Controller& c = controller;
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1});
  const RefList& taxNumber = rule.refs(field("StNr", {-2, 1, 1}));
  rule.check("StNr", ruleId, "Bitte geben Sie eine Steuernummer an.",
             [&](const IterationState& s) { return holds(c.isAbsent(s, taxNumber)); });
}

void hamburgTaxNumber(Controller& controller, const char* rulePath, const char* ruleId) {
  taxNumberOfNeitherOffice(controller, rulePath, ruleId, "StNr", {-2, 1, 1}, "2210", "2293",
                           "Bitte geben Sie eine korrekte Steuernummer an. Erlaubt sind nur "
                           "Steuernummern des Finanzamts \"Hamburg für Verkehrsteuern und "
                           "Grundbesitz\".");
}

// The prefix is taken afresh for each comparison; one shorter than four characters is empty,
// for which the first comparison already fails.
void taxNumberOfNeitherOffice(Controller& controller, const char* rulePath, const char* ruleId,
                              const char* taxNumberField, Layers layers, const char* office,
                              const char* otherOffice, const char* message) {
  Controller& c = controller;
  RuleScope rule(c, rulePath, kFehler);
  // Derived from the same layers as the field reference below, so that the iteration fits
  // whichever field the caller names.
  rule.fixed(templateOf(layers));
  const FieldReference taxNumber = field(taxNumberField, layers);
  const RefList& taxNumberL = rule.refs(taxNumber);
  rule.check(taxNumberField, ruleId, message, [&](const IterationState& s) {
    if (!holds(c.isPresent(s, taxNumberL))) return false;
    const RtInternalIdentifier number = c.resolveIdentifier(s, taxNumber);
    const IXUString prefix = c.getSubstring(number, 0, 4);
    // A match with the first office ends the check without a message. With "2210" and "2293", a
    // number starting "2293" gets past this line and is cleared by the last comparison; one
    // starting "1234" differs from both and is reported.
    if (!holds(c.compareStrings(OP_NOT_EQUAL, prefix, std::string(office)))) return false;
    const RtInternalIdentifier numberAgain = c.resolveIdentifier(s, taxNumber);
    const IXUString prefixAgain = c.getSubstring(numberAgain, 0, 4);
    return holds(c.compareStrings(OP_NOT_EQUAL, prefixAgain, std::string(otherOffice)));
  });
}

}  // namespace vopa::generated::tax_office_rules
