#pragma once

#include "generated/common/DatasetTableDeclarations.h"

// The static metadata tables of UENSTAnmeldungBE_3.
namespace vopa_uenstanmeldungbe_3 {

LM_DATASET_TABLES(31, 89);

}  // namespace vopa_uenstanmeldungbe_3
