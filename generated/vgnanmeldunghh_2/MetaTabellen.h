#pragma once

#include "generated/common/DatasetTableDeclarations.h"

// The static metadata tables of VGNAnmeldungHH_2.
namespace vopa_vgnanmeldunghh_2 {

LM_DATASET_TABLES(21, 41);

}  // namespace vopa_vgnanmeldunghh_2
