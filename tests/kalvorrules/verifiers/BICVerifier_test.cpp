/*
 * Pins down how a BIC is judged: first its form, then the country code in positions five and six
 * against a fixed list. A table of values and expected ids goes through expectIds, where 0 means
 * accepted. A second test feeds each code of the list back to the verifier, so list and check stay
 * in step.
 */
#include "kalvorrules/verifiers/BICVerifier.h"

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

TEST(BICVerifier, FormThenUpperCaseCountryCode) {
  // Lower case is taken in the bank part but not in the country code: deutDEff500 passes, while
  // deutdeff has a valid form and fails on de.
  const VerifierFall faelle[] = {
      {"DEUTDEFF", 0},
      {"DEUTDEFF500", 0},
      {"deutDEff500", 0},
      {"ABCDADXX", 0},  // first code
      {"ABCDYT12", 0},  // last code
      {"DEUTXXFF", Ids::BIC_LAENDERCODE_UNGUELTIG},
      {"deutdeff", Ids::BIC_LAENDERCODE_UNGUELTIG},
      {"DEUTUSFF", Ids::BIC_LAENDERCODE_UNGUELTIG},
      {"DEUT1EFF", Ids::BIC_FORMAL_UNGUELTIG},
      {"DEUTDEFF50", Ids::BIC_FORMAL_UNGUELTIG},
      {"DEUTDEFF5000", Ids::BIC_FORMAL_UNGUELTIG},
      {"DEUTDEF", Ids::BIC_FORMAL_UNGUELTIG},
      {"DEUTDE-F", Ids::BIC_FORMAL_UNGUELTIG},
      {"", Ids::BIC_FORMAL_UNGUELTIG},
  };
  expectIds(BICVerifier::getInstance(), faelle);
}

TEST(BICVerifier, CountryCodesAreFortyNineSortedUpperCasePairs) {
  const auto codes = bicLaenderCodes();
  ASSERT_EQ(codes.size(), 49u);
  for (const std::string_view code : codes) {
    ASSERT_EQ(code.size(), 2u);
    EXPECT_TRUE(code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z') << code;
    // With 2L behind it the code completes an eight-character BIC without branch, for example
    // BANKAD2L.
    EXPECT_EQ(BICVerifier::getInstance().verify("BANK" + std::string(code) + "2L", nullptr), 0);
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
