#pragma once

#include <string>

#include "kalvorrules/base/SemanticIndexSpec.h"
#include "kalvorrules/core/FieldReference.h"

namespace kalvorrules_54_0 {

// How a reference names the key of a level it addresses by key (-4): not at all, by the value of
// another field under the rule's state, or by a fixed key text.
class SemanticIndexTemplate {
 public:
  enum Kind : int { kNone = 0, kReference = 1, kFixedKey = 2 };

  // Kind 0.
  SemanticIndexTemplate() = default;
  SemanticIndexTemplate(const SemanticIndexTemplate&) = default;
  SemanticIndexTemplate(SemanticIndexTemplate&&) noexcept = default;
  SemanticIndexTemplate& operator=(const SemanticIndexTemplate&) = default;
  SemanticIndexTemplate& operator=(SemanticIndexTemplate&&) noexcept = default;
  virtual ~SemanticIndexTemplate() = default;

  static SemanticIndexTemplate fromKeyText(std::string key);
  static SemanticIndexTemplate fromReference(const FieldReference& reference);
  // Empty spec: kind 0; key text: kind 2; identifier: kind 1 over the reference to it.
  static SemanticIndexTemplate fromSpec(const SemanticIndexSpec& spec);
  // "" gives the empty fixed key, a text in double quotes that key, any other text is the text
  // form of the key field's reference (FieldReference::fromText).
  static SemanticIndexTemplate fromText(const std::string& text);

  // Kind 2: the fixed spec; kind 1: the key field's occurrence under the state (empty for an
  // empty state); kind 0: empty. Throws what identifierOfReference throws.
  SemanticIndexSpec toSpec(const IterationState& state) const;

  int getKind() const { return kind_; }
  const SemanticIndexSpec& getSpec() const { return spec_; }
  const FieldReference& getReference() const { return reference_; }

  // By kind, spec, reference.
  bool operator<(const SemanticIndexTemplate& other) const;

 private:
  int kind_ = kNone;
  SemanticIndexSpec spec_;
  FieldReference reference_;
};

}  // namespace kalvorrules_54_0
