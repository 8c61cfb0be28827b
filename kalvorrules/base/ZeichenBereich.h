#pragma once

#include <array>
#include <cstdint>

namespace kalvorrules_54_0 {

// One inclusive range of allowed Unicode code points.
struct ZeichenBereich {
  std::int32_t first;
  std::int32_t last;
};

// The allowed characters, identical in every dataset: ascending and disjoint.
inline constexpr std::array<ZeichenBereich, 16> kErlaubteZeichenbereiche{{
    {0x000A, 0x000A},
    {0x000D, 0x000D},
    {0x0020, 0x007E},
    {0x00A1, 0x00A3},
    {0x00A5, 0x00A5},
    {0x00A7, 0x00A7},
    {0x00AA, 0x00AC},
    {0x00AE, 0x00B3},
    {0x00B5, 0x00B5},
    {0x00B9, 0x00BB},
    {0x00BF, 0x00FF},
    {0x0152, 0x0153},
    {0x0160, 0x0161},
    {0x0178, 0x0178},
    {0x017D, 0x017E},
    {0x20AC, 0x20AC},
}};

}  // namespace kalvorrules_54_0
