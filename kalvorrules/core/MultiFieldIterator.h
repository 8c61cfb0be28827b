#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kalvorrules/core/FieldReferenceCursor.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/IterationStateIterator.h"
#include "kalvorrules/core/ResolvedFieldReference.h"

namespace kalvorrules_54_0 {

class FieldReference;
class RuntimeDataContext;

// Walks several references group by group: each tuple of the outer reference fixes the leading
// levels of every reference, and the occurrences of the references follow one another within the
// group. Used to count the groups in which a field is present. Movable, not copyable: cursors
// and iterators point into the object's heap parts, which a move keeps in place.
class MultiFieldIterator final {
 public:
  // Resolves outer and references against the state (which must outlive the iterator) and starts
  // the first group; std::runtime_error "NoSuchElement" when the outer walk is empty.
  MultiFieldIterator(const FieldReference& outer, const std::vector<FieldReference>& references,
                     const IterationState& state);
  MultiFieldIterator(const MultiFieldIterator&) = delete;
  MultiFieldIterator& operator=(const MultiFieldIterator&) = delete;
  MultiFieldIterator(MultiFieldIterator&&) noexcept = default;
  MultiFieldIterator& operator=(MultiFieldIterator&&) noexcept = default;

  // Moves to the next outer tuple; false (and the walk ends) when there is none.
  bool nextGroup();
  // The next occurrence of the current or a later group; the empty identifier (empty name, no
  // indices, first index -2) once all groups are walked.
  RtInternalIdentifier nextIdentifier();
  // Caps outer and references to the data's occurrence counts, attaches the occurrence table
  // where large, and restarts at the first group; "NoSuchElement" when none is left.
  void restrictToData(const RuntimeDataContext& context);
  // The outer spec's combinations: before restrictToData the number of groups the rule allows.
  std::int64_t combinationCount() const { return outerSpec_->combinationCount(); }

 private:
  void startGroup(const IterationState& tuple);

  std::unique_ptr<IterationSpec> outerSpec_;
  IterationStateIterator outer_;
  std::vector<ResolvedFieldReference> references_;
  std::vector<FieldReferenceCursor> cursors_;
  std::size_t position_ = 0;
  bool more_ = true;
  IterationState tuple_;
};

}  // namespace kalvorrules_54_0
