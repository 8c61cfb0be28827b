/*
 * Hands the dataset's static tables to the DatasetMetadata base and serves them through one shared
 * object, with properties looked up by key in the header record.
 */
#include "generated/vgnanzeigebe_3/Meta_vopa_vgnanzeigebe_3.h"

#include "generated/common/DatasetProperty.h"
#include "generated/vgnanzeigebe_3/MetaTabellen.h"

namespace vopa_vgnanzeigebe_3 {

Meta_vopa_vgnanzeigebe_3::Meta_vopa_vgnanzeigebe_3() : DatasetMetadata(kTabellen) {}

Meta_vopa_vgnanzeigebe_3* Meta_vopa_vgnanzeigebe_3::instance() {
  // Built on the first call, with thread-safe initialization guaranteed by the language, and kept
  // until program exit; callers get a pointer they must not delete.
  static Meta_vopa_vgnanzeigebe_3 metadaten;
  return &metadaten;
}

boost::any Meta_vopa_vgnanzeigebe_3::getProperty(const std::string& key) {
  return vopa::generated::getDatasetProperty(kDatenartDef, key);
}

}  // namespace vopa_vgnanzeigebe_3
