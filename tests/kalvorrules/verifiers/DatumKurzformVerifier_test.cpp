/*
 * Checks the two short date forms, month with year and day with month and year, both with a
 * two-digit year. Each table pairs a text with 0 or the one id that stands for a wrong form as
 * well as for an impossible date.
 */
#include "kalvorrules/verifiers/DatumKurzformVerifier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "tests/kalvorrules/verifiers/VerifierFaelle.h"

namespace kalvorrules_54_0 {
namespace {

using verifiertest::expectIds;
using verifiertest::VerifierFall;

constexpr std::int32_t kUngueltig = IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG;

TEST(DatumMMJJVerifier, MonthsOneToTwelve) {
  // The month is judged as a pair of digits: 10 and 12 pass, while 13, 19 and 20 fail, as does 1
  // without its leading zero.
  const VerifierFall faelle[] = {
      {"12.99", 0},           {"01.00", 0},          {"10.26", 0},          {"00.99", kUngueltig},
      {"13.99", kUngueltig},  {"19.05", kUngueltig}, {"1.99", kUngueltig},  {"01/99", kUngueltig},
      {"01.999", kUngueltig}, {"", kUngueltig},      {"20.05", kUngueltig},
  };
  expectIds(DatumMMJJVerifier::getInstance(), faelle);
}

TEST(DatumTTMMJJVerifier, DaysOfTheirMonth) {
  // February 29 shows the leap years: 00, 04 and 96 have one, 01 does not. Year 00 therefore
  // counts as 2000, since 1900 was no leap year.
  const VerifierFall faelle[] = {
      {"29.02.00", 0},          {"29.02.04", 0},          {"29.02.96", 0},
      {"28.02.01", 0},          {"29.02.01", kUngueltig}, {"30.02.04", kUngueltig},
      {"31.04.20", kUngueltig}, {"30.04.20", 0},          {"31.11.20", kUngueltig},
      {"31.05.20", 0},          {"31.12.20", 0},          {"32.01.20", kUngueltig},
      {"00.05.20", kUngueltig}, {"15.00.20", kUngueltig}, {"15.13.20", kUngueltig},
      {"01.10.20", 0},          {"5.05.20", kUngueltig},  {"05.05.2020", kUngueltig},
      {"05-05-20", kUngueltig}, {"", kUngueltig},
  };
  expectIds(DatumTTMMJJVerifier::getInstance(), faelle);
}

}  // namespace
}  // namespace kalvorrules_54_0
