#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/iface/IPrintIdentifier.h"
#include "kalvorrules/base/IIdentifier.h"

namespace vopa::ixu2 {

// Names and index lists that the identifiers of many blocks share instead of each holding a copy;
// only ever appended to, so an entry keeps its address.
struct IdentifierNames {
  std::deque<std::string> names;
  std::deque<std::vector<int>> indices;
};

// The plug-in's identifier of one field occurrence: path, one index per level (1 = first
// occurrence, -5 = an occurrence written as 0) and the root index (-2 = none). The key of every
// value a block stores; the runtime and the print engine read it through their interfaces.
class IXUIdentifier final : public kalvorrules_54_0::IIdentifier,
                            public plugin2::iface::IPrintIdentifier {
 public:
  // Empty name, indices 1, 1, no root index.
  IXUIdentifier();
  // A copy owns its name, whether the original shares one or not.
  IXUIdentifier(const IXUIdentifier& other);
  // The one moved from is left with the default name and indices.
  IXUIdentifier(IXUIdentifier&& other) noexcept
      : name_(other.name_),
        indices_(other.indices_),
        rootIndex_(other.rootIndex_),
        owns_(other.owns_) {
    other.owns_ = false;
    other.release();
  }
  IXUIdentifier& operator=(const IXUIdentifier& other);
  IXUIdentifier& operator=(IXUIdentifier&& other) noexcept {
    if (this != &other) {
      release();
      name_ = other.name_;
      indices_ = other.indices_;
      rootIndex_ = other.rootIndex_;
      owns_ = other.owns_;
      other.owns_ = false;
      other.release();
    }
    return *this;
  }
  ~IXUIdentifier() override {
    if (owns_) delete static_cast<const Owned*>(name_);
  }

  // Throws std::invalid_argument when indices is empty.
  IXUIdentifier(std::string name, std::vector<int> indices, int rootIndex = -2);
  // Indices 1, 1 whatever the depth of the name, no root index; no check.
  explicit IXUIdentifier(std::string name);
  // A copy of any identifier; throws std::invalid_argument when it has no index.
  explicit IXUIdentifier(const kalvorrules_54_0::IIdentifier& other);
  // As above; null gives the default identifier.
  explicit IXUIdentifier(const kalvorrules_54_0::IIdentifier* other);
  // A name and indices held elsewhere, e.g. in IdentifierNames.
  struct SharedName {
    const std::string* name;
    const std::vector<int>* indices;
  };
  // The shared name and indices with the root index of other; they are not copied: they must
  // outlive this identifier and those moved from it (copies own theirs). Throws
  // std::invalid_argument when the indices are empty.
  IXUIdentifier(SharedName shared, int rootIndex);
  // The name and indices this identifier shares with others; none where it owns them.
  std::optional<SharedName> shared() const {
    if (owns_) return std::nullopt;
    return SharedName{name_, indices_};
  }

  const std::string& getName() const override { return *name_; }
  const std::vector<int>& getIndizes() const override { return *indices_; }
  int getRootIndex() const override { return rootIndex_; }
  std::unique_ptr<kalvorrules_54_0::IIdentifier> clone() const override;
  // "DEFAULT" for every identifier; one text for the life of the process.
  const std::string& getIndexLieferung() const override;

  // By name (unsigned bytes, the shorter first on an equal common part), then root index, then
  // indices (lexicographically, a proper prefix first).
  bool operator<(const IXUIdentifier& other) const;
  // The same order between any two identifiers: negative, zero or positive.
  static int compare(const kalvorrules_54_0::IIdentifier& a,
                     const kalvorrules_54_0::IIdentifier& b);
  // The identifier itself; throws std::invalid_argument, as the copy would, when it has no index.
  static const kalvorrules_54_0::IIdentifier& requireIndex(
      const kalvorrules_54_0::IIdentifier& identifier);
  bool operator==(const IXUIdentifier& other) const;
  // The order of operator< over the parts of two identifiers: negative, zero or positive. Each
  // part is compared once, where a tuple's order compares an equal name twice.
  static int compareParts(const std::string& nameA, int rootA, const std::vector<int>& indicesA,
                          const std::string& nameB, int rootB, const std::vector<int>& indicesB) {
    // Identifiers that share a name need not compare it.
    if (&nameA != &nameB) {
      if (const int c = nameA.compare(nameB); c != 0) return c;
    }
    if (rootA != rootB) return rootA < rootB ? -1 : 1;
    return compareIndices(indicesA, indicesB);
  }

  // Indices compared place by place, a shorter list first where one begins the other.
  static int compareIndices(const std::vector<int>& a, const std::vector<int>& b) {
    if (&a == &b) return 0;
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
      if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
  }

 private:
  // The parts of a copy or of an identifier built from them, on the heap: the identifier of
  // each value of a block, whose parts are shared, takes 40 bytes instead of 96.
  struct Owned : std::string {
    Owned(std::string name, std::vector<int> ownIndices)
        : std::string(std::move(name)), indices(std::move(ownIndices)) {}
    std::vector<int> indices;  // empty where indices_ points at the default 1, 1
  };
  IXUIdentifier(std::unique_ptr<Owned> owned, bool sharesDefaultIndices, int rootIndex);
  static const std::string& emptyName() {
    static const std::string kEmpty;
    return kEmpty;
  }
  static const std::vector<int>& defaultIndices() {
    static const std::vector<int> kOneOne{1, 1};
    return kOneOne;
  }
  // Frees the own parts and points at the default name and indices.
  void release() noexcept {
    if (owns_) delete static_cast<const Owned*>(name_);
    owns_ = false;
    name_ = &emptyName();
    indices_ = &defaultIndices();
  }

  const std::string* name_;
  const std::vector<int>* indices_;
  int rootIndex_;
  bool owns_ = false;  // name_ is the Owned of this identifier
};

// The order of IXUIdentifier::operator<, which also finds the entry of any identifier in a map
// keyed by IXUIdentifier without copying it.
struct IdentifierOrder {
  using is_transparent = void;

  bool operator()(const IXUIdentifier& a, const IXUIdentifier& b) const { return a < b; }
  bool operator()(const IXUIdentifier& a, const kalvorrules_54_0::IIdentifier& b) const {
    return less(a.getName(), a.getRootIndex(), a.getIndizes(), b.getName(), b.getRootIndex(),
                b.getIndizes());
  }
  bool operator()(const kalvorrules_54_0::IIdentifier& a, const IXUIdentifier& b) const {
    return less(a.getName(), a.getRootIndex(), a.getIndizes(), b.getName(), b.getRootIndex(),
                b.getIndizes());
  }

 private:
  static bool less(const std::string& nameA, int rootA, const std::vector<int>& indicesA,
                   const std::string& nameB, int rootB, const std::vector<int>& indicesB) {
    return IXUIdentifier::compareParts(nameA, rootA, indicesA, nameB, rootB, indicesB) < 0;
  }
};

}  // namespace vopa::ixu2
