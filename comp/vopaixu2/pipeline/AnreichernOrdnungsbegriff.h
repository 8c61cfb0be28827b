#pragma once

#include <memory>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "comp/vopaixu2/pipeline/IOrdnungsbegriff.h"

namespace vopa::ixu2 {

// For a new registration, reports the block's Ordnungsbegriff to the host's result list.
class AnreichernOrdnungsbegriff final : public INutzdatenProcessingStep {
 public:
  // Takes the function over; null is reported when the step runs.
  explicit AnreichernOrdnungsbegriff(std::unique_ptr<IOrdnungsbegriff> ordnungsbegriff)
      : ordnungsbegriff_(std::move(ordnungsbegriff)) {}

  // 0; kVopaGlobalInternerFehler without a function.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;

 private:
  std::unique_ptr<IOrdnungsbegriff> ordnungsbegriff_;
};

}  // namespace vopa::ixu2
