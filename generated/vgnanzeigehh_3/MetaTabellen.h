#pragma once

#include "generated/common/DatasetTableDeclarations.h"

// The static metadata tables of VGNAnzeigeHH_3.
namespace vopa_vgnanzeigehh_3 {

LM_DATASET_TABLES(32, 79);

}  // namespace vopa_vgnanzeigehh_3
