/*
 * Builds, copies and orders a value of name, indices and root index. Equality and order read the
 * same three parts, so two identifiers are equal exactly when neither is less.
 */
#include "kalvorrules/base/RtExternalIdentifier.h"

namespace kalvorrules_54_0 {

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : rootIndex_(other.getRootIndex()), indices_(other.getIndizes()), name_(other.getName()) {}

RtExternalIdentifier::RtExternalIdentifier(std::string name, std::vector<int> indices,
                                           int rootIndex)
    : rootIndex_(rootIndex), indices_(std::move(indices)), name_(std::move(name)) {}

RtExternalIdentifier::RtExternalIdentifier(std::string name, int a, int b, int rootIndex)
    : rootIndex_(rootIndex), indices_{a, b}, name_(std::move(name)) {}

// The copy has its own name and indices, so changing the original later leaves it untouched; the
// caller owns it.
std::unique_ptr<IIdentifier> RtExternalIdentifier::clone() const {
  return std::make_unique<RtExternalIdentifier>(*this);
}

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const {
  return name_ == other.name_ && rootIndex_ == other.rootIndex_ && indices_ == other.indices_;
}

bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const {
  // std::string compares its bytes as unsigned char.
  if (int c = name_.compare(other.name_); c != 0) return c < 0;
  if (rootIndex_ != other.rootIndex_) return rootIndex_ < other.rootIndex_;
  // Vectors compare entry by entry as signed numbers: {1, 9} comes before {2}.
  return indices_ < other.indices_;
}

}  // namespace kalvorrules_54_0
