#pragma once

#include <cstdint>

namespace kalvorrules_54_0 {

// The outcome of verifying one value of a predefined type.
struct VerifyResult {
  // The verifier's answer; 0 when valid or when verified is false.
  std::int32_t errorId = 0;
  // 1 when verified; otherwise what the report of the failed conversion returned (1, or 2 for
  // the key "testIDNummer").
  std::int32_t checkResult = 1;
  // False when the value never reached the verifier because its conversion failed and was
  // already reported.
  bool verified = true;
};

}  // namespace kalvorrules_54_0
