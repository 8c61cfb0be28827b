#pragma once

#include "comp/vopaixu2/pipeline/IProcessingStep.h"

namespace vopa::ixu2 {

// Sets the receiver of the request's header from the first block: a tax-office number becomes
// the Landeskuerzel of its state; the id becomes "L".
class AnreichernEmpfaenger final : public IProcessingStep {
 public:
  // 0; kVopaGlobalInternerFehler without changing the header when there is no block of the plug-in.
  plugin2::iface::ResultCode run(plugin2::iface::ITransfer& transfer,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;
};

}  // namespace vopa::ixu2
