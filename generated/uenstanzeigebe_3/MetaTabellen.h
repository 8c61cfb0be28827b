#pragma once

#include <cstddef>

#include "generated/common/DatasetTables.h"
#include "kalvorrules/base/MetaContainerDef.h"
#include "kalvorrules/base/MetaDatenartDef.h"
#include "kalvorrules/base/MetaFeldDef.h"
#include "kalvorrules/base/ZeichenBereich.h"

// The static metadata tables of UENSTAnzeigeBE_3: constant data for the life of the process, read
// once by the dataset's metadata model, which keeps pointers into them.
namespace vopa_uenstanzeigebe_3 {

inline constexpr std::size_t kContainerAnzahl = 36;
inline constexpr std::size_t kFeldAnzahl = 85;

extern const kalvorrules_54_0::MetaDatenartDef kDatenartDef;

// The containers, parents before children, ended by the record with a null path.
extern const kalvorrules_54_0::MetaContainerDef kContainerTabelle[kContainerAnzahl + 1];

// The fields, numbered 0 to 84 in record order, ended by the record with a null path.
extern const kalvorrules_54_0::MetaFeldDef kFeldTabelle[kFeldAnzahl + 1];

// The list of field tables the model reads: the one table, then null.
extern const kalvorrules_54_0::MetaFeldDef* const kFeldTabellen[2];

// All of them, as the metadata model and the schema writer read them.
inline constexpr vopa::generated::DatasetTables kTabellen{kDatenartDef, kContainerTabelle,
                                                          kFeldTabellen};

// The allowed characters are the same in every dataset.
inline constexpr const auto& kZeichenBereiche = kalvorrules_54_0::kErlaubteZeichenbereiche;

}  // namespace vopa_uenstanzeigebe_3
