/*
 * Cuts a half-open range out of an int vector and fills the part beyond its end with zeros.
 */
#include "kalvorrules/core/SubVector.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kalvorrules_54_0 {

void subVector(const std::vector<int>& source, int from, int to, std::vector<int>& result) {
  const int size = static_cast<int>(source.size());
  // A negative start would read before the vector; it is refused like the other misfits.
  if (from < 0 || size < from || to < from) {
    throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                std::to_string(to) + ") and the size of input vector i_source (" +
                                std::to_string(size) + ") are incompatible.");
  }
  result.clear();
  // A start at the very end gives nothing, not padding: size 3, from 3, to 6 stays empty.
  if (from == size || from == to) return;
  const int last = std::min(to, size);
  result.assign(source.begin() + from, source.begin() + last);
  // For {7, 8, 9}, from 1, to 5, assign copies {8, 9} and this appends two zeros: {8, 9, 0, 0}.
  result.resize(static_cast<std::size_t>(to - from), 0);
}

std::vector<int> subVector(const std::vector<int>& source, int from, int to) {
  std::vector<int> result;
  subVector(source, from, to, result);
  return result;
}

}  // namespace kalvorrules_54_0
