#pragma once

#include <string>

#include "comp/vopaixu2/pipeline/Composite.h"
#include "comp/vopaixu2/pipeline/IProcessingStep.h"

namespace vopa::ixu2 {

// Runs whole-transfer steps in order, folding their codes, and writes a begin and end line for
// itself and for each step at level 1.
class ProcessingSteps final : public Composite<IProcessingStep> {
 public:
  explicit ProcessingSteps(std::string name) : Composite(std::move(name)) {}

  // Stops after the first step that leaves the folded code no longer continuable.
  plugin2::iface::ResultCode run(plugin2::iface::ITransfer& transfer,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;
};

}  // namespace vopa::ixu2
