#include "comp/vopaixu2/data/IXUIdentifier.h"

#include <stdexcept>
#include <utility>

namespace vopa::ixu2 {

namespace {

std::vector<int> checkedIndices(std::vector<int> indices) {
  if (indices.empty()) {
    throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
  }
  return indices;
}

const std::string& emptyName() {
  static const std::string kEmpty;
  return kEmpty;
}

const std::vector<int>& defaultIndices() {
  static const std::vector<int> kOneOne{1, 1};
  return kOneOne;
}

}  // namespace

IXUIdentifier::IXUIdentifier()
    : name_(&emptyName()), indices_(&defaultIndices()), rootIndex_(-2) {}

IXUIdentifier::IXUIdentifier(std::string name, std::vector<int> indices, int rootIndex)
    : owned_(std::make_unique<Owned>(Owned{std::move(name), checkedIndices(std::move(indices))})),
      name_(&owned_->name),
      indices_(&owned_->indices),
      rootIndex_(rootIndex) {}

IXUIdentifier::IXUIdentifier(std::string name)
    : owned_(std::make_unique<Owned>(Owned{std::move(name), {}})),
      name_(&owned_->name),
      indices_(&defaultIndices()),
      rootIndex_(-2) {}

IXUIdentifier::IXUIdentifier(const kalvorrules_54_0::IIdentifier& other)
    : IXUIdentifier(other.getName(), other.getIndizes(), other.getRootIndex()) {}

IXUIdentifier::IXUIdentifier(const kalvorrules_54_0::IIdentifier* other)
    : IXUIdentifier(other != nullptr ? IXUIdentifier(*other) : IXUIdentifier()) {}

IXUIdentifier::IXUIdentifier(SharedName shared, int rootIndex)
    : name_(shared.name), indices_(shared.indices), rootIndex_(rootIndex) {
  if (indices_->empty()) checkedIndices({});
}

IXUIdentifier::IXUIdentifier(const IXUIdentifier& other)
    : owned_(std::make_unique<Owned>(Owned{other.getName(), other.getIndizes()})),
      name_(&owned_->name),
      indices_(&owned_->indices),
      rootIndex_(other.rootIndex_) {}

IXUIdentifier::IXUIdentifier(IXUIdentifier&& other) noexcept
    : owned_(std::move(other.owned_)),
      name_(other.name_),
      indices_(other.indices_),
      rootIndex_(other.rootIndex_) {
  other.release();
}

IXUIdentifier& IXUIdentifier::operator=(const IXUIdentifier& other) {
  if (this != &other) *this = IXUIdentifier(other);
  return *this;
}

IXUIdentifier& IXUIdentifier::operator=(IXUIdentifier&& other) noexcept {
  if (this != &other) {
    owned_ = std::move(other.owned_);
    name_ = other.name_;
    indices_ = other.indices_;
    rootIndex_ = other.rootIndex_;
    other.release();
  }
  return *this;
}

void IXUIdentifier::release() noexcept {
  owned_.reset();
  name_ = &emptyName();
  indices_ = &defaultIndices();
}

std::unique_ptr<kalvorrules_54_0::IIdentifier> IXUIdentifier::clone() const {
  return std::make_unique<IXUIdentifier>(*this);
}

const std::string& IXUIdentifier::getIndexLieferung() const {
  static const std::string kDefault = "DEFAULT";
  return kDefault;
}

bool IXUIdentifier::operator<(const IXUIdentifier& other) const {
  // std::string compares as unsigned bytes, a proper prefix first.
  return compareParts(getName(), rootIndex_, getIndizes(), other.getName(), other.rootIndex_,
                      other.getIndizes()) < 0;
}

int IXUIdentifier::compare(const kalvorrules_54_0::IIdentifier& a,
                           const kalvorrules_54_0::IIdentifier& b) {
  return compareParts(a.getName(), a.getRootIndex(), a.getIndizes(), b.getName(),
                      b.getRootIndex(), b.getIndizes());
}

const kalvorrules_54_0::IIdentifier& IXUIdentifier::requireIndex(
    const kalvorrules_54_0::IIdentifier& identifier) {
  if (identifier.getIndizes().empty()) checkedIndices({});
  return identifier;
}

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
