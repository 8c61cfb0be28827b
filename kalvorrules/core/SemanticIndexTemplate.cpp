/*
 * Builds a key description from a fixed text, a field reference, a spec or the text form of a
 * reference, and resolves it to a SemanticIndexSpec once a rule's state is known. The factories
 * fill only the part their kind uses, and toSpec picks that part by kind.
 */
#include "kalvorrules/core/SemanticIndexTemplate.h"

#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/OccurrenceIdentifiers.h"

namespace kalvorrules_54_0 {

SemanticIndexSpec SemanticIndexTemplate::toSpec(const IterationState& state) const {
  switch (kind_) {
    case kFixedKey:
      return spec_;
    case kReference:
      if (state.isEmpty()) return SemanticIndexSpec();
      return SemanticIndexSpec(identifierOfReference(reference_, state));
    default:
      return SemanticIndexSpec();
  }
}

SemanticIndexTemplate SemanticIndexTemplate::fromKeyText(std::string key) {
  SemanticIndexTemplate t;
  t.kind_ = kFixedKey;
  t.spec_ = SemanticIndexSpec(std::move(key));
  return t;
}

SemanticIndexTemplate SemanticIndexTemplate::fromReference(const FieldReference& reference) {
  SemanticIndexTemplate t;
  t.kind_ = kReference;
  t.reference_ = reference;
  return t;
}

SemanticIndexTemplate SemanticIndexTemplate::fromSpec(const SemanticIndexSpec& spec) {
  if (spec.isKeyText()) return fromKeyText(spec.getKeyText());
  if (spec.isIdentifier())
    return fromReference(FieldReference::fromIdentifier(*spec.getIdentifier()));
  return SemanticIndexTemplate();
}

SemanticIndexTemplate SemanticIndexTemplate::fromText(const std::string& text) {
  if (text.empty()) return fromKeyText(std::string());
  // Only the first character decides: "A1" in double quotes becomes the fixed key A1, while the
  // bare text A1 is parsed as a field reference.
  if (text[0] == '"') return fromKeyText(stripFirstAndLast(text));
  return fromReference(FieldReference::fromText(text));
}

bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const {
  if (kind_ != other.kind_) return kind_ < other.kind_;
  // The part a kind does not use keeps its default, so it ties here and the used part decides.
  if (spec_ < other.spec_) return true;
  if (other.spec_ < spec_) return false;
  return reference_ < other.reference_;
}

}  // namespace kalvorrules_54_0
