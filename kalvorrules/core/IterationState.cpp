/*
 * Plain value handling for one iteration step, where the parent is only ever copied as a pointer.
 */
#include "kalvorrules/core/IterationState.h"

#include <stdexcept>
#include <utility>

namespace kalvorrules_54_0 {

IterationState::IterationState(std::vector<int> indices, std::string key)
    : indices_(std::move(indices)), key_(std::move(key)) {}

IterationState::IterationState(std::vector<int> indices, std::string key,
                               const IterationState* parent)
    : indices_(std::move(indices)), key_(std::move(key)), parent_(parent) {}

// back() on an empty vector is undefined, hence the explicit check.
int IterationState::getLastIndex() const {
  if (indices_.empty()) throw std::out_of_range("IterationState ohne Indizes");
  return indices_.back();
}

// Addresses stay put: a state whose parent is one of the two sees the other's contents afterwards.
void IterationState::swap(IterationState& other) noexcept {
  indices_.swap(other.indices_);
  key_.swap(other.key_);
  std::swap(parent_, other.parent_);
}

// Omitting the parent clears an earlier one.
void IterationState::assign(const std::vector<int>& indices, const std::string& key,
                            const IterationState* parent) {
  indices_.assign(indices.begin(), indices.end());
  key_.assign(key);
  parent_ = parent;
}

}  // namespace kalvorrules_54_0
