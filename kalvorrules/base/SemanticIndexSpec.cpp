/*
 * Gives the optional key of an identifier value semantics. The key occurrence sits behind a
 * pointer because an identifier itself contains a spec, so copying, comparing and hashing descend
 * into the key's own key. Assignment and move construction go through swap.
 */
#include "kalvorrules/base/SemanticIndexSpec.h"

#include "kalvorrules/base/IdentifierHash.h"
#include "kalvorrules/base/RtInternalIdentifier.h"

namespace kalvorrules_54_0 {

SemanticIndexSpec::SemanticIndexSpec() : kind_(kNone) {}

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : kind_(kIdentifier), identifier_(identifier.clone()) {}

SemanticIndexSpec::SemanticIndexSpec(std::string keyText)
    : kind_(kKeyText), keyText_(std::move(keyText)) {}

SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& other)
    : kind_(other.kind_),
      identifier_(other.identifier_ ? other.identifier_->clone() : nullptr),
      keyText_(other.keyText_) {}

// Starts empty, so the swap leaves other as a valid empty spec.
SemanticIndexSpec::SemanticIndexSpec(SemanticIndexSpec&& other) noexcept : kind_(kNone) {
  swap(other);
}

SemanticIndexSpec& SemanticIndexSpec::operator=(const SemanticIndexSpec& other) {
  if (this != &other) {
    // Copying comes first: if it throws, this spec is unchanged.
    SemanticIndexSpec copy(other);
    swap(copy);
  }
  return *this;
}

SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec&& other) noexcept {
  swap(other);
  return *this;
}

// Defined here because deleting the key needs the complete RtInternalIdentifier, which the header
// only declares.
SemanticIndexSpec::~SemanticIndexSpec() = default;

void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept {
  std::swap(kind_, other.kind_);
  identifier_.swap(other.identifier_);
  keyText_.swap(other.keyText_);
}

bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const {
  if (kind_ != other.kind_ || keyText_ != other.keyText_) return false;
  // With a pointer missing, the specs are equal only if both lack one.
  if (!identifier_ || !other.identifier_) return !identifier_ && !other.identifier_;
  return *identifier_ == *other.identifier_;
}

bool SemanticIndexSpec::operator<(const SemanticIndexSpec& other) const {
  if (kind_ != other.kind_) return kind_ < other.kind_;
  if (identifier_ && other.identifier_) {
    // Asked in both directions; when neither is less, the key text decides.
    if (*identifier_ < *other.identifier_) return true;
    if (*other.identifier_ < *identifier_) return false;
  }
  return keyText_ < other.keyText_;
}

std::uint64_t SemanticIndexSpec::hash() const {
  switch (kind_) {
    case kKeyText:
      return hashBytes(keyText_) + 0x9e3779b9ULL;
    case kIdentifier:
      return identifier_ ? hashUint64(identifier_->hash()) + 0x9e3779b9ULL : 0;
    default:
      // Must stay 0: RtInternalIdentifier replaces the hash of an empty spec by kNoKeyHash, which
      // is hashUint64(0).
      return 0;
  }
}

}  // namespace kalvorrules_54_0
