#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/base/IIdentifier.h"

namespace kalvorrules_54_0 {

// The result sink of a validation run. Every finding arrives with the rule path (the running
// rule's path, or "formalePruefung" for formal findings), the rule key, the occurrence (an
// external identifier whose root index is the data's root occurrence) and the final text.
class IErgebnis {
 public:
  virtual ~IErgebnis() = default;

  virtual void addInfo(const std::string& regelPfad, const std::string& regelSchluessel,
                       const IIdentifier& identifier, const std::string& text) = 0;
  virtual void addHinweis(const std::string& regelPfad, const std::string& regelSchluessel,
                          const IIdentifier& identifier, const std::string& text) = 0;
  virtual void addFehler(const std::string& regelPfad, const std::string& regelSchluessel,
                         const IIdentifier& identifier, const std::string& text) = 0;

  // The sink's count of errors; the validation command reads it after the formal check.
  virtual std::int32_t getAnzahlFehler() const = 0;
};

}  // namespace kalvorrules_54_0
