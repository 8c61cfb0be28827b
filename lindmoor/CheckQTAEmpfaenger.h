#pragma once

#include <string>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"

namespace vopa::lindmoor {

// A tax office named as receiver lies in the city state of the dataset and is the one the
// Finanzamt field names, when that is filled.
class CheckQTAEmpfaenger final : public ixu2::INutzdatenProcessingStep {
 public:
  // Reads the Datenart and the path of the field "Finanzamt"; throws std::runtime_error when the
  // metadata has no such field.
  explicit CheckQTAEmpfaenger(const kalvorrules_54_0::IMetaDatenartVZApp& metadata);

  // kVopaGlobalNutzdatenheaderEmpfaengerNichtKorrekt for receiver id "L", or for id "F" with a
  // receiver that is no tax-office number, lies in another state or differs from the Finanzamt
  // field (with a level-4 line); else 0.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, ixu2::IXUDaten& block,
                                 const ixu2::ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;

 private:
  std::string datenart_;
  // The last two characters of the Datenart, which name the state.
  std::string datenartLand_;
  std::string finanzamtPfad_;
};

}  // namespace vopa::lindmoor
