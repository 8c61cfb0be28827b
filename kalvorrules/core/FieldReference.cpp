/*
 * Holds a reference's parts in one immutable block that copies share, so copying is cheap and a
 * change means building a new reference. References come from the constructor, from placeholder
 * text by way of the builder, or from a concrete identifier. At run time toIterationSpec and
 * semanticIndexSpecFor combine the block with a state to give the walk and its key. Default-made,
 * moved-from and view references point at their data without owning it.
 */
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

// Turns one layer piece into a start and end: "3" gives (3, 3) and "2-5" gives (2, 5).
LayerSpec layerFromText(const std::string& text) {
  if (text == "e") return {kFromState, kFromState};
  // The codes must be matched before the split, since their minus sign is also the range
  // separator.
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
  // Checked here because the parent is dereferenced below.
  if (!state.getParent()) {
    throw std::invalid_argument("given iteration state has no parent state to resolve against");
  }
  return *state.getParent();
}

std::shared_ptr<const FieldReference::Data> FieldReference::empty() {
  static const Data data;
  // An empty owner combined with a real pointer gives a non-null pointer without a counter; the
  // static data lives until the program ends.
  return std::shared_ptr<const Data>(std::shared_ptr<const Data>(), &data);
}

FieldReference::FieldReference() : data_(empty()) {}

FieldReference::FieldReference(std::string name, LayerSpec firstLayer,
                               std::vector<LayerSpec> layers,
                               std::unique_ptr<SemanticIndexTemplate> semanticIndex,
                               std::string text, FilterPredicate* filter, int kind,
                               bool useParentState) {
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  // Hashes the stored name, because the parameter has already been moved from.
  data->nameHash = hashBytes(data->name);
  data->firstLayer = firstLayer;
  data->layers = std::move(layers);
  data->semanticIndex = std::move(semanticIndex);
  data->text = std::move(text);
  data->filter = filter;
  data->kind = kind;
  data->useParentState = useParentState;
  // With first layer (-2, -2) and layers (1, 1), (1, 4) the last one makes the reference multi.
  data->multi = isRange(data->firstLayer);
  for (const LayerSpec& layer : data->layers) data->multi = data->multi || isRange(layer);
  data_ = std::move(data);
}

FieldReference::FieldReference(const FieldReference& other) = default;

// The source gets the empty data instead of null, so its getters still work after the move.
FieldReference::FieldReference(FieldReference&& other) noexcept
    : data_(std::exchange(other.data_, empty())) {}

FieldReference& FieldReference::operator=(const FieldReference& other) = default;

FieldReference& FieldReference::operator=(FieldReference&& other) noexcept {
  if (this != &other) data_ = std::exchange(other.data_, empty());
  return *this;
}

FieldReference::~FieldReference() = default;

FieldReference FieldReference::view() const {
  return FieldReference(std::shared_ptr<const Data>(std::shared_ptr<const Data>(), data_.get()));
}

FieldReference FieldReference::fromText(const std::string& text) {
  std::string rest = text;
  FieldReferenceBuilder builder;
  // The key is cut off first, as it may itself be a reference containing "@" or "->". For
  // "a@1@2-3->t#k" the key is "k", the text "t", the name "a", the first layer (1, 1) and the
  // single further layer (2, 3).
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
  // Piece 0 is the name and piece 1 the root layer; without an "@" the first layer stays (0, 0).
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
  // Each index becomes a range of length one, so the result is never multi.
  for (int index : identifier.getIndices()) layers.push_back({index, index});
  const int first = identifier.getFirstIndex();
  return FieldReference(identifier.getName(), {first, first}, std::move(layers), nullptr,
                        identifier.getText(), nullptr,
                        identifier.isAbsolute() ? kAbsolute : kRelative, false);
}

std::unique_ptr<IterationSpec> FieldReference::toIterationSpec(const IterationState& state) const {
  const Data& d = *data_;
  // An empty state is used as it is, even with the parent flag; a non-empty state without a parent
  // makes stateFor throw.
  const IterationState& s = d.useParentState && !state.isEmpty() ? stateFor(state, true) : state;
  std::vector<LayerSpec> all;
  all.reserve(d.layers.size() + 1);
  // The root goes first, so that a layer's place in the list matches its position in the state's
  // indices.
  all.push_back(d.firstLayer);
  all.insert(all.end(), d.layers.begin(), d.layers.end());
  return iterationSpecUnderState(std::move(all), d.filter, s);
}

SemanticIndexSpec FieldReference::semanticIndexSpecFor(const IterationState& state) const {
  return data_->semanticIndex ? data_->semanticIndex->toSpec(state) : SemanticIndexSpec();
}

bool FieldReference::operator<(const FieldReference& other) const {
  const Data& a = *data_;
  const Data& b = *other.data_;
  // Copies and views share their data, so this shortcut spares them the whole comparison.
  if (&a == &b) return false;
  if (int c = order(a.name, b.name)) return c < 0;
  if (int c = order(a.firstLayer, b.firstLayer)) return c < 0;
  if (int c = order(a.layers, b.layers)) return c < 0;
  // Without a template on one side, that side sorts first; past this line both have one or neither
  // has, so testing a alone is enough below.
  if (!a.semanticIndex != !b.semanticIndex) return !a.semanticIndex;
  if (a.semanticIndex) {
    if (int c = order(*a.semanticIndex, *b.semanticIndex)) return c < 0;
  }
  if (int c = order(a.text, b.text)) return c < 0;
  if (int c = order(a.kind, b.kind)) return c < 0;
  // The filter takes no part in the order: references that differ in it alone are equivalent.
  return !a.useParentState && b.useParentState;
}

}  // namespace kalvorrules_54_0
