#include "kalvorrules/base/MetaAnnotations.h"

#include <boost/any.hpp>

#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"

namespace kalvorrules_54_0 {
namespace {

template <class T>
const T& annotation(const IMetaEntity& entity, const std::string& key) {
  return boost::any_cast<const T&>(entity.getWert(key));
}

}  // namespace

std::string getRootElementName(const IMetaDatenartVZApp& datenart) {
  return annotation<std::string>(datenart, MetaDatenartKeys::KEY_qXMLRootElementName);
}

std::string getSchemaSpecificationVersion(const IMetaDatenartVZApp& datenart) {
  return annotation<std::string>(datenart, MetaDatenartKeys::KEY_qXMLSchemaSpecificationVersion);
}

std::string getDVLNamespace(const IMetaDatenartVZApp& datenart) {
  return annotation<std::string>(datenart, MetaDatenartKeys::KEY_DVLNamespace);
}

std::string getAnhaengeVersion(const IMetaDatenartVZApp& datenart) {
  return annotation<std::string>(datenart, MetaDatenartKeys::KEY_AnhaengeVersion);
}

std::string getAnhaengeNamespace(const IMetaDatenartVZApp& datenart) {
  return annotation<std::string>(datenart, MetaDatenartKeys::KEY_AnhaengeNamespace);
}

bool isRootGroupLevelAsRoot(const IMetaDatenartVZApp& datenart) {
  return annotation<bool>(datenart, MetaDatenartKeys::KEY_qXMLRootGroupLevelAsRoot);
}

bool isTransientField(const IMetaFeld& feld) {
  return annotation<bool>(feld, MetaFeldKeys::KEY_TransientField);
}

}  // namespace kalvorrules_54_0
