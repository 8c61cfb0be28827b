#include "kalvorrules/core/MultiFieldIterator.h"

#include <algorithm>

#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/RuntimeDataContext.h"

namespace kalvorrules_54_0 {

MultiFieldIterator::MultiFieldIterator(const FieldReference& outer,
                                       const std::vector<FieldReference>& references,
                                       const IterationState& state)
    : outerSpec_(outer.toIterationSpec(state)), outer_(*outerSpec_) {
  references_.reserve(references.size());
  for (const FieldReference& reference : references) references_.emplace_back(reference, state);
  cursors_.reserve(references_.size());
  outer_.next(tuple_);
  startGroup(tuple_);
}

void MultiFieldIterator::startGroup(const IterationState& tuple) {
  const std::vector<int>& indices = tuple.getIndices();
  for (ResolvedFieldReference& reference : references_) {
    const std::size_t levels =
        std::min(indices.size(), static_cast<std::size_t>(reference.levelCount()));
    for (std::size_t i = 0; i < levels; ++i) reference.fixLevel(static_cast<int>(i), indices[i]);
  }
  cursors_.clear();
  for (const ResolvedFieldReference& reference : references_) cursors_.emplace_back(reference);
  position_ = 0;
}

bool MultiFieldIterator::nextGroup() {
  if (outer_.hasNext()) {
    outer_.next(tuple_);
    startGroup(tuple_);
    return true;
  }
  more_ = false;
  return false;
}

RtInternalIdentifier MultiFieldIterator::nextIdentifier() {
  while (more_) {
    if (position_ == cursors_.size()) {
      nextGroup();
    } else if (cursors_[position_].hasNext()) {
      return cursors_[position_].nextIdentifier();
    } else {
      ++position_;
    }
  }
  return RtInternalIdentifier(std::string(), std::vector<int>(), -2);
}

void MultiFieldIterator::restrictToData(const RuntimeDataContext& context) {
  const int levels = outerSpec_->levelCount();
  for (int level = 0; level < levels; ++level) {
    outerSpec_->capUpperBound(level, context.getLevelCount(level));
  }
  outerSpec_->attachOccurrenceTableIfLarge(context.getOccurrenceTable());
  for (ResolvedFieldReference& reference : references_) {
    reference.capLevelsToData(context, levels);
    reference.attachOccurrenceTable(context);
  }
  outer_ = IterationStateIterator(*outerSpec_);
  more_ = true;
  outer_.next(tuple_);
  startGroup(tuple_);
}

}  // namespace kalvorrules_54_0
