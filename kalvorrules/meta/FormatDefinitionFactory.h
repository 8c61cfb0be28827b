#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "kalvorrules/formats/IFormatDefinition.h"

namespace kalvorrules_54_0 {

class ITableCache;

// Hands out the dataset's table cache. Asked only for Feldtyp 9, so a dataset without a cache
// (whose getTableCache throws) still builds every other format.
using TableCacheSource = std::function<ITableCache*()>;

// A new format of the class of the Feldtyp code, built from record, which must be the parameter
// record of that code's type. Null for a code that has no format class (no exception); errors
// of a constructor and of the table cache source propagate.
std::unique_ptr<IFormatDefinition> createFormatDefinition(std::int32_t code, const void* record,
                                                          const TableCacheSource& tableCache);

// As createFormatDefinition, but never null: a code without a format class throws
// std::invalid_argument "Unbekannter Feldtyp <code>: keine Formatdefinition vorhanden". The field
// metadata builds its format through this, so no field ever holds a null format.
std::unique_ptr<IFormatDefinition> createCheckedFormatDefinition(
    std::int32_t code, const void* record, const TableCacheSource& tableCache);

}  // namespace kalvorrules_54_0
