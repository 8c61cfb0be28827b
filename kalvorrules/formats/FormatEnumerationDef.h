#pragma once

namespace kalvorrules_54_0 {

// Parameters of a closed list of values (Feldtyp 7). Lists end with a null pointer.
struct FormatEnumerationDef {
  const char* errorText;  // "" for the catalogue text
  const char* const* values;
  const char* const* displayValues;  // may be null; paired with values by position
  const char* const* categoryNames;  // may be null
  // The categories of every value in turn: all of the first value, then of the second, ...
  const char* const* categoryValues;
  const char* sValue;  // preset value, "" for none
};

}  // namespace kalvorrules_54_0
