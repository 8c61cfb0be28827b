#pragma once

#include <cstdint>

#include "comp/vopaixu2/services/DataProcessingInfo.h"
#include "comp/vopaixu2/services/ProcessingContext.h"
#include "host/iface/IRequestFlags.h"
#include "host/iface/IResultList.h"
#include "host/iface/ITransfer.h"
#include "host/iface/ResultCode.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::lindmoor {

// The plug-in's processing pipeline "Lindmoor-Verarbeitung", built for one process call. Its
// checks, enrichments and the validation step are appended here as they come; until then a run
// only writes the composite's opening and closing lines and answers 0.
class LindmoorProcessingSteps final {
 public:
  // Borrows validator, request and info for the life of the pipeline.
  LindmoorProcessingSteps(kalvorrules_54_0::IXRValidator& validator,
                          plugin2::iface::IRequestFlags& request, std::uint64_t compressedSizeLimit,
                          const ixu2::DataProcessingInfo& info);
  LindmoorProcessingSteps(const LindmoorProcessingSteps&) = delete;
  LindmoorProcessingSteps& operator=(const LindmoorProcessingSteps&) = delete;
  ~LindmoorProcessingSteps();

  // Runs the steps over the transfer; rule results go to results.
  plugin2::iface::ResultCode run(plugin2::iface::ITransfer& transfer,
                                 ixu2::ProcessingContext& context,
                                 plugin2::iface::IResultList& results);

 private:
  kalvorrules_54_0::IXRValidator& validator_;
  plugin2::iface::IRequestFlags& request_;
  std::uint64_t compressedSizeLimit_;
  const ixu2::DataProcessingInfo& info_;
};

}  // namespace vopa::lindmoor
