#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/verifiers/UnkonvertierterVerifier.h"

namespace kalvorrules_54_0 {

// The verifier of "IDNr", the personal tax identification number: eleven digits, a digit-frequency
// rule and an ISO 7064 MOD 11,10 check digit.
class IdNrVerifier final : public UnkonvertierterVerifier<IdNrVerifier> {
 public:
  // 0, 701 (form), 702 (digit rule), 703 (length), 704 (check digit) or 705 (a valid test
  // number: leading 0); definitions are not read.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  IdNrVerifier() = default;
};

// The verifier of "WirtschaftsIdentifikationsnummer": "DE" and nine digits that pass the German
// VAT-id check with a leading 0 allowed.
class WIdNrVerifier final : public UnkonvertierterVerifier<WIdNrVerifier> {
 public:
  // 0, 1701 (form) or 1702 (check digit); definitions are not read.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  WIdNrVerifier() = default;
};

// The verifier of "WirtschaftsIdentifikationsnummerU": a business identification number, "-" and
// a distinguishing number from 00001 to 99999.
class WIdNrUVerifier final : public UnkonvertierterVerifier<WIdNrUVerifier> {
 public:
  // 0, 1901 (form) or 1902 (check digit); definitions are not read.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  WIdNrUVerifier() = default;
};

}  // namespace kalvorrules_54_0
