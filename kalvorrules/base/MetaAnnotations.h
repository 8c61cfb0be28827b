#pragma once

#include <string>

namespace kalvorrules_54_0 {

class IMetaDatenartVZApp;
class IMetaFeld;

// The metadata values that steer the QXML writer, each read under its fixed key in its fixed type.
// They catch nothing: a key the entity does not allow fails with the entity's exception, a value
// that is absent or of another type with boost::bad_any_cast.

// "qXMLRootElementName"
std::string getRootElementName(const IMetaDatenartVZApp& datenart);
// "qXMLSchemaSpecificationVersion"
std::string getSchemaSpecificationVersion(const IMetaDatenartVZApp& datenart);
// "DVLNamespace"
std::string getDVLNamespace(const IMetaDatenartVZApp& datenart);
// "AnhaengeVersion"
std::string getAnhaengeVersion(const IMetaDatenartVZApp& datenart);
// "AnhaengeNamespace"
std::string getAnhaengeNamespace(const IMetaDatenartVZApp& datenart);
// "qXMLRootGroupLevelAsRoot", stored as bool; a text such as "true" fails.
bool isRootGroupLevelAsRoot(const IMetaDatenartVZApp& datenart);
// "TransientField" of a field, stored as bool.
bool isTransientField(const IMetaFeld& feld);

}  // namespace kalvorrules_54_0
