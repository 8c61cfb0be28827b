#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/verifiers/UnkonvertierterVerifier.h"

namespace kalvorrules_54_0 {

// The verifier of "DATUM_MMJJ": month and two-digit year, "MM.JJ".
class DatumMMJJVerifier final : public UnkonvertierterVerifier<DatumMMJJVerifier> {
 public:
  // 0 or 401; definitions are not read.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  DatumMMJJVerifier() = default;
};

// The verifier of "DATUM_TTMMJJ": "TT.MM.JJ" with a day of its month; the 29th of February only
// in the years 00, 04, ..., 96.
class DatumTTMMJJVerifier final : public UnkonvertierterVerifier<DatumTTMMJJVerifier> {
 public:
  // 0 or 401; definitions are not read.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  DatumTTMMJJVerifier() = default;
};

}  // namespace kalvorrules_54_0
