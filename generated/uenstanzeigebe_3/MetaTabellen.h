#pragma once

#include "generated/common/DatasetTableDeclarations.h"

// The static metadata tables of UENSTAnzeigeBE_3.
namespace vopa_uenstanzeigebe_3 {

LM_DATASET_TABLES(36, 85);

}  // namespace vopa_uenstanzeigebe_3
