#include "kalvorrules/core/ResolvedFieldReference.h"

#include <utility>

#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/IterationStateIterator.h"
#include "kalvorrules/core/OccurrenceIdentifiers.h"
#include "kalvorrules/core/RuntimeDataContext.h"

namespace kalvorrules_54_0 {
namespace {

const IterationState& emptyState() {
  static const IterationState empty;
  return empty;
}

}  // namespace

ResolvedFieldReference::ResolvedFieldReference(const FieldReference& reference,
                                               const IterationState& state)
    : name_(reference.getName()),
      spec_(reference.toIterationSpec(state)),
      relative_(reference.isRelative()),
      semanticIndex_(reference.getSemanticIndex() ? *reference.getSemanticIndex()
                                                  : SemanticIndexTemplate()),
      text_(reference.getText()),
      state_(state),
      useParentState_(reference.getUseParentState()) {}

ResolvedFieldReference::ResolvedFieldReference(const FieldReference& reference)
    : ResolvedFieldReference(reference, emptyState()) {}

ResolvedFieldReference::ResolvedFieldReference(const RtInternalIdentifier& identifier,
                                               const IterationState& state)
    : ResolvedFieldReference(FieldReference::fromIdentifier(identifier), state) {
  semanticIndex_ = SemanticIndexTemplate::fromSpec(identifier.getSemanticIndex());
}

ResolvedFieldReference::ResolvedFieldReference(const ResolvedFieldReference& other)
    : name_(other.name_),
      spec_(std::make_unique<IterationSpec>(*other.spec_)),
      relative_(other.relative_),
      semanticIndex_(other.semanticIndex_),
      text_(other.text_),
      state_(other.state_),
      useParentState_(other.useParentState_) {}

ResolvedFieldReference::ResolvedFieldReference(ResolvedFieldReference&& other) noexcept
    : relative_(false), useParentState_(false) {
  swap(other);
}

ResolvedFieldReference& ResolvedFieldReference::operator=(const ResolvedFieldReference& other) {
  if (this != &other) {
    ResolvedFieldReference copy(other);
    swap(copy);
  }
  return *this;
}

ResolvedFieldReference& ResolvedFieldReference::operator=(ResolvedFieldReference&& other) noexcept {
  swap(other);
  return *this;
}

ResolvedFieldReference::~ResolvedFieldReference() = default;

void ResolvedFieldReference::swap(ResolvedFieldReference& other) noexcept {
  name_.swap(other.name_);
  spec_.swap(other.spec_);
  std::swap(relative_, other.relative_);
  std::swap(semanticIndex_, other.semanticIndex_);
  text_.swap(other.text_);
  state_.swap(other.state_);
  std::swap(useParentState_, other.useParentState_);
}

RtInternalIdentifier ResolvedFieldReference::firstIdentifier() const {
  const IterationState& state = stateFor(state_, useParentState_);
  const SemanticIndexSpec semanticIndex = semanticIndex_.toSpec(state);
  IterationStateIterator walk(*spec_);
  return identifierOfOccurrence(name_, walk.next(), text_, semanticIndex);
}

bool ResolvedFieldReference::isRange(int level) const {
  const auto i = static_cast<std::size_t>(level);
  return spec_->getLower().at(i) < spec_->getUpper().at(i);
}

bool ResolvedFieldReference::capLevelsToData(const RuntimeDataContext& context, int firstLevel) {
  const int n = spec_->levelCount();
  bool changed = false;
  if (n == 0) return false;
  if (relative_) changed = spec_->capUpperBound(n - 1, context.getMaxRow());
  const int end = relative_ ? n - 1 : n;
  for (int level = firstLevel; level < end; ++level) {
    changed = spec_->capUpperBound(level, context.getLevelCount(level)) || changed;
  }
  return changed;
}

bool ResolvedFieldReference::capRootToData(const RuntimeDataContext& context) {
  if (spec_->levelCount() == 0) return false;
  return spec_->capUpperBound(0, context.getLevelCount(0));
}

void ResolvedFieldReference::attachOccurrenceTable(const RuntimeDataContext& context) {
  spec_->attachOccurrenceTableIfLarge(context.getOccurrenceTable());
}

void ResolvedFieldReference::fixLevel(int level, int index) {
  spec_->setLowerBound(level, index);
  spec_->setUpperBound(level, index);
}

}  // namespace kalvorrules_54_0
