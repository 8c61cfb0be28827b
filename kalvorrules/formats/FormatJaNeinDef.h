#pragma once

namespace kalvorrules_54_0 {

// Parameters of a yes/no field (Feldtyp 5).
struct FormatJaNeinDef {
  const char* trueValue;
  const char* falseValue;
};

}  // namespace kalvorrules_54_0
