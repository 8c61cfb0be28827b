#pragma once

#include <string>
#include <vector>

#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/LayerSpec.h"
#include "kalvorrules/core/SemanticIndexTemplate.h"

namespace kalvorrules_54_0 {

class FilterPredicate;

// Builds field references fluently, as the generated rules do: name, kind, first layer -2, one
// layer per level, optionally filter, text, key; then build. Every setter returns the builder.
class FieldReferenceBuilder final {
 public:
  // Empty name, first layer (0, 0), no layers, template of kind 0, absolute, no filter.
  FieldReferenceBuilder() = default;

  FieldReferenceBuilder& setName(std::string name);
  // 1 relative, 0 absolute.
  FieldReferenceBuilder& setKind(int relative);
  FieldReferenceBuilder& setFirstLayer(int index);
  FieldReferenceBuilder& setFirstLayerRange(int first, int last);
  FieldReferenceBuilder& addLayer(int index);
  FieldReferenceBuilder& addLayerRange(int first, int last);
  // Borrowed; must outlive the references built.
  FieldReferenceBuilder& setFilter(FilterPredicate* filter);
  FieldReferenceBuilder& setUseParentState(bool useParentState);
  FieldReferenceBuilder& setText(std::string text);
  // A fixed key (kind 2).
  FieldReferenceBuilder& setSemanticIndex(std::string key);
  // The value of the referenced field (kind 1).
  FieldReferenceBuilder& setSemanticIndex(const FieldReference& keyReference);
  FieldReferenceBuilder& setSemanticIndex(const SemanticIndexTemplate& semanticIndex);
  // Loads name, layers, kind, text and parent flag; filter and template stay.
  FieldReferenceBuilder& assignFrom(const FieldReference& reference);
  // Every layer taken from the state (start -1), the first layer included, becomes (index, index).
  FieldReferenceBuilder& resolveStateLayers(int index);

  // A new reference; the builder stays usable.
  FieldReference build() const;

 private:
  std::string name_;
  LayerSpec firstLayer_{0, 0};
  std::vector<LayerSpec> layers_;
  SemanticIndexTemplate semanticIndex_;
  int relative_ = 0;
  std::string text_;
  FilterPredicate* filter_ = nullptr;
  bool useParentState_ = false;
};

}  // namespace kalvorrules_54_0
