#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "kalvorrules/base/ConditionResult.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/RuntimeController.h"

namespace kalvorrules_54_0 {

class IFormalFindingReporter;

// The rule context of one validation run: every structural check and rule of the run names
// itself and its severity here, reaches data and built-ins through the base class and reports
// what it finds into the run's result sink. Built by the validation command after the formal
// check; borrows everything; belongs to that run and its thread.
class MainValidatorController final : public RuntimeController {
 public:
  // All borrowed and must outlive the controller; command receives the structural findings.
  MainValidatorController(IErgebnis* ergebnis, RuntimeDataContext* dataContext,
                          ValidationLogger* logger, const ValidationParameters* parameters,
                          const IMetaDataValidierung* meta, IFormalFindingReporter* command);
  ~MainValidatorController() override;

  // Logs "Regel <rule> wird nicht ausgewertet. " + reason when tracing.
  void ruleNotEvaluated(const std::string& reason) override;

  // Called first by every rule: its path, its severity (0 error, 1 hint, else information) and
  // whether reported identifiers keep the data's root index (generated rules pass false).
  void setCurrentRule(const std::string& rulePath, const std::int32_t& severity,
                      bool keepRootIndex);
  // The same for a rule path in a C string that stays as it is until the next setCurrentRule (a
  // literal): borrowed, and made a text only when something reads it, as most rules find nothing.
  void setCurrentRule(const char* rulePath, const std::int32_t& severity, bool keepRootIndex);

  // The rule fired for the occurrence of fieldName the state selects: files the message, its
  // "$…$" placeholders expanded, by the current severity. What the expansion throws propagates.
  void reportViolation(const std::string& fieldName, const IterationState& state,
                       const std::string& ruleKey, const std::string& message);
  // A rule's evaluation threw: reportViolation with "Es trat ein Fehler beim Auswerten der
  // Datenprüfung auf: " and the error's text, so it files at the rule's severity.
  void reportEvaluationError(const std::string& fieldName, const IterationState& state,
                             const std::string& ruleKey, const std::runtime_error& error);
  // A structural rule's finding (id 94 "mandatoryField", 95 "uniqueIndex"): always an error, handed
  // to the command, and the occurrence is excluded from the rules. Throws std::runtime_error for
  // an id the catalogue lacks.
  void reportFormalError(const std::string& fieldName, const IterationState& state,
                         const std::string& errorKey, int errorId);
  // COND_TRUE or COND_FALSE as the named application condition holds for the occurrence.
  // Throws ValidatorException when the condition is not registered or throws itself.
  ConditionResult evaluateApplicationCondition(const std::string& conditionName,
                                               const RtInternalIdentifier& identifier);

  // The message with every "$…$" placeholder replaced for the state; "$$" gives "$".
  std::string expandMessage(const std::string& message, const IterationState& state) const;

  // The current rule's path, made from the borrowed one first when there is one.
  const std::string& getCurrentRule() const;
  std::int32_t getSeverity() const { return severity_; }
  bool getKeepRootIndex() const { return keepRootIndex_; }

 private:
  std::string expandPlaceholder(const std::string& placeholder, const IterationState& state) const;
  // The text of an "index(…)" placeholder: the key field's value at the state.
  std::string expandIndexPlaceholder(const std::string& text, const std::string& name,
                                     const IterationState& state) const;
  // The text of a field-reference placeholder: its path, category value or delivered value.
  std::string expandFieldPlaceholder(const std::string& text, const std::string& name,
                                     const IterationState& state) const;
  // The external identifier with the root index rule reports carry.
  RtExternalIdentifier reportedIdentifier(const RtInternalIdentifier& identifier,
                                          int rootIndex) const;
  void insertResult(const std::string& ruleKey, const std::string& text,
                    const RtExternalIdentifier& identifier);

  mutable std::string currentRule_;
  // The path setCurrentRule borrowed and currentRule_ does not yet hold; null when it does.
  mutable const char* borrowedRule_ = nullptr;
  bool keepRootIndex_ = false;
  std::int32_t severity_ = 0;
  IFormalFindingReporter* command_;
};

}  // namespace kalvorrules_54_0
