#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/verifiers/UnkonvertierterVerifier.h"

namespace kalvorrules_54_0 {

// The verifier of "UStIdNr": a two-letter code and a national part tested by the code's check in
// UstIdNrValidatorRegistry.
class UStIdNrVerifier final : public UnkonvertierterVerifier<UStIdNrVerifier> {
 public:
  // 0, 901 (form), 902 (German length), 903 (too short), 904 (too long) or 905 (invalid,
  // or no check for the code); definitions are not read.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  UStIdNrVerifier() = default;
};

// The verifier of "deutscheUStIdNr": the nine German digits without "DE".
class DeutscheUStIdNrVerifier final : public UnkonvertierterVerifier<DeutscheUStIdNrVerifier> {
 public:
  // 0, 1101 (length), 1102 (form) or 1103 (check digit); definitions are not read.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  DeutscheUStIdNrVerifier() = default;
};

}  // namespace kalvorrules_54_0
