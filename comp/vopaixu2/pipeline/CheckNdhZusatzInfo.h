#pragma once

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"

namespace vopa::ixu2 {

// No Zusatz/Info text of the NutzdatenHeader may begin with "#!", except under transfer-header
// version "12".
class CheckNdhZusatzInfo final : public INutzdatenProcessingStep {
 public:
  // kVopaIoParseFehler with a level-4 line for the first such text, else 0.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;
};

}  // namespace vopa::ixu2
