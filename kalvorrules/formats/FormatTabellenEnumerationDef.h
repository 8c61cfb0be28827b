#pragma once

namespace kalvorrules_54_0 {

// Parameters of a closed list taken from a column of a table of the table cache (Feldtyp 9).
struct FormatTabellenEnumerationDef {
  const char* errorText;  // "" for the catalogue text
  const char* tableName;
  const char* columnName;
  const char* const* keyColumns;  // may be null, else ends with a null pointer
};

}  // namespace kalvorrules_54_0
