#pragma once

#include "generated/common/DatasetTableDeclarations.h"

// The static metadata tables of VGNAnmeldungBE_2.
namespace vopa_vgnanmeldungbe_2 {

LM_DATASET_TABLES(33, 119);

}  // namespace vopa_vgnanmeldungbe_2
