#pragma once

#include <cstdint>

namespace kalvorrules_54_0 {

// One zlib-compressed CSV table of a dataset. An array ends with the record whose data is null.
struct TabellenDef {
  const char* name;
  std::int32_t uncompressedSize;
  std::int32_t compressedSize;
  const unsigned char* data;  // as zlib's compress writes it
};

}  // namespace kalvorrules_54_0
