#pragma once

#include <string>

#include "generated/common/DatasetTables.h"

namespace vopa::generated {

// The dataset's own XML schema, written from its tables: the root element (the header's
// qXMLRootElementName in its DVLNamespace, with a required version fixed to the AppVersion)
// holding every root container but "/Anhaenge", which has a schema of its own. Each element lists
// its fields first, then its sub-containers, both in table order, as the QXML writer orders them;
// transient fields are left out because the writer never writes them. Every element is optional,
// a container may repeat up to its maximum, and values are texts: their formats are the formal
// check's business. Throws std::invalid_argument when a field or container has no parent
// container in the tables.
std::string writeDatasetSchema(const DatasetTables& tabellen);

}  // namespace vopa::generated
