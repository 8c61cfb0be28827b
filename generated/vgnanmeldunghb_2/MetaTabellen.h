#pragma once

#include "generated/common/DatasetTableDeclarations.h"

// The static metadata tables of VGNAnmeldungHB_2.
namespace vopa_vgnanmeldunghb_2 {

LM_DATASET_TABLES(43, 67);

}  // namespace vopa_vgnanmeldunghb_2
