/*
 * Builds the two forms of an occurrence's name and orders the point-and-colon form so that it can
 * serve as a map key. Either form is accepted as input: "a.b" and "a__ptb" both give the names
 * "a.b" and "a__ptb".
 */
#include "kalvorrules/meta/EBilanzIdentifier.h"

#include "kalvorrules/meta/EBilanzNamen.h"

namespace kalvorrules_54_0 {

EBilanzExternalIdentifier::EBilanzExternalIdentifier(const IIdentifier& identifier)
    : name_(toPointColonName(identifier.getName())),
      indizes_(identifier.getIndizes()),
      rootIndex_(identifier.getRootIndex()) {}

std::unique_ptr<IIdentifier> EBilanzExternalIdentifier::clone() const {
  // The cast selects the translating constructor; the name already has the target form, so
  // translating it again changes nothing.
  return std::make_unique<EBilanzExternalIdentifier>(static_cast<const IIdentifier&>(*this));
}

bool EBilanzExternalIdentifier::operator<(const EBilanzExternalIdentifier& other) const {
  // All three parts take part, so two keys are equivalent only when name, indices and root index
  // agree.
  if (const int c = name_.compare(other.name_); c != 0) return c < 0;
  if (indizes_ != other.indizes_) return indizes_ < other.indizes_;
  return rootIndex_ < other.rootIndex_;
}

EBilanzIdentifier::EBilanzIdentifier(const IIdentifier& identifier)
    : name_(toSubstitutedName(identifier.getName())), extern_(identifier) {}

std::unique_ptr<IIdentifier> EBilanzIdentifier::clone() const {
  return std::make_unique<EBilanzIdentifier>(static_cast<const IIdentifier&>(*this));
}

}  // namespace kalvorrules_54_0
