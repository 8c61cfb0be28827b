#pragma once

#include "comp/vopaixu2/datasets/DatasetUnit.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::ixu2 {

// The process-wide validator of the dataset, built on first use (its set-up waits for its first
// run) and destroyed at unload; null for a dataset whose validator does not exist yet.
kalvorrules_54_0::IXRValidator* datasetValidator(const DatasetUnit& unit);

}  // namespace vopa::ixu2
