#pragma once

#include <vector>

namespace kalvorrules_54_0 {

// result = source[from, min(to, size)) padded with 0 to to - from entries; empty when from is the
// size or equals to. Throws std::invalid_argument when from is negative or beyond the size, or
// to is below from. result is overwritten, its capacity reused.
void subVector(const std::vector<int>& source, int from, int to, std::vector<int>& result);

// The same as a new vector.
std::vector<int> subVector(const std::vector<int>& source, int from, int to);

}  // namespace kalvorrules_54_0
