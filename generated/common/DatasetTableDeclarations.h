#pragma once

#include <cstddef>

#include "generated/common/DatasetTables.h"
#include "kalvorrules/base/MetaContainerDef.h"
#include "kalvorrules/base/MetaDatenartDef.h"
#include "kalvorrules/base/MetaFeldDef.h"
#include "kalvorrules/base/ZeichenBereich.h"

// Declares a dataset's static metadata tables inside its namespace, so that a dataset's
// MetaTabellen.h states only its two counts. The tables are constant data for the life of the
// process, read once by the dataset's metadata model, which keeps pointers into them; they are
// defined in the dataset's MetaTabellen.cpp (header record, containers, field-table list) and
// FeldTabelle.cpp (fields).
//   kContainerTabelle: the containers, parents before children, ended by a null path.
//   kFeldTabelle:      the fields, numbered from 0 in record order, ended by a null path.
//   kFeldTabellen:     the list of field tables the model reads: the one table, then null.
//   kTabellen:         all of them, as the metadata model and the schema writer read them.
// The allowed characters are the same in every dataset.
#define LM_DATASET_TABLES(containerCount, fieldCount)                                           \
  inline constexpr std::size_t kContainerAnzahl = (containerCount);                             \
  inline constexpr std::size_t kFeldAnzahl = (fieldCount);                                      \
  extern const kalvorrules_54_0::MetaDatenartDef kDatenartDef;                                  \
  extern const kalvorrules_54_0::MetaContainerDef kContainerTabelle[kContainerAnzahl + 1];      \
  extern const kalvorrules_54_0::MetaFeldDef kFeldTabelle[kFeldAnzahl + 1];                     \
  extern const kalvorrules_54_0::MetaFeldDef* const kFeldTabellen[2];                           \
  inline constexpr vopa::generated::DatasetTables kTabellen{kDatenartDef, kContainerTabelle,    \
                                                            kFeldTabellen};                     \
  inline constexpr const auto& kZeichenBereiche = kalvorrules_54_0::kErlaubteZeichenbereiche
