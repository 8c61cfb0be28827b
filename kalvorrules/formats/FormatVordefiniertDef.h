#pragma once

#include <cstdint>

namespace kalvorrules_54_0 {

// Parameters of a field of a predefined type (Feldtyp 6).
struct FormatVordefiniertDef {
  std::int32_t minLength;  // -1: none
  std::int32_t maxLength;
  const char* typeName;  // one of the predefined type names
};

}  // namespace kalvorrules_54_0
