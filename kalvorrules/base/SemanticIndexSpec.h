#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kalvorrules_54_0 {

class RtInternalIdentifier;

// The key that addresses an index level marked -4 of an internal identifier: none, the value of
// another field occurrence, or a text. Part of an identifier's identity (equality, order, hash).
class SemanticIndexSpec {
 public:
  enum Kind : std::int32_t { kNone = 0, kIdentifier = 1, kKeyText = 2 };

  // The empty spec.
  SemanticIndexSpec();
  // One empty spec for the process, for the identifiers and lookups that carry no key.
  static const SemanticIndexSpec& none() {
    static const SemanticIndexSpec kNone;
    return kNone;
  }
  // The key is the value of this occurrence; the SemanticIndexSpec keeps its own copy.
  explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);
  // The key is this text.
  explicit SemanticIndexSpec(std::string keyText);
  // Copies the key identifier deeply.
  SemanticIndexSpec(const SemanticIndexSpec& other);
  SemanticIndexSpec(SemanticIndexSpec&& other) noexcept;
  SemanticIndexSpec& operator=(const SemanticIndexSpec& other);
  // Exchanges the contents with the temporary.
  SemanticIndexSpec& operator=(SemanticIndexSpec&& other) noexcept;
  virtual ~SemanticIndexSpec();

  void swap(SemanticIndexSpec& other) noexcept;

  const std::string& getKeyText() const { return keyText_; }
  // The key occurrence; null unless isIdentifier.
  const RtInternalIdentifier* getIdentifier() const { return identifier_.get(); }
  bool isEmpty() const { return kind_ == kNone; }
  bool isIdentifier() const { return kind_ == kIdentifier; }
  bool isKeyText() const { return kind_ == kKeyText; }

  bool operator==(const SemanticIndexSpec& other) const;
  // By kind, then by key identifier and key text, or by key text alone.
  bool operator<(const SemanticIndexSpec& other) const;
  std::uint64_t hash() const;

 private:
  std::int32_t kind_;
  std::unique_ptr<RtInternalIdentifier> identifier_;
  std::string keyText_;
};

}  // namespace kalvorrules_54_0
