/*
 * Converts between the two forms of an index-layer list, parallel start and end vectors and a
 * vector of pairs; the two functions undo each other and keep the order.
 */
#include "kalvorrules/core/LayerSpec.h"

#include <stdexcept>

namespace kalvorrules_54_0 {

std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int>& starts,
                                                   const std::vector<int>& ends) {
  // Checked before the loop, which indexes ends by the size of starts; two empty vectors pass and
  // give no layers.
  if (starts.size() != ends.size()) {
    throw std::invalid_argument(
        "Internal error: the method startEndIndicesToLayerSpecs() must not be called with "
        "indices with different sizes!");
  }
  std::vector<LayerSpec> layers;
  layers.reserve(starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i) layers.push_back({starts[i], ends[i]});
  return layers;
}

std::pair<std::vector<int>, std::vector<int>> splitLayerSpecs(
    const std::vector<LayerSpec>& layers) {
  std::pair<std::vector<int>, std::vector<int>> split;
  split.first.reserve(layers.size());
  split.second.reserve(layers.size());
  for (const LayerSpec& layer : layers) {
    split.first.push_back(layer.start);
    split.second.push_back(layer.end);
  }
  return split;
}

}  // namespace kalvorrules_54_0
