/*
 * Fills and takes apart the runtime's occurrence key, whose indices are kept split: the first in a
 * field of its own, the rest in a vector. The value constructors leave the name's hash unknown, so
 * hash() works it out from the name at each call; the longer assign stores one given by the
 * caller. appendAllIndices joins the split again.
 */
#include "kalvorrules/base/RtInternalIdentifier.h"

#include <stdexcept>

namespace kalvorrules_54_0 {

RtInternalIdentifier::RtInternalIdentifier(std::string name, std::vector<int> indices,
                                           int firstIndex)
    : firstIndex_(firstIndex), indices_(std::move(indices)), name_(std::move(name)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string name, std::vector<int> indices,
                                           int firstIndex, std::string text,
                                           const SemanticIndexSpec& semanticIndex)
    : firstIndex_(firstIndex),
      indices_(std::move(indices)),
      name_(std::move(name)),
      semanticIndex_(semanticIndex),
      text_(std::move(text)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string name, const std::vector<int>& allIndices,
                                           std::string text, const SemanticIndexSpec& semanticIndex)
    : name_(std::move(name)), semanticIndex_(semanticIndex), text_(std::move(text)) {
  if (allIndices.empty()) {
    // Reads the member, as the parameter name has already been moved from.
    throw std::invalid_argument("RtInternalIdentifier <" + name_ + "> ohne Indizes");
  }
  firstIndex_ = allIndices.front();
  // {3, 1, 2} gives first index 3 and indices {1, 2}; a single entry leaves indices_ empty.
  indices_.assign(allIndices.begin() + 1, allIndices.end());
}

// The index range must not point into this identifier's own indices_, which vector::assign
// forbids.
void RtInternalIdentifier::assign(std::string_view name, const int* indicesBegin,
                                  const int* indicesEnd, int firstIndex, const std::string& text,
                                  const SemanticIndexSpec& semanticIndex) {
  name_.assign(name);
  // A stored hash belongs to the old name; kept as known, it would make hash() disagree with
  // equality.
  nameHashKnown_ = false;
  indices_.assign(indicesBegin, indicesEnd);
  firstIndex_ = firstIndex;
  text_.assign(text);
  // Skips the copy when both are empty; an empty spec must still replace a filled one, or the old
  // key would stay.
  if (!(semanticIndex.isEmpty() && semanticIndex_.isEmpty())) semanticIndex_ = semanticIndex;
}

void RtInternalIdentifier::assign(std::string_view name, std::uint64_t nameHash,
                                  const int* indicesBegin, const int* indicesEnd, int firstIndex,
                                  const std::string& text, const SemanticIndexSpec& semanticIndex) {
  // Must run first, since it marks the hash as unknown. The given hash is stored unchecked.
  assign(name, indicesBegin, indicesEnd, firstIndex, text, semanticIndex);
  nameHash_ = nameHash;
  nameHashKnown_ = true;
}

std::unique_ptr<RtInternalIdentifier> RtInternalIdentifier::clone() const {
  return std::make_unique<RtInternalIdentifier>(*this);
}

std::vector<int> RtInternalIdentifier::getAllIndices() const {
  std::vector<int> all;
  appendAllIndices(*this, all);
  return all;
}

void appendAllIndices(const RtInternalIdentifier& identifier, std::vector<int>& out) {
  out.reserve(out.size() + identifier.getIndices().size() + 1);
  out.push_back(identifier.getFirstIndex());
  out.insert(out.end(), identifier.getIndices().begin(), identifier.getIndices().end());
}

// The first index does not count here: an identifier that has nothing else throws.
int RtInternalIdentifier::getLastIndex() const {
  if (indices_.empty()) {
    throw std::out_of_range("RtInternalIdentifier <" + name_ + "> hat keinen letzten Index");
  }
  return indices_.back();
}

bool RtInternalIdentifier::isAbsolute() const { return !name_.empty() && name_[0] == '/'; }

}  // namespace kalvorrules_54_0
