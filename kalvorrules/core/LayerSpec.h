#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace kalvorrules_54_0 {

// One index layer of a field reference: a single index (start == end) or a range.
struct LayerSpec {
  std::int32_t start;
  std::int32_t end;

  bool operator==(const LayerSpec&) const = default;
  bool operator<(const LayerSpec& other) const {
    return start != other.start ? start < other.start : end < other.end;
  }
};

// The layers (starts[i], ends[i]); throws std::invalid_argument when the lengths differ.
std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int>& starts,
                                                   const std::vector<int>& ends);

// The starts and the ends of the layers, in order.
std::pair<std::vector<int>, std::vector<int>> splitLayerSpecs(const std::vector<LayerSpec>& layers);

}  // namespace kalvorrules_54_0
