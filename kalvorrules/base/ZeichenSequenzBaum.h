#pragma once

#include <cstdint>
#include <map>

namespace kalvorrules_54_0 {

// A prefix tree of allowed sequences of code points: each node maps a code point to its child
// (ascending) and marks whether an allowed sequence may end there.
struct ZeichenSequenzBaum {
  std::map<std::int32_t, ZeichenSequenzBaum> kinder;
  bool sequenzEnde = false;
};

}  // namespace kalvorrules_54_0
