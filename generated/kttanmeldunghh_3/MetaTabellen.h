#pragma once

#include "generated/common/DatasetTableDeclarations.h"

// The static metadata tables of KTTAnmeldungHH_3.
namespace vopa_kttanmeldunghh_3 {

LM_DATASET_TABLES(53, 106);

}  // namespace vopa_kttanmeldunghh_3
