#pragma once

#include <string>
#include <vector>

namespace lm_test {

// `count` distinct names of one hash value of the XML parser: `start` and blocks, each "az" or
// "bT", which leave the parser's hash as it is from any value but a rare few.
inline std::vector<std::string> collidingNames(int count, const std::string& start) {
  int blocks = 0;
  while ((1 << blocks) < count) ++blocks;
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string name = start;
    for (int b = blocks - 1; b >= 0; --b) name += ((i >> b) & 1) != 0 ? "bT" : "az";
    names.push_back(name);
  }
  return names;
}

}  // namespace lm_test
