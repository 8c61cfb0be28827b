#pragma once

#include "comp/vopaixu2/datasets/DatasetUnit.h"
#include "host/iface/IHostContext.h"
#include "host/iface/IKalvorDataProcessingService.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::ixu2 {

// The process-wide validator of the dataset, built on first use (its set-up waits for its first
// run) and destroyed at unload; null for a dataset whose validator does not exist yet.
kalvorrules_54_0::IXRValidator* datasetValidator(const DatasetUnit& unit);

// The data-processing service over the dataset's validator, its property list for data
// processing and the compressed-size limit; without a validator the logged null answer.
plugin2::iface::IKalvorDataProcessingService* dataProcessingService(
    const DatasetUnit& unit, plugin2::iface::IHostContext* context);

}  // namespace vopa::ixu2
