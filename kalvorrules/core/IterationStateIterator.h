#pragma once

#include <string>
#include <vector>

#include "kalvorrules/core/IterationState.h"

namespace kalvorrules_54_0 {

class IterationSpec;

// Walks the tuples of an IterationSpec in lexicographic order, the first level slowest. A level
// that is entered starts at its lower bound unchecked; a level that is incremented skips values
// whose prefix the occurrence table lacks; a filter sees every complete tuple. Stepping reuses
// the iterator's vectors, so it allocates nothing once warmed up. Not restartable.
class IterationStateIterator final {
 public:
  // Positioned on the first tuple; the IterationSpec must outlive the iterator. Throws what the data
  // context throws while loading key candidates.
  explicit IterationStateIterator(const IterationSpec& spec);

  // Positioned on the first tuple of the IterationSpec as a new iterator would be, reusing this
  // iterator's buffers. Throws what the constructor throws.
  void restart(const IterationSpec& spec);

  bool hasNext() const { return hasNext_; }
  // The current state (no parent), then advances; std::runtime_error "NoSuchElement" past the
  // end, "Current value not in iteration interval?!?" when a key vanished from the candidates.
  IterationState next();
  // As next, writing into state so that its buffers are reused.
  void next(IterationState& state);
  // The IterationSpec's bound level.
  int getBoundLevel() const;
  // Points the iterator at an equal copy of its IterationSpec (for owners that copy the IterationSpec).
  void repoint(const IterationSpec& spec) { spec_ = &spec; }

 private:
  bool advance(int level, bool fresh);
  // advance(0, fresh) for an IterationSpec without filter, key level or occurrence table: the
  // tuples are then plain counting from the lower to the upper bounds.
  bool count(bool fresh);
  bool stepCountingLevel(int level, bool fresh);
  bool stepKeyLevel(int level, bool fresh);
  bool acceptsPrefix(int level);
  void loadKeyCandidates();

  const IterationSpec* spec_;
  bool counting_ = false;
  bool hasNext_ = false;
  std::vector<std::string> candidates_;
  std::vector<int> current_;
  std::string currentKey_;
  // Reused buffers for occurrence lookups and the filter's state.
  std::vector<int> prefix_;
  IterationState filterState_;
};

}  // namespace kalvorrules_54_0
