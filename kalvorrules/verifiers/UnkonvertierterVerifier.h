#pragma once

#include <string>

#include "kalvorrules/verifiers/IFeldtypVordefiniert.h"

namespace kalvorrules_54_0 {

// What every verifier of a type without a display form of its own shares: the process-wide
// instance and the conversions, which give (value, "") both ways. Adds no data and no virtual
// operation, so a verifier keeps the slots of IFeldtypVordefiniert.
template <class Verifier>
class UnkonvertierterVerifier : public IFeldtypVordefiniert {
 public:
  // Built on first use, thread-safe; lives until unload.
  static const Verifier& getInstance() {
    static const Verifier verifier;
    return verifier;
  }

  UnkonvertierterVerifier(const UnkonvertierterVerifier&) = delete;
  UnkonvertierterVerifier& operator=(const UnkonvertierterVerifier&) = delete;

  ConversionResult toIntern(const std::string& value,
                            const IDefdatenSteuernummer* /*definitions*/) const final {
    return {value, ""};
  }
  ConversionResult toDisplay(const std::string& value,
                             const IDefdatenSteuernummer* /*definitions*/) const final {
    return {value, ""};
  }

 protected:
  UnkonvertierterVerifier() = default;
};

}  // namespace kalvorrules_54_0
