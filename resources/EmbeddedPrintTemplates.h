#pragma once

#include "resources/EmbeddedTables.h"

// The print template of each dataset: one file in the tables, with its two sizes. Only a
// dataset whose resources/<dataset>/print/ holds its template has it defined; its unit names it.
#define DATASET(name, lower, unit, validated) \
  namespace vopa::resources::lower {           \
  extern const EmbeddedTables printTemplate;   \
  }
#include "resources/Datasets.def"
#undef DATASET
