#pragma once

#include <cstdint>

namespace kalvorrules_54_0 {

// Parameters of a free-text field (Feldtyp 1).
struct FormatStringDef {
  std::int32_t minLength;  // characters, tested when above 0
  std::int32_t maxLength;  // characters, tested when above 0
  std::int32_t minLaenge;  // what the field metadata reports
  std::int32_t maxLaenge;
  const char* pattern;           // whole-value pattern, "" for none
  const char* patternErrorText;  // may hold "$Feld$" and "$Feld.Wert$"
  bool lineBreaksAllowed;
  bool ungeprueft;  // exempt from the formal check and passed through unconverted
};

}  // namespace kalvorrules_54_0
