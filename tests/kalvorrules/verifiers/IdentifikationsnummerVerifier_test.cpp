/*
 * Runs tables of values through three verifiers for personal and business identification numbers
 * and compares the id of the first rule that fails. The number with the "DE" prefix is tested with
 * and without its five-digit suffix, and each form is refused by the other's verifier.
 */
#include "kalvorrules/verifiers/IdentifikationsnummerVerifier.h"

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

TEST(IdNrVerifier, LengthFormDigitRuleCheckDigitTestNumber) {
  // The digit rule looks at the first ten digits, the eleventh is the check digit. For 8609574271
  // the running product ends at 2, and 11 - 2 gives 9. The order of the rules matters: 12345678901
  // also has a wrong check digit but reports the digit rule, and 01234567813 reports its check
  // digit, because only an otherwise valid number with a leading zero counts as a test number.
  const VerifierFall faelle[] = {
      {"86095742719", 0},
      {"12345670110", 0},                                // final product 1: check digit 0
      {"12345678911", 0},                                // 1 twice
      {"12345671813", 0},                                // 1 three times, not in a row
      {"11123456780", Ids::IDNR_ZIFFERNREGEL_VERLETZT},  // three times in a row
      {"11112345678", Ids::IDNR_ZIFFERNREGEL_VERLETZT},  // four times
      {"11223456789", Ids::IDNR_ZIFFERNREGEL_VERLETZT},  // two digits twice
      {"12345678901", Ids::IDNR_ZIFFERNREGEL_VERLETZT},  // ten different digits
      {"86095742718", Ids::IDNR_PRUEFZIFFER_UNGUELTIG},
      {"01234567812", Ids::IDNR_TESTNUMMER},
      {"01234567813", Ids::IDNR_PRUEFZIFFER_UNGUELTIG},
      {"860957427190", Ids::IDNR_LAENGE_UNGUELTIG},
      {"8609574271", Ids::IDNR_LAENGE_UNGUELTIG},
      {"", Ids::IDNR_LAENGE_UNGUELTIG},
      {"8609574271a", Ids::IDNR_FORMAL_UNGUELTIG},
      {"+8609574271", Ids::IDNR_FORMAL_UNGUELTIG},
  };
  expectIds(IdNrVerifier::getInstance(), faelle);
}

TEST(WIdNrVerifier, GermanCheckWithLeadingZero) {
  // The ninth digit checks the eight before it: 01234567 yields 9, so DE012345679 passes despite
  // its leading zero.
  const VerifierFall faelle[] = {
      {"DE123456788", 0},
      {"DE012345679", 0},
      {"DE123456789", Ids::WIDNR_UNGUELTIG},
      {"de123456788", Ids::WIDNR_FORMAL_UNGUELTIG},
      {"DE12345678", Ids::WIDNR_FORMAL_UNGUELTIG},
      {"DE123456788-00001", Ids::WIDNR_FORMAL_UNGUELTIG},
      {"", Ids::WIDNR_FORMAL_UNGUELTIG},
  };
  expectIds(WIdNrVerifier::getInstance(), faelle);
}

TEST(WIdNrUVerifier, DistinguishingNumberFrom00001To99999) {
  // The suffix needs exactly five digits and may not be all zeros. Its form is judged along with
  // the rest before the check digit, so only a well-formed value can report WIDNRU_UNGUELTIG.
  const VerifierFall faelle[] = {
      {"DE123456788-00001", 0},
      {"DE012345679-99999", 0},
      {"DE123456788-01000", 0},
      {"DE123456788-00000", Ids::WIDNRU_FORMAL_UNGUELTIG},
      {"DE123456788-1", Ids::WIDNRU_FORMAL_UNGUELTIG},
      {"DE123456788-123456", Ids::WIDNRU_FORMAL_UNGUELTIG},
      {"DE123456788", Ids::WIDNRU_FORMAL_UNGUELTIG},
      {"DE123456789-00001", Ids::WIDNRU_UNGUELTIG},
  };
  expectIds(WIdNrUVerifier::getInstance(), faelle);
}

}  // namespace
}  // namespace kalvorrules_54_0
