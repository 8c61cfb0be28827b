#pragma once

#include <cstdint>

namespace kalvorrules_54_0 {

// Parameters of a date-range field (Feldtyp 3), written by the generated metadata.
struct FormatDatumBereichDef {
  // Date pattern of each of the two dates.
  const char* pattern;
  // Dates before the year 1900 are errors.
  bool ZusatzPruefung;
  // Text between the two dates.
  const char* separator;
  // Year-change mode: 0 none, 1 the end lies in the next year, 2 the start in the year before.
  std::int32_t Jahreswechsel;
};

}  // namespace kalvorrules_54_0
