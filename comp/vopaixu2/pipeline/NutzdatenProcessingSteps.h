#pragma once

#include <string>

#include "comp/vopaixu2/pipeline/Composite.h"
#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"

namespace vopa::ixu2 {

// Runs per-block steps in order on one block, folding their codes. Only a named composite
// writes its begin and end lines; it writes none per step.
class NutzdatenProcessingSteps final : public Composite<INutzdatenProcessingStep> {
 public:
  NutzdatenProcessingSteps() = default;
  explicit NutzdatenProcessingSteps(std::string name) : Composite(std::move(name)) {}

  // Stops after the first step that leaves the folded code no longer continuable.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;
};

}  // namespace vopa::ixu2
