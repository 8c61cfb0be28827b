#pragma once

#include <cstdint>
#include <string>

#include "comp/vopaixu2/validation/IxuApplikationsbedingung.h"

namespace vopa::ixu2 {

// "VOPA_DV_Freigabedatum_pruefen": true when the release-date checks run. They are switched off
// for requests that do not tie them to the manufacturer and for the built-in manufacturers.
class CheckFreigabedatumPruefen final : public IxuApplikationsbedingung {
 public:
  // The manufacturers for which the release-date checks are switched off.
  static constexpr std::int32_t kEigeneHersteller[] = {74931, 74932};

  // All arguments are ignored; the answer depends on the request alone.
  bool evaluate(kalvorrules_54_0::IDaten* daten, const kalvorrules_54_0::IIdentifier& identifier,
                kalvorrules_54_0::IdentifierRefSet& ausgabe,
                const kalvorrules_54_0::IdentifierRefSet& fehlerIdentifier,
                kalvorrules_54_0::ILogger* logger) override;
};

}  // namespace vopa::ixu2
