#pragma once

#include <string>
#include <vector>

namespace kalvorrules_54_0 {

// One step of a rule's iteration: one index per level (the root index first) and, for a semantic
// level, the key text. The parent is the state a derived iteration started from (not owned).
class IterationState {
 public:
  // The empty state: no indices, no key, no parent.
  IterationState() = default;
  IterationState(std::vector<int> indices, std::string key);
  // parent may be null; it must outlive this state.
  IterationState(std::vector<int> indices, std::string key, const IterationState* parent);
  IterationState(const IterationState&) = default;
  IterationState(IterationState&&) noexcept = default;
  IterationState& operator=(const IterationState&) = default;
  IterationState& operator=(IterationState&&) noexcept = default;
  virtual ~IterationState() = default;

  const std::vector<int>& getIndices() const { return indices_; }
  // The index at the position; throws std::out_of_range beyond the indices.
  int getIndex(std::size_t position) const { return indices_.at(position); }
  // Throws std::out_of_range for a state without indices.
  int getLastIndex() const;
  const std::string& getKey() const { return key_; }
  // Null unless the state was made for a filter or derived from another state.
  const IterationState* getParent() const { return parent_; }
  // No indices and an empty key.
  bool isEmpty() const { return indices_.empty() && key_.empty(); }
  void swap(IterationState& other) noexcept;

  // Overwrites indices, key and parent, reusing this state's buffers (no allocation once they
  // are large enough).
  void assign(const std::vector<int>& indices, const std::string& key,
              const IterationState* parent = nullptr);

 private:
  std::vector<int> indices_;
  std::string key_;
  const IterationState* parent_ = nullptr;
};

}  // namespace kalvorrules_54_0
