#pragma once

#include <cstdint>

namespace kalvorrules_54_0 {

// One entry of a field's SbKz table: the code and its text for one combination of
// occurrence indexes. The table has no terminator; the field record carries its length.
struct SbKzDef {
  std::int32_t indizes[5];
  const char* sbKz;
  const char* text;
};

}  // namespace kalvorrules_54_0
