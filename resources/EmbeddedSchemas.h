#pragma once

#include "resources/EmbeddedTables.h"

// The five schemas of each dataset, in the order of its URI table: envelope 12, envelope 11,
// dataset schema, Nutzdaten schema, attachments schema.
namespace vopa::resources::kttanmeldunghh_3 {
extern const EmbeddedTables schemas;
}
namespace vopa::resources::kttanzeigehh_3 {
extern const EmbeddedTables schemas;
}
namespace vopa::resources::uenstanmeldungbe_3 {
extern const EmbeddedTables schemas;
}
namespace vopa::resources::uenstanzeigebe_3 {
extern const EmbeddedTables schemas;
}
namespace vopa::resources::vgnanmeldungbe_2 {
extern const EmbeddedTables schemas;
}
namespace vopa::resources::vgnanmeldunghb_2 {
extern const EmbeddedTables schemas;
}
namespace vopa::resources::vgnanmeldunghh_2 {
extern const EmbeddedTables schemas;
}
namespace vopa::resources::vgnanzeigebe_3 {
extern const EmbeddedTables schemas;
}
namespace vopa::resources::vgnanzeigehh_3 {
extern const EmbeddedTables schemas;
}
namespace vopa::resources::wtbanmeldunghb_2 {
extern const EmbeddedTables schemas;
}
