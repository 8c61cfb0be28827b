#pragma once

#include "comp/vopaixu2/datasets/DatasetUnit.h"
#include "comp/vopaixu2/frame/PropertyList.h"

namespace vopa::ixu2 {

// The dataset's property list: its own pairs after "isBetaVersion", then the defaults. Built once
// per dataset; valid until unload. Throws std::logic_error for a unit that is not registered.
const PropertyList& datasetPropertyList(const DatasetUnit& unit);

// The list the dataset's data-processing service is given: the dataset's list, or the default
// list for a dataset that asks for it.
const PropertyList& dataProcessingPropertyList(const DatasetUnit& unit);

}  // namespace vopa::ixu2
