/*
 * Runs VAT identification numbers through the verifier for all countries and through the one for
 * German numbers without their prefix, comparing the id of the first rule that fails.
 */
#include "kalvorrules/verifiers/UStIdNrVerifier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "tests/kalvorrules/verifiers/VerifierFaelle.h"

namespace kalvorrules_54_0 {
namespace {

using Ids = IFeldtypVordefiniertFehlerIds;
using verifiertest::expectIds;
using verifiertest::VerifierFall;

TEST(UStIdNrVerifier, FormLengthThenCountryCheck) {
  // The general length limits apply after the form: 6 characters are too few and 7 pass, 14 pass
  // and 15 are too many, while DE has a length id of its own. '+' and '*' survive the form check
  // and are left to the country check. For FR32123456789, 123456789 mod 97 is 39, and (12 + 3 *
  // 39) mod 97 gives the key 32.
  const VerifierFall faelle[] = {
      {"DE123456788", 0},
      {"DE123456789", Ids::USTIDNR_UNGUELTIG},
      {"DE12345678", Ids::USTIDNR_LAENGE_DE_UNGUELTIG},
      {"DE1234567880", Ids::USTIDNR_LAENGE_DE_UNGUELTIG},
      {"de123456788", Ids::USTIDNR_FORMAL_UNGUELTIG},
      {"D", Ids::USTIDNR_FORMAL_UNGUELTIG},
      {"", Ids::USTIDNR_FORMAL_UNGUELTIG},
      {"ATU12345675", 0},
      {"ATU123", Ids::USTIDNR_ZU_KURZ},
      {"ATU1234", Ids::USTIDNR_UNGUELTIG},  // length passes, the Austrian check does not
      {"AT", Ids::USTIDNR_ZU_KURZ},
      {"FR1234567890123", Ids::USTIDNR_ZU_LANG},
      {"FR32123456789", 0},
      {"FR0G123456789", 0},
      {"FR+2123456789", Ids::USTIDNR_UNGUELTIG},  // '+' only for the Netherlands
      {"FR-2123456789", Ids::USTIDNR_FORMAL_UNGUELTIG},
      {"NL123456782B01", 0},
      {"NL123456728+02", 0},
      {"NL123456782*01", Ids::USTIDNR_UNGUELTIG},  // reaches the Dutch check
      {"IE1234567T", 0},
      {"IE1234567t", Ids::USTIDNR_UNGUELTIG},
      {"ES B7654321D", Ids::USTIDNR_FORMAL_UNGUELTIG},
      {"ESB7654321D", 0},
      {"IT12345670017", 0},
      {"CY10345670V", 0},
      {"BG123456786", 0},
      {"GB123456782", 0},
      {"XI123456782", 0},
      {"XI123456782000", Ids::USTIDNR_UNGUELTIG},
      {"EL123456783", 0},
      {"GR123456783", Ids::USTIDNR_UNGUELTIG},  // Greece is EL
      {"US123456783", Ids::USTIDNR_UNGUELTIG},  // no check for the code
  };
  expectIds(UStIdNrVerifier::getInstance(), faelle);
}

TEST(DeutscheUStIdNrVerifier, NineDigitsWithoutLeadingZeroAndCheckDigit) {
  // Length is judged before form, so "DE1234567" with its nine characters gets as far as the form
  // check. 012345679 has a correct check digit, yet is refused for its leading zero, which
  // WIdNrVerifier accepts after "DE".
  const VerifierFall faelle[] = {
      {"123456788", 0},
      {"12345678", Ids::DE_USTIDNR_LAENGE_UNGUELTIG},
      {"1234567880", Ids::DE_USTIDNR_LAENGE_UNGUELTIG},
      {"", Ids::DE_USTIDNR_LAENGE_UNGUELTIG},
      {"DE1234567", Ids::DE_USTIDNR_FORMAL_UNGUELTIG},
      {"012345679", Ids::DE_USTIDNR_FORMAL_UNGUELTIG},
      {"12345678a", Ids::DE_USTIDNR_FORMAL_UNGUELTIG},
      {"123456789", Ids::DE_USTIDNR_UNGUELTIG},
  };
  expectIds(DeutscheUStIdNrVerifier::getInstance(), faelle);
}

}  // namespace
}  // namespace kalvorrules_54_0
