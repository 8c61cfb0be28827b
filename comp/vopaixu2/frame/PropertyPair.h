#pragma once

#include <string_view>

namespace vopa::ixu2 {

// One key/value pair of a dataset's constant property data.
struct PropertyPair {
  std::string_view key;
  std::string_view value;
};

}  // namespace vopa::ixu2
