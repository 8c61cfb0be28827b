#pragma once

#include "generated/common/DatasetTableDeclarations.h"

// The static metadata tables of VGNAnzeigeBE_3.
namespace vopa_vgnanzeigebe_3 {

LM_DATASET_TABLES(39, 96);

}  // namespace vopa_vgnanzeigebe_3
