#pragma once

#include "resources/EmbeddedTables.h"

// The print template of each dataset that has one yet (resources/<dataset>/print/): one file in
// the tables, with its two sizes. A dataset's own issue adds its declaration here.
namespace vopa::resources::kttanmeldunghh_3 {
extern const EmbeddedTables printTemplate;
}
