#pragma once

#include <cstdint>

namespace kalvorrules_54_0 {

// Parameters of a number or money field (Feldtyp 0), as the generated tables write them.
struct FormatZahlDef {
  bool negativeSignAllowed;
  bool zeroAllowed;
  bool leadingZerosAllowed;
  std::int32_t numberOfDigitsBeforeDecimalPoint;  // -1: no limit
  std::int32_t numberOfDecimalPlaces;
  std::int32_t maxNumberOfDecimalPlaces;  // -1: exactly numberOfDecimalPlaces
  std::int32_t minLength;                 // tested; -1: none
  std::int32_t minLaenge;                 // reported as "MinLaenge"
  std::int32_t maxLength;                 // tested; -1: none
  std::int32_t maxLaenge;                 // reported as "MaxLaenge"
  bool isMoneyAmount;
  const char* minValue;  // decimal text with ".", "" for none
  const char* maxValue;
};

}  // namespace kalvorrules_54_0
