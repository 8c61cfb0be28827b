#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kalvorrules/base/IFormatierung.h"
#include "kalvorrules/base/IPruefziffernverfahrenDefinition.h"

namespace kalvorrules_54_0 {

// One negative pattern of a federal state: no valid tax number of the state matches it whole.
struct Negativmuster {
  std::string muster;
};

// The host's definitions of tax numbers per federal state, implemented by the plug-in over the
// host. Answers by reference point into the implementing object and stay valid until the next
// call of the same operation. Failures of the host arrive as std::runtime_error.
class IDefdatenSteuernummer {
 public:
  virtual ~IDefdatenSteuernummer() = default;

  // The display layout of the state's tax numbers.
  virtual const IFormatierung& getFormatierung(std::int32_t bundesland) const = 0;
  // True when the host knows the four-digit Bundesfinanzamtsnummer.
  virtual bool isValidBufaNr(std::int32_t bufaNr) const = 0;
  // The check-digit procedure for the state, the Bundesfinanzamtsnummer (or -1) and the district.
  virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(
      std::int32_t bundesland, std::int32_t bufaNr, std::int32_t bezirk) const = 0;
  // The state's two-letter code; "" when the host has none.
  virtual std::string getLandeskuerzel(std::int32_t bundesland) const = 0;
  // The state's negative patterns, possibly none.
  virtual const std::vector<Negativmuster>& getNegativmuster(std::int32_t bundesland) const = 0;
  // True when the host accepts the two-letter federal-state code.
  virtual bool isValidLandeskuerzel(const std::string& kuerzel) const = 0;
  // The host's tax-office check; the verifiers pass option 0.
  virtual bool checkBufaNr(std::int32_t finanzamtNr, std::int32_t option) const = 0;
};

}  // namespace kalvorrules_54_0
