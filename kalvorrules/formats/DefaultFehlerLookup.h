#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/base/IFormaleFehlerConstants.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"

namespace kalvorrules_54_0 {

// The catalogue of formal error texts. Stateless: every instance reads one process-wide
// catalogue, parsed on the first lookup with a non-zero id; a parse that fails is tried again
// by the next such lookup. The texts carry the runtime's placeholder names.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
 public:
  constexpr DefaultFehlerLookup() = default;
  ~DefaultFehlerLookup() override = default;

  // The text of a predefined-type error: the key's -1 entry whatever the id, else the id's
  // entry. Id 0 gives "". Throws std::runtime_error "Unbekannte Kombination aus errorKey '…'
  // und fehlerId '…'" plus a line feed when neither exists, or the parse error.
  virtual std::string getFehlertext(const std::string& errorKey, std::int32_t fehlerId) const;

  // The text of runtime formal error fehlerId; 0 gives "". Throws std::runtime_error
  // "Unbekannte fehlerId '…'" plus a line feed for an id without entry, or the parse error.
  virtual std::string getFehlertext(std::int32_t fehlerId) const;
};

// Lookups through the process-wide instance.
std::string getFehlertext(std::int32_t fehlerId);
std::string getFehlertext(const std::string& errorKey, std::int32_t fehlerId);

}  // namespace kalvorrules_54_0
