#pragma once

#include "kalvorrules/base/MetaContainerDef.h"
#include "kalvorrules/base/MetaDatenartDef.h"
#include "kalvorrules/base/MetaFeldDef.h"

namespace vopa::generated {

// The static tables of one dataset, as its metadata model reads them. All of them are constant
// data for the life of the process.
struct DatasetTables {
  const kalvorrules_54_0::MetaDatenartDef& datenart;
  const kalvorrules_54_0::MetaContainerDef* container;       // ended by a null path
  const kalvorrules_54_0::MetaFeldDef* const* feldTabellen;  // ended by a null pointer
};

}  // namespace vopa::generated
