#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace kalvorrules_54_0 {

class IDefdatenSteuernummer;

// (converted text, message): an empty message means success; on failure the message says why
// and the text is the input unchanged.
using ConversionResult = std::pair<std::string, std::string>;

// The verifier of one predefined field type. Implementations are process-wide singletons that
// may serve several threads at once. Bad values give error ids, never exceptions; exceptions
// are left to configuration errors and host failures. definitions are the host's tax-number
// definitions, borrowed for the call; null where the caller has none.
class IFeldtypVordefiniert {
 public:
  virtual ~IFeldtypVordefiniert() = default;

  // 0 for a valid value, else one of the ids of IFeldtypVordefiniertFehlerIds.
  virtual std::int32_t verify(const std::string& value,
                              const IDefdatenSteuernummer* definitions) const = 0;

  // Display form to internal form.
  virtual ConversionResult toIntern(const std::string& value,
                                    const IDefdatenSteuernummer* definitions) const = 0;

  // Internal form to display form.
  virtual ConversionResult toDisplay(const std::string& value,
                                     const IDefdatenSteuernummer* definitions) const = 0;
};

}  // namespace kalvorrules_54_0
