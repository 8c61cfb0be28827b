#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kalvorrules/base/IdentifierHash.h"
#include "kalvorrules/base/SemanticIndexSpec.h"

namespace kalvorrules_54_0 {

class IterationSpec;
class IterationState;

// The runtime's identifier of an occurrence: the key of its value maps and identifier sets. Beside
// name and indices it carries a semantic index and the enumeration category (text) through which
// the value is read; text takes no part in equality, order or hash.
class RtInternalIdentifier {
 public:
  RtInternalIdentifier(std::string name, std::vector<int> indices, int firstIndex);
  RtInternalIdentifier(std::string name, std::vector<int> indices, int firstIndex, std::string text,
                       const SemanticIndexSpec& semanticIndex);
  // The first entry of allIndices becomes the first index, the others the indices; throws
  // std::invalid_argument when allIndices is empty.
  RtInternalIdentifier(std::string name, const std::vector<int>& allIndices, std::string text,
                       const SemanticIndexSpec& semanticIndex);
  RtInternalIdentifier(const RtInternalIdentifier&) = default;
  RtInternalIdentifier(RtInternalIdentifier&&) = default;
  RtInternalIdentifier& operator=(const RtInternalIdentifier&) = default;
  RtInternalIdentifier& operator=(RtInternalIdentifier&&) = default;
  virtual ~RtInternalIdentifier() = default;

  const std::string& getName() const { return name_; }
  const std::vector<int>& getIndices() const { return indices_; }
  int getFirstIndex() const { return firstIndex_; }
  const SemanticIndexSpec& getSemanticIndex() const { return semanticIndex_; }
  const std::string& getText() const { return text_; }
  void setFirstIndex(int firstIndex) { firstIndex_ = firstIndex; }
  // Throws std::out_of_range beyond the indices.
  void setIndex(std::size_t position, int index) { indices_.at(position) = index; }
  // Overwrites every part, reusing this identifier's buffers: walks that build one identifier
  // per step then allocate nothing.
  void assign(std::string_view name, const int* indicesBegin, const int* indicesEnd, int firstIndex,
              const std::string& text, const SemanticIndexSpec& semanticIndex);
  // The same with hashBytes(name) already known, so that hash() need not read the name.
  void assign(std::string_view name, std::uint64_t nameHash, const int* indicesBegin,
              const int* indicesEnd, int firstIndex, const std::string& text,
              const SemanticIndexSpec& semanticIndex);

  // A heap copy owned by the caller.
  std::unique_ptr<RtInternalIdentifier> clone() const;
  // The first index followed by the indices: one entry per level, root first.
  std::vector<int> getAllIndices() const;
  // The last of the indices; throws std::out_of_range when there is none.
  int getLastIndex() const;
  // The name starts with "/".
  bool isAbsolute() const;
  // The iteration over this one occurrence under a state, as FieldReference::toIterationSpec
  // builds it from single layers, without filter; the state is borrowed, not owned.
  std::unique_ptr<IterationSpec> toIterationSpec(const IterationState& state) const;

