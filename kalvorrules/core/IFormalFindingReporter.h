#pragma once

#include <string>

namespace kalvorrules_54_0 {

class IErgebnis;
class IIdentifier;

// Where the rule context hands the structural findings of a run (a required field missing, an
// index value repeated): the validation command, which logs them and files them as formal errors
// when the run's rule kinds include errors.
class IFormalFindingReporter {
 public:
  virtual ~IFormalFindingReporter() = default;
  // Fills "<fieldName>" with the occurrence's path and files the finding under
  // "formalePruefung"; files nothing when the run asks for no error rules.
  virtual void reportFormalFinding(IErgebnis& ergebnis, const IIdentifier& identifier,
                                   const std::string& key, const std::string& text) = 0;
};

}  // namespace kalvorrules_54_0
