#pragma once

#include "generated/common/DatasetTableDeclarations.h"

// The static metadata tables of WTBAnmeldungHB_2.
namespace vopa_wtbanmeldunghb_2 {

LM_DATASET_TABLES(16, 34);

}  // namespace vopa_wtbanmeldunghb_2
