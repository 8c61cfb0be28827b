#include "kalvorrules/core/OccurrenceIdentifiers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/SemanticIndexTemplate.h"
#include "kalvorrules/core/SubVector.h"

namespace kalvorrules_54_0 {
namespace {

constexpr int kFromState = -1;
constexpr int kKeyed = -4;
constexpr int kEveryKey = -6;

// The indices of a reference with one fixed index per level under s, root first, into all;
// false for a range, filter or key template, when s lacks an index, or when an index is -6 or
// the given code.
bool fixedIndices(const FieldReference& reference, const IterationState& s, int refusedCode,
                  int (&all)[kMaxPlainLevels]) {
  if (reference.isMulti() || reference.getFilter() != nullptr) return false;
  const SemanticIndexTemplate* key = reference.getSemanticIndex();
  if (key != nullptr && key->getKind() != SemanticIndexTemplate::kNone) return false;
  const std::vector<LayerSpec>& layers = reference.getLayers();
  if (layers.size() >= kMaxPlainLevels) return false;
  const std::vector<int>& given = s.getIndices();
  const auto indexOf = [&given, refusedCode](const LayerSpec& layer, std::size_t position,
                                             int& index) {
    if (layer.start != kFromState) {
      index = layer.start;
    } else if (position < given.size()) {
      index = given[position];
    } else {
      return false;
    }
    return index != kEveryKey && index != refusedCode;
  };
  if (!indexOf(reference.getFirstLayer(), 0, all[0])) return false;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (!indexOf(layers[i], i + 1, all[i + 1])) return false;
  }
  return true;
}

// The occurrence fixedIndices finds, into out.
bool fixedOccurrence(const FieldReference& reference, const IterationState& s, int refusedCode,
                     RtInternalIdentifier& out) {
  int all[kMaxPlainLevels];
  if (!fixedIndices(reference, s, refusedCode, all)) return false;
  const std::vector<LayerSpec>& layers = reference.getLayers();
  out.assign(reference.getName(), reference.getNameHash(), all + 1, all + 1 + layers.size(), all[0],
             reference.getText(), SemanticIndexSpec::none());
  return true;
}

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

void identifierOfOccurrence(const std::string& name, const IterationState& state,
                            const std::string& text, const SemanticIndexSpec& semanticIndex,
                            RtInternalIdentifier& out) {
  const std::vector<int>& all = state.getIndices();
  if (all.empty()) {
    std::vector<int> none;
    subVector(all, 1, 0, none);  // refuses the empty state with its message
  }
  const int* begin = all.data() + 1;
  const int* end = all.data() + all.size();
  const int* everyKey = std::find(begin, end, kEveryKey);
  const bool replaced = everyKey != end;
  if (semanticIndex.isEmpty() && replaced) {
    out.assign(name, begin, end, all.front(), text, SemanticIndexSpec(state.getKey()));
  } else {
    out.assign(name, begin, end, all.front(), text, semanticIndex);
  }
  if (replaced) out.setIndex(static_cast<std::size_t>(everyKey - begin), kKeyed);
}

RtInternalIdentifier identifierOfOccurrence(const std::string& name, const IterationState& state,
                                            const std::string& text,
                                            const SemanticIndexSpec& semanticIndex) {
  RtInternalIdentifier identifier(std::string(), std::vector<int>(), 0);
  identifierOfOccurrence(name, state, text, semanticIndex, identifier);
  return identifier;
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

bool identifierOfSingleOccurrence(const FieldReference& reference, const IterationState& state,
                                  RtInternalIdentifier& out) {
  // The state the reference's IterationSpec is built under.
  const IterationState& s =
      reference.getUseParentState() && !state.isEmpty() ? stateFor(state, true) : state;
  return fixedOccurrence(reference, s, kEveryKey, out);
}

bool identifierOfPlainReference(const FieldReference& reference, const IterationState& state,
                                RtInternalIdentifier& out) {
  if (reference.getUseParentState()) return false;
  return fixedOccurrence(reference, state, kKeyed, out);
}

bool viewOfPlainReference(const FieldReference& reference, const IterationState& state,
                          int (&indices)[kMaxPlainLevels], OccurrenceView& out) {
  if (reference.getUseParentState()) return false;
  if (!fixedIndices(reference, state, kKeyed, indices)) return false;
  const std::string& name = reference.getName();
  out = OccurrenceView{name, reference.getNameHash(), indices + 1, reference.getLayers().size(),
                       indices[0]};
  return true;
}

}  // namespace kalvorrules_54_0
