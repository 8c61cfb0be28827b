/*
 * Collects the parts of a reference in plain members and copies them into a new one on build, so
 * one builder can produce several variants. Later calls overwrite earlier ones, except that added
 * layers accumulate. assignFrom replaces most members, so it belongs before the setters that are
 * meant to adjust the loaded reference.
 */
#include "kalvorrules/core/FieldReferenceBuilder.h"

#include <memory>
#include <utility>

namespace kalvorrules_54_0 {

FieldReferenceBuilder& FieldReferenceBuilder::setName(std::string name) {
  name_ = std::move(name);
  return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setKind(int relative) {
  relative_ = relative;
  return *this;
}

// A single index is stored as a range with equal ends, which does not count as multi.
FieldReferenceBuilder& FieldReferenceBuilder::setFirstLayer(int index) {
  return setFirstLayerRange(index, index);
}

FieldReferenceBuilder& FieldReferenceBuilder::setFirstLayerRange(int first, int last) {
  firstLayer_ = {first, last};
  return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::addLayer(int index) {
  return addLayerRange(index, index);
}

FieldReferenceBuilder& FieldReferenceBuilder::addLayerRange(int first, int last) {
  layers_.push_back({first, last});
  return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setFilter(FilterPredicate* filter) {
  filter_ = filter;
  return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setUseParentState(bool useParentState) {
  useParentState_ = useParentState;
  return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setText(std::string text) {
  text_ = std::move(text);
  return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setSemanticIndex(std::string key) {
  semanticIndex_ = SemanticIndexTemplate::fromKeyText(std::move(key));
  return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setSemanticIndex(const FieldReference& keyReference) {
  semanticIndex_ = SemanticIndexTemplate::fromReference(keyReference);
  return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setSemanticIndex(
    const SemanticIndexTemplate& semanticIndex) {
  semanticIndex_ = semanticIndex;
  return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::assignFrom(const FieldReference& reference) {
  name_ = reference.getName();
  firstLayer_ = reference.getFirstLayer();
  layers_ = reference.getLayers();
  // The builder's flag is 1 or 0 while the reference's kinds are 1 and 2, so the kind is
  // translated, not copied; build translates it back.
  relative_ = reference.isRelative() ? 1 : 0;
  text_ = reference.getText();
  useParentState_ = reference.getUseParentState();
  return *this;
}

// With index 4, layers (-1, -1) and (1, 3) become (4, 4) and (1, 3). Fixed layers, ranges and the
// other codes stay.
FieldReferenceBuilder& FieldReferenceBuilder::resolveStateLayers(int index) {
  constexpr int kFromState = -1;
  if (firstLayer_.start == kFromState) firstLayer_ = {index, index};
  for (LayerSpec& layer : layers_) {
    if (layer.start == kFromState) layer = {index, index};
  }
  return *this;
}

FieldReference FieldReferenceBuilder::build() const {
  // A template is created even when no key was set, so getSemanticIndex on a built reference is
  // not null, unlike on one from fromIdentifier.
  return FieldReference(name_, firstLayer_, layers_,
                        std::make_unique<SemanticIndexTemplate>(semanticIndex_), text_, filter_,
                        relative_ == 1 ? FieldReference::kRelative : FieldReference::kAbsolute,
                        useParentState_);
}

}  // namespace kalvorrules_54_0
