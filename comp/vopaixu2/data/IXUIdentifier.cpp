/*
 * Each identifier points at a name and an index list that it either owns together in one heap
 * object or borrows from elsewhere, and owns_ records which. The constructors that build or copy
 * parts end in the private one taking an Owned; the default and SharedName constructors only
 * borrow. Ordering goes through compareParts, so map keys and look-ups by foreign identifiers
 * agree.
 */
#include "comp/vopaixu2/data/IXUIdentifier.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace vopa::ixu2 {

namespace {

// Called with an empty list, this serves the other checks as the single place that throws.
std::vector<int> checkedIndices(std::vector<int> indices) {
  if (indices.empty()) {
    throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
  }
  return indices;
}

}  // namespace

// Allocates nothing: both parts are process-wide statics and owns_ stays false, so the destructor
// leaves them alone.
IXUIdentifier::IXUIdentifier() : name_(&emptyName()), indices_(&defaultIndices()), rootIndex_(-2) {}

IXUIdentifier::IXUIdentifier(std::unique_ptr<Owned> owned, bool sharesDefaultIndices, int rootIndex)
    : name_(owned.get()),
      indices_(sharesDefaultIndices ? &defaultIndices() : &owned->indices),
      rootIndex_(rootIndex),
      owns_(true) {
  // From here the destructor frees the parts through name_; without the release they would be
  // deleted at the end of this constructor.
  owned.release();
}

IXUIdentifier::IXUIdentifier(std::string name, std::vector<int> indices, int rootIndex)
    : IXUIdentifier(std::make_unique<Owned>(std::move(name), checkedIndices(std::move(indices))),
                    false, rootIndex) {}

IXUIdentifier::IXUIdentifier(std::string name)
    : IXUIdentifier(std::make_unique<Owned>(std::move(name), std::vector<int>{}), true, -2) {}

IXUIdentifier::IXUIdentifier(const kalvorrules_54_0::IIdentifier& other)
    : IXUIdentifier(other.getName(), other.getIndizes(), other.getRootIndex()) {}

IXUIdentifier::IXUIdentifier(const kalvorrules_54_0::IIdentifier* other)
    : IXUIdentifier(other != nullptr ? IXUIdentifier(*other) : IXUIdentifier()) {}

IXUIdentifier::IXUIdentifier(SharedName shared, int rootIndex)
    : name_(shared.name), indices_(shared.indices), rootIndex_(rootIndex) {
  // Nothing is owned yet, so a throw here leaks nothing. Both pointers must be non-null.
  if (indices_->empty()) checkedIndices({});
}

// Borrowed parts are duplicated too, even the default 1, 1, so a copy may outlive the names its
// original points at.
IXUIdentifier::IXUIdentifier(const IXUIdentifier& other)
    : IXUIdentifier(std::make_unique<Owned>(other.getName(), other.getIndizes()), false,
                    other.rootIndex_) {}

IXUIdentifier& IXUIdentifier::operator=(const IXUIdentifier& other) {
  // The temporary is built first and then moved in, so a failed allocation leaves this identifier
  // unchanged.
  if (this != &other) *this = IXUIdentifier(other);
  return *this;
}

std::unique_ptr<kalvorrules_54_0::IIdentifier> IXUIdentifier::clone() const {
  return std::make_unique<IXUIdentifier>(*this);
}

const std::string& IXUIdentifier::getIndexLieferung() const {
  static const std::string kDefault = "DEFAULT";
  return kDefault;
}

// The root index outranks the indices: with equal names, root -2 with index 2 comes before root 1
// with index 1.
bool IXUIdentifier::operator<(const IXUIdentifier& other) const {
  // std::string compares as unsigned bytes, a proper prefix first.
  return compareParts(getName(), rootIndex_, getIndizes(), other.getName(), other.rootIndex_,
                      other.getIndizes()) < 0;
}

int IXUIdentifier::compare(const kalvorrules_54_0::IIdentifier& a,
                           const kalvorrules_54_0::IIdentifier& b) {
  return compareParts(a.getName(), a.getRootIndex(), a.getIndizes(), b.getName(), b.getRootIndex(),
                      b.getIndizes());
}

// Lets a map be searched without copying the key while still rejecting what the copy would reject.
// The result is the argument itself and lives no longer than it.
const kalvorrules_54_0::IIdentifier& IXUIdentifier::requireIndex(
    const kalvorrules_54_0::IIdentifier& identifier) {
  if (identifier.getIndizes().empty()) checkedIndices({});
  return identifier;
}

// Integers are compared before the name, and shared parts are recognised by address; the result is
// true exactly when compareParts gives 0.
bool IXUIdentifier::operator==(const IXUIdentifier& other) const {
  if (rootIndex_ != other.rootIndex_) return false;
  const std::vector<int>& indices = getIndizes();
  const std::vector<int>& otherIndices = other.getIndizes();
  if (&indices != &otherIndices && indices != otherIndices) return false;
  const std::string& name = getName();
  const std::string& otherName = other.getName();
  return &name == &otherName || name == otherName;
}

}  // namespace vopa::ixu2
