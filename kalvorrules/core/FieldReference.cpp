#include "kalvorrules/core/FieldReference.h"

#include <boost/lexical_cast.hpp>
#include <stdexcept>
#include <utility>

#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/core/FieldReferenceBuilder.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/RuntimeTexts.h"
#include "kalvorrules/core/SemanticIndexTemplate.h"

namespace kalvorrules_54_0 {
namespace {

constexpr int kFromState = -1;

bool isRange(const LayerSpec& layer) { return layer.start != layer.end; }

std::unique_ptr<SemanticIndexTemplate> copyOf(const std::unique_ptr<SemanticIndexTemplate>& t) {
  return t ? std::make_unique<SemanticIndexTemplate>(*t) : nullptr;
}

LayerSpec layerFromText(const std::string& text) {
  if (text == "e") return {kFromState, kFromState};
  for (const std::string& code : LAYER_CODE_TEXTS) {
    if (text == code) {
      const int value = boost::lexical_cast<int>(code);
      return {value, value};
    }
  }
  std::vector<std::string> pieces;
  split(text, '-', pieces);
  return {boost::lexical_cast<int>(pieces.front()), boost::lexical_cast<int>(pieces.back())};
}

// -1 when a is before b, 1 when after, 0 when neither.
template <class T>
int order(const T& a, const T& b) {
  if (a < b) return -1;
  if (b < a) return 1;
  return 0;
}

}  // namespace

const IterationState& stateFor(const IterationState& state, bool useParentState) {
  if (!useParentState) return state;
  if (!state.getParent()) {
    throw std::invalid_argument("given iteration state has no parent state to resolve against");
  }
  return *state.getParent();
}

FieldReference::FieldReference() = default;

FieldReference::FieldReference(std::string name, LayerSpec firstLayer,
                               std::vector<LayerSpec> layers,
                               std::unique_ptr<SemanticIndexTemplate> semanticIndex,
                               std::string text, FilterPredicate* filter, int kind,
                               bool useParentState)
    : name_(std::move(name)),
      firstLayer_(firstLayer),
      layers_(std::move(layers)),
      semanticIndex_(std::move(semanticIndex)),
      text_(std::move(text)),
      filter_(filter),
      kind_(kind),
      useParentState_(useParentState) {
  multi_ = isRange(firstLayer_);
  for (const LayerSpec& layer : layers_) multi_ = multi_ || isRange(layer);
}

FieldReference::FieldReference(const FieldReference& other)
    : name_(other.name_),
      firstLayer_(other.firstLayer_),
      layers_(other.layers_),
      semanticIndex_(copyOf(other.semanticIndex_)),
      text_(other.text_),
      multi_(other.multi_),
      filter_(other.filter_),
      kind_(other.kind_),
      useParentState_(other.useParentState_) {}

FieldReference::FieldReference(FieldReference&& other) noexcept = default;

FieldReference& FieldReference::operator=(const FieldReference& other) {
  if (this != &other) {
    FieldReference copy(other);
    *this = std::move(copy);
  }
  return *this;
}

FieldReference& FieldReference::operator=(FieldReference&& other) noexcept = default;

FieldReference::~FieldReference() = default;

FieldReference FieldReference::fromText(const std::string& text) {
  std::string rest = text;
  FieldReferenceBuilder builder;
  if (const std::size_t hash = rest.find('#'); hash != std::string::npos) {
    builder.setSemanticIndex(SemanticIndexTemplate::fromText(rest.substr(hash + 1)));
    rest.erase(hash);
  }
  if (const std::size_t arrow = rest.find("->"); arrow != std::string::npos) {
    builder.setText(rest.substr(arrow + 2));
    rest.erase(arrow);
  }
  std::vector<std::string> parts;
  split(trim(rest), '@', parts);
  builder.setName(parts[0]);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const LayerSpec layer = layerFromText(parts[i]);
    if (i == 1) {
      builder.setFirstLayerRange(layer.start, layer.end);
    } else {
      builder.addLayerRange(layer.start, layer.end);
    }
  }
  return builder.build();
}

FieldReference FieldReference::fromIdentifier(const RtInternalIdentifier& identifier) {
  std::vector<LayerSpec> layers;
  layers.reserve(identifier.getIndices().size());
  for (int index : identifier.getIndices()) layers.push_back({index, index});
  const int first = identifier.getFirstIndex();
  return FieldReference(identifier.getName(), {first, first}, std::move(layers), nullptr,
                        identifier.getText(), nullptr,
                        identifier.isAbsolute() ? kAbsolute : kRelative, false);
}

std::unique_ptr<IterationSpec> FieldReference::toIterationSpec(const IterationState& state) const {
  const IterationState& s = useParentState_ && !state.isEmpty() ? stateFor(state, true) : state;
  std::vector<LayerSpec> all;
  all.reserve(layers_.size() + 1);
  all.push_back(firstLayer_);
  all.insert(all.end(), layers_.begin(), layers_.end());
  return iterationSpecUnderState(std::move(all), filter_, s);
}

SemanticIndexSpec FieldReference::semanticIndexSpecFor(const IterationState& state) const {
  return semanticIndex_ ? semanticIndex_->toSpec(state) : SemanticIndexSpec();
}

bool FieldReference::operator<(const FieldReference& other) const {
  if (int c = order(name_, other.name_)) return c < 0;
  if (int c = order(firstLayer_, other.firstLayer_)) return c < 0;
  if (int c = order(layers_, other.layers_)) return c < 0;
  if (!semanticIndex_ != !other.semanticIndex_) return !semanticIndex_;
  if (semanticIndex_) {
    if (int c = order(*semanticIndex_, *other.semanticIndex_)) return c < 0;
  }
  if (int c = order(text_, other.text_)) return c < 0;
  if (int c = order(kind_, other.kind_)) return c < 0;
  return !useParentState_ && other.useParentState_;
}

}  // namespace kalvorrules_54_0
