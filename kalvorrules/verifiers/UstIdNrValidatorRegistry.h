#pragma once

#include <map>
#include <memory>
#include <string>

#include "kalvorrules/verifiers/IUstIdNrValidator.h"

namespace kalvorrules_54_0 {

class DeutschlandValidator;

// The national VAT-id checks by country code: one process-wide instance, built on first use and
// never changed afterwards, so all threads share it without locks.
class UstIdNrValidatorRegistry final {
 public:
  static const UstIdNrValidatorRegistry& getInstance();

  UstIdNrValidatorRegistry(const UstIdNrValidatorRegistry&) = delete;
  UstIdNrValidatorRegistry& operator=(const UstIdNrValidatorRegistry&) = delete;
  ~UstIdNrValidatorRegistry();

  // The check registered for the code (exact, case-sensitive); null when the code has none.
  // Greece is registered as "EL" only.
  const IUstIdNrValidator* getValidator(const std::string& code) const;

  // The German check that also admits a leading 0, for business identification numbers.
  const DeutschlandValidator& getDeutschlandValidatorFuehrendeNull() const;

 private:
  UstIdNrValidatorRegistry();

  std::map<std::string, std::unique_ptr<IUstIdNrValidator>> validatoren_;
  std::unique_ptr<DeutschlandValidator> deutschlandFuehrendeNull_;
};

}  // namespace kalvorrules_54_0
