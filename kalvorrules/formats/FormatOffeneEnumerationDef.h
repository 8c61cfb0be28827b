#pragma once

#include <cstdint>

namespace kalvorrules_54_0 {

// Parameters of an open list of proposed values (Feldtyp 8).
struct FormatOffeneEnumerationDef {
  std::int32_t maxLength;     // characters, tested when above 0
  const char* const* values;  // the select list; may be null, else ends with a null pointer
};

}  // namespace kalvorrules_54_0
