#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/verifiers/UnkonvertierterVerifier.h"

namespace kalvorrules_54_0 {

// The verifier of "IBAN": the layout of one of the countries of ibanLaenderMuster and the MOD 97
// check digits.
class IBANVerifier final : public UnkonvertierterVerifier<IBANVerifier> {
 public:
  // 0, 601 (form), 602 (country), 603 (country layout) or 604 (check digits);
  // definitions are not read.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  IBANVerifier() = default;
};

// The verifier of "IBANinternational": any upper-case country code, its SEPA or other layout
// where it has one, and the MOD 97 check digits.
class IBANinternationalVerifier final : public UnkonvertierterVerifier<IBANinternationalVerifier> {
 public:
  // 0, 2001 (form), 2002 (country layout) or 2003 (check digits); definitions are not
  // read.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  IBANinternationalVerifier() = default;
};

}  // namespace kalvorrules_54_0
