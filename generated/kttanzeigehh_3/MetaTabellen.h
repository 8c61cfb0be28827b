#pragma once

#include "generated/common/DatasetTableDeclarations.h"

// The static metadata tables of KTTAnzeigeHH_3.
namespace vopa_kttanzeigehh_3 {

LM_DATASET_TABLES(29, 73);

}  // namespace vopa_kttanzeigehh_3
