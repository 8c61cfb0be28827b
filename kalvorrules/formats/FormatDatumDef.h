#pragma once

#include <cstdint>

namespace kalvorrules_54_0 {

// Parameters of a date field (Feldtyp 2), written by the generated metadata.
struct FormatDatumDef {
  // Date pattern such as "dd.MM.yyyy".
  const char* pattern;
  // Dates before the year 1900 are errors.
  bool ZusatzPruefung;
  // Kind of partial knowledge, 0 to 3 (Teilbekanntheit).
  std::int32_t Teilbekanntheit;
};

}  // namespace kalvorrules_54_0
