#include "kalvorrules/core/OccurrenceIdentifiers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/SubVector.h"

namespace kalvorrules_54_0 {
namespace {

constexpr int kFromState = -1;
constexpr int kKeyed = -4;
constexpr int kEveryKey = -6;

}  // namespace

int layerIndex(const LayerSpec& layer, const IterationState& state, int position) {
  if (layer.start == kEveryKey) return kKeyed;
  if (layer.start != kFromState) return layer.start;
  const auto at = static_cast<std::size_t>(position + 1);
  if (at >= state.getIndices().size()) {
    throw std::invalid_argument(
        "given iteration state is insufficient to resolve all iterations in given layer spec");
  }
  return state.getIndices()[at];
}

RtInternalIdentifier identifierOfOccurrence(const std::string& name, const IterationState& state,
                                            const std::string& text,
                                            const SemanticIndexSpec& semanticIndex) {
  const std::vector<int>& all = state.getIndices();
  std::vector<int> indices = subVector(all, 1, static_cast<int>(all.size()));
  auto everyKey = std::find(indices.begin(), indices.end(), kEveryKey);
  const bool replaced = everyKey != indices.end();
  if (replaced) *everyKey = kKeyed;
  const int firstIndex = all.front();
  if (!semanticIndex.isEmpty() || !replaced) {
    return RtInternalIdentifier(name, std::move(indices), firstIndex, text, semanticIndex);
  }
  return RtInternalIdentifier(name, std::move(indices), firstIndex, text,
                              SemanticIndexSpec(state.getKey()));
}

RtInternalIdentifier identifierOfOccurrence(const std::string& name, const IterationState& state) {
  return identifierOfOccurrence(name, state, std::string(), SemanticIndexSpec());
}

RtInternalIdentifier identifierOfReference(const FieldReference& reference,
                                           const IterationState& state) {
  const IterationState& s = stateFor(state, reference.getUseParentState());
  const std::vector<LayerSpec>& layers = reference.getLayers();
  std::vector<int> indices;
  indices.reserve(layers.size());
  bool keyed = false;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].start != layers[i].end) {
      throw std::invalid_argument(
          "Internal error: the method must not be called for repeatable templates!");
    }
    indices.push_back(layerIndex(layers[i], s, static_cast<int>(i)));
    keyed = keyed || indices.back() == kKeyed;
  }
  const int firstIndex = layerIndex(reference.getFirstLayer(), s, -1);
  SemanticIndexSpec semanticIndex = reference.semanticIndexSpecFor(s);
  if (keyed && semanticIndex.isEmpty()) semanticIndex = SemanticIndexSpec(s.getKey());
  return RtInternalIdentifier(reference.getName(), std::move(indices), firstIndex,
                              reference.getText(), semanticIndex);
}

}  // namespace kalvorrules_54_0
