#pragma once

#include <memory>
#include <string>

#include "comp/vopaixu2/pipeline/IProcessingStep.h"
#include "comp/vopaixu2/pipeline/NutzdatenProcessingSteps.h"

namespace vopa::ixu2 {

// Runs its per-block composite on every block of the plug-in's block list, in order, and
// reports the blocks as progress of phase 30.
class LoopNutzdaten final : public IProcessingStep {
 public:
  explicit LoopNutzdaten(std::unique_ptr<NutzdatenProcessingSteps> steps);

  // kVopaGlobalIllegalState for a block list the plug-in did not read; else the folded codes of the
  // blocks, stopping after the first block that leaves them no longer continuable.
  plugin2::iface::ResultCode run(plugin2::iface::ITransfer& transfer,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;
  // The inner composite's count plus the loop's own.
  int countStepsOfType(const std::string& typeName) const override;

 private:
  std::unique_ptr<NutzdatenProcessingSteps> steps_;
};

}  // namespace vopa::ixu2
