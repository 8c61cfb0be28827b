#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "kalvorrules/base/Regex.h"
#include "kalvorrules/verifiers/IFeldtypVordefiniert.h"

namespace kalvorrules_54_0 {

// The verifier of "EinheitswertAktenzeichen", the file number of an assessed property value.
// The layout of the sixteen federal states is built in; the host is asked only for state codes
// and for tax offices outside the built-in tables. Berlin, Schleswig-Holstein, Hamburg and
// Bremen use the federal tax-number form and its check.
class EWAzVerifier final : public IFeldtypVordefiniert {
 public:
  static const EWAzVerifier& getInstance();

  EWAzVerifier(const EWAzVerifier&) = delete;
  EWAzVerifier& operator=(const EWAzVerifier&) = delete;

  // 0, 1601, 1602, 1603 or 1606. Throws std::invalid_argument without definitions.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

  // "<digits with optional separators>@<state code>" to the internal form; a malformed value
  // gives (value, "Sie haben ein ungültiges Aktenzeichen angegeben."). Throws
  // std::invalid_argument without definitions.
  ConversionResult toIntern(const std::string& value,
                            const IDefdatenSteuernummer* definitions) const override;

  // The internal form to its display form without separators; a value that verify rejects
  // gives (value, "Konvertiere nur gültige Aktenzeichen. " + the reason). Throws
  // std::invalid_argument without definitions.
  ConversionResult toDisplay(const std::string& value,
                             const IDefdatenSteuernummer* definitions) const override;

  // The tax offices accepted for a Bundesland number of the built-in table. Throws
  // std::runtime_error "Die übergebene Bundeslandnummer "<n>" ist nicht gültig" for others.
  static std::set<std::int32_t> createBundesfinanzamtsnummern(std::int32_t bundesland);

  // A display pseudo-pattern compiled: "Z" a digit, "B" a capital letter, "-" one optional
  // separator; digits, "@" and "|" stand for themselves. Throws std::domain_error for any other
  // character.
  static Regex compilePseudoRegex(const std::string& pseudoPattern);

 private:
  EWAzVerifier() = default;
};

}  // namespace kalvorrules_54_0
