/*
 * Binds the static tables of UENSTAnzeigeBE_3 to the common metadata base class, hands out one
 * shared object of it and answers property queries by key from the header record.
 */
#include "generated/uenstanzeigebe_3/Meta_vopa_uenstanzeigebe_3.h"

#include "generated/common/DatasetProperty.h"
#include "generated/uenstanzeigebe_3/MetaTabellen.h"

namespace vopa_uenstanzeigebe_3 {

Meta_vopa_uenstanzeigebe_3::Meta_vopa_uenstanzeigebe_3() : DatasetMetadata(kTabellen) {}

Meta_vopa_uenstanzeigebe_3* Meta_vopa_uenstanzeigebe_3::instance() {
  // Built on the first call; C++ guarantees a single construction even when several threads arrive
  // together. Callers get a pointer to this static object and must not delete it.
  static Meta_vopa_uenstanzeigebe_3 metadaten;
  return &metadaten;
}

boost::any Meta_vopa_uenstanzeigebe_3::getProperty(const std::string& key) {
  return vopa::generated::getDatasetProperty(kDatenartDef, key);
}

}  // namespace vopa_uenstanzeigebe_3
