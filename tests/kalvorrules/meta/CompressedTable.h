#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kalvorrules/base/TabellenDef.h"

namespace kalvorrules_54_0::testing {

// A CSV table compressed as the generated code would carry it; owns the bytes def points to.
struct CompressedTable {
  CompressedTable(const char* name, const std::string& csv) : bytes(compressBound(csv.size())) {
    uLongf length = bytes.size();
    compress(bytes.data(), &length, reinterpret_cast<const Bytef*>(csv.data()), csv.size());
    bytes.resize(length);
    def = {name, static_cast<std::int32_t>(csv.size()), static_cast<std::int32_t>(length),
           bytes.data()};
  }
  CompressedTable(const CompressedTable&) = delete;
  CompressedTable& operator=(const CompressedTable&) = delete;

  std::vector<unsigned char> bytes;
  TabellenDef def;
};

inline constexpr TabellenDef kTabellenEnde = {"", 0, 0, nullptr};

}  // namespace kalvorrules_54_0::testing
