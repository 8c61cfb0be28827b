#include "kalvorrules/core/MetaAnnotations.h"

#include <boost/any.hpp>

#include "kalvorrules/meta/IMetaDatenartVZApp.h"
#include "kalvorrules/meta/IMetaFeld.h"

namespace kalvorrules_54_0 {
namespace {

const std::string KEY_ROOT_ELEMENT_NAME = "qXMLRootElementName";
const std::string KEY_SCHEMA_SPECIFICATION_VERSION = "qXMLSchemaSpecificationVersion";
const std::string KEY_DVL_NAMESPACE = "DVLNamespace";
const std::string KEY_ANHAENGE_VERSION = "AnhaengeVersion";
const std::string KEY_ANHAENGE_NAMESPACE = "AnhaengeNamespace";
const std::string KEY_ROOT_GROUP_LEVEL_AS_ROOT = "qXMLRootGroupLevelAsRoot";
const std::string KEY_TRANSIENT_FIELD = "TransientField";

template <class T>
const T& annotation(const IMetaEntity& entity, const std::string& key) {
  return boost::any_cast<const T&>(entity.getWert(key));
}

}  // namespace

std::string getRootElementName(const IMetaDatenartVZApp& datenart) {
  return annotation<std::string>(datenart, KEY_ROOT_ELEMENT_NAME);
}

std::string getSchemaSpecificationVersion(const IMetaDatenartVZApp& datenart) {
  return annotation<std::string>(datenart, KEY_SCHEMA_SPECIFICATION_VERSION);
}

std::string getDVLNamespace(const IMetaDatenartVZApp& datenart) {
  return annotation<std::string>(datenart, KEY_DVL_NAMESPACE);
}

std::string getAnhaengeVersion(const IMetaDatenartVZApp& datenart) {
  return annotation<std::string>(datenart, KEY_ANHAENGE_VERSION);
}

std::string getAnhaengeNamespace(const IMetaDatenartVZApp& datenart) {
  return annotation<std::string>(datenart, KEY_ANHAENGE_NAMESPACE);
}

bool isRootGroupLevelAsRoot(const IMetaDatenartVZApp& datenart) {
  return annotation<bool>(datenart, KEY_ROOT_GROUP_LEVEL_AS_ROOT);
}

bool isTransientField(const IMetaFeld& feld) {
  return annotation<bool>(feld, KEY_TRANSIENT_FIELD);
}

}  // namespace kalvorrules_54_0
