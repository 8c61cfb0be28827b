#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kalvorrules/verifiers/UnkonvertierterVerifier.h"

namespace kalvorrules_54_0 {

// The verifier of "BIC": 8 or 11 characters whose country code (positions 4-5) is one of
// bicLaenderCodes, in upper case.
class BICVerifier final : public UnkonvertierterVerifier<BICVerifier> {
 public:
  // 0, 101 (form) or 102 (country code); definitions are not read.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  BICVerifier() = default;
};

// The 49 country codes a BIC may carry, sorted.
std::span<const std::string_view> bicLaenderCodes();

}  // namespace kalvorrules_54_0
