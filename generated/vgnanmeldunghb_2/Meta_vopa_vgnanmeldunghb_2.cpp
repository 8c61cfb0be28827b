/*
 * Gives callers one shared metadata object for the dataset: the constructor hands the static
 * tables to the base class, instance() supplies the object, and getProperty answers key lookups
 * from the header record kDatenartDef.
 */
#include "generated/vgnanmeldunghb_2/Meta_vopa_vgnanmeldunghb_2.h"

#include "generated/common/DatasetProperty.h"
#include "generated/vgnanmeldunghb_2/MetaTabellen.h"

namespace vopa_vgnanmeldunghb_2 {

Meta_vopa_vgnanmeldunghb_2::Meta_vopa_vgnanmeldunghb_2() : DatasetMetadata(kTabellen) {}

Meta_vopa_vgnanmeldunghb_2* Meta_vopa_vgnanmeldunghb_2::instance() {
  // Built on the first call, with initialization guarded by the language against concurrent first
  // calls; callers get a pointer to a static and must not delete it.
  static Meta_vopa_vgnanmeldunghb_2 metadaten;
  return &metadaten;
}

boost::any Meta_vopa_vgnanmeldunghb_2::getProperty(const std::string& key) {
  return vopa::generated::getDatasetProperty(kDatenartDef, key);
}

}  // namespace vopa_vgnanmeldunghb_2
