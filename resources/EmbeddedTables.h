#pragma once

#include <cstdint>

namespace vopa::resources {

// Files embedded zlib-compressed at build time, as parallel tables in the order the build listed
// them: data ends with a null entry, the two size tables have one entry per file. All static and
// never freed; the sizes are those of the bytes actually embedded.
struct EmbeddedTables {
  const unsigned char* const* data;
  const std::uint32_t* compressedSizes;
  const std::uint32_t* inflatedSizes;
};

}  // namespace vopa::resources
