#pragma once

namespace kalvorrules_54_0 {

// Parameters of a tick-box field (Feldtyp 4): its one allowed non-empty value.
struct FormatJaDef {
  const char* trueValue;
};

}  // namespace kalvorrules_54_0