  // Inline, as every lookup and every sorted insertion compares several; most identifiers carry
  // no semantic index, and two empty ones are equal.
  bool operator==(const RtInternalIdentifier& other) const {
    return name_ == other.name_ && firstIndex_ == other.firstIndex_ && indices_ == other.indices_ &&
           ((semanticIndex_.isEmpty() && other.semanticIndex_.isEmpty()) ||
            semanticIndex_ == other.semanticIndex_);
  }
  bool operator!=(const RtInternalIdentifier& other) const { return !(*this == other); }
  // By name length, number of indices, first index, indices, name bytes, semantic index.
  bool operator<(const RtInternalIdentifier& other) const {
    if (int c = compareParts(name_, indices_.data(), indices_.size(), firstIndex_, other.name_,
                             other.indices_.data(), other.indices_.size(), other.firstIndex_);
        c != 0) {
      return c < 0;
    }
    if (semanticIndex_.isEmpty() && other.semanticIndex_.isEmpty()) return false;
    return semanticIndex_ < other.semanticIndex_;
  }
  // The order of operator< over the parts but the semantic index: negative, zero or positive as
  // a comes before, equals or follows b. Tables that keep identifiers in a form of their own
  // order them alike.
  static int compareParts(std::string_view aName, const int* aIndices, std::size_t aCount,
                          int aFirst, std::string_view bName, const int* bIndices,
                          std::size_t bCount, int bFirst) {
    if (aName.size() != bName.size()) return aName.size() < bName.size() ? -1 : 1;
    if (aCount != bCount) return aCount < bCount ? -1 : 1;
    if (aFirst != bFirst) return aFirst < bFirst ? -1 : 1;
    for (std::size_t i = 0; i < aCount; ++i) {
      if (aIndices[i] != bIndices[i]) return aIndices[i] < bIndices[i] ? -1 : 1;
    }
    return aName.compare(bName);
  }
  std::uint64_t hash() const {
    return hashOf(nameHashKnown_ ? nameHash_ : hashBytes(name_), indices_.data(), indices_.size(),
                  firstIndex_, semanticIndex_);
  }
  // What hash() answers for an identifier of these parts, nameHash being hashBytes of its name:
  // tables that keep identifiers in a form of their own hash them alike.
  static std::uint64_t hashOf(std::uint64_t nameHash, const int* indices, std::size_t indexCount,
                              int firstIndex, const SemanticIndexSpec& semanticIndex) {
    // Most identifiers carry no key: their key's share is a constant.
    return hashOf(nameHash, indices, indexCount, firstIndex,
                  semanticIndex.isEmpty() ? kNoKeyHash : hashUint64(semanticIndex.hash()));
  }
  // The same with the key's share given: kNoKeyHash for none.
  static constexpr std::uint64_t kNoKeyHash = hashUint64(0);
  static std::uint64_t hashOf(std::uint64_t nameHash, const int* indices, std::size_t indexCount,
                              int firstIndex, std::uint64_t keyHash) {
    std::uint64_t indexSeed = 0;
    for (std::size_t i = 0; i < indexCount; ++i) {
      indexSeed = hashCombine(indexSeed, hashInt(indices[i]));
    }
    std::uint64_t seed = 0;
    seed = hashCombine(seed, nameHash);
    seed = hashCombine(seed, indexSeed);
    seed = hashCombine(seed, hashInt(firstIndex));
    seed = hashCombine(seed, keyHash);
    return seed;
  }

 private:
  std::int32_t firstIndex_;
  std::vector<int> indices_;
  std::string name_;
  // hashBytes(name_) when nameHashKnown_; set only together with the name.
  std::uint64_t nameHash_ = 0;
  bool nameHashKnown_ = false;
  SemanticIndexSpec semanticIndex_;
  std::string text_;
};

// An occurrence without semantic index that borrows its parts: what a lookup of a fixed
// reference asks, so that it need not copy name and indices into an identifier first. Equal to,
// ordered and hashed as the identifier of these parts.
struct OccurrenceView {
  std::string_view name;
  std::uint64_t nameHash;  // hashBytes(name)
  const int* indices;
  std::size_t indexCount;
  int firstIndex;

  std::uint64_t hash() const {
    return RtInternalIdentifier::hashOf(nameHash, indices, indexCount, firstIndex,
                                        RtInternalIdentifier::kNoKeyHash);
  }
};

// Appends the identifier's first index and indices to the vector.
void appendAllIndices(const RtInternalIdentifier& identifier, std::vector<int>& out);

}  // namespace kalvorrules_54_0

template <>
struct std::hash<kalvorrules_54_0::RtInternalIdentifier> {
  std::size_t operator()(const kalvorrules_54_0::RtInternalIdentifier& id) const {
    return static_cast<std::size_t>(id.hash());
  }
};
