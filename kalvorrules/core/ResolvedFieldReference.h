#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/SemanticIndexTemplate.h"

namespace kalvorrules_54_0 {

class FieldReference;
class RuntimeDataContext;

// A field reference bound to one iteration state, with its own IterationSpec of the occurrences it
// denotes there. The built-ins cap the IterationSpec to the data before they walk it. A copy copies the
// IterationSpec deeply; the IterationSpec's parent state is the state passed at construction, which must outlive
// this object.
class ResolvedFieldReference {
 public:
  // Throws what FieldReference::toIterationSpec throws.
  ResolvedFieldReference(const FieldReference& reference, const IterationState& state);
  // Bound to the empty state.
  explicit ResolvedFieldReference(const FieldReference& reference);
  // Bound to exactly the identifier's occurrence; not resolved against a parent.
  ResolvedFieldReference(const RtInternalIdentifier& identifier, const IterationState& state);
  ResolvedFieldReference(const ResolvedFieldReference& other);
  ResolvedFieldReference(ResolvedFieldReference&& other) noexcept;
  ResolvedFieldReference& operator=(const ResolvedFieldReference& other);
  ResolvedFieldReference& operator=(ResolvedFieldReference&& other) noexcept;
  virtual ~ResolvedFieldReference();
  void swap(ResolvedFieldReference& other) noexcept;

  // The identifier of the first occurrence; std::runtime_error "NoSuchElement" when the IterationSpec
  // holds none.
  RtInternalIdentifier firstIdentifier() const;

  int levelCount() const { return spec_->levelCount(); }
  std::int64_t combinationCount() const { return spec_->combinationCount(); }
  bool isRelative() const { return relative_; }
  // lower < upper at the level.
  bool isRange(int level) const;
  bool isRootRange() const { return isRange(0); }

  // For a relative reference first the last level to the data's maximum row; then levels from
  // firstLevel to the last (the last excluded when relative) to the data's level counts. True
  // when a bound was lowered.
  bool capLevelsToData(const RuntimeDataContext& context, int firstLevel);
  // Caps only the root level to the data's highest root index.
  bool capRootToData(const RuntimeDataContext& context);
  // The data's occurrence table, when the IterationSpec is large.
  void attachOccurrenceTable(const RuntimeDataContext& context);
  // Both bounds of the level set to the index.
  void fixLevel(int level, int index);

  const std::string& getName() const { return name_; }
  IterationSpec& getSpec() { return *spec_; }
  const IterationSpec& getSpec() const { return *spec_; }
  const SemanticIndexTemplate& getSemanticIndex() const { return semanticIndex_; }
  const std::string& getText() const { return text_; }
  const IterationState& getState() const { return state_; }
  bool getUseParentState() const { return useParentState_; }

 private:
  std::string name_;
  std::unique_ptr<IterationSpec> spec_;
  bool relative_ = false;
  SemanticIndexTemplate semanticIndex_;
  std::string text_;
  IterationState state_;
  bool useParentState_ = false;
};

}  // namespace kalvorrules_54_0
