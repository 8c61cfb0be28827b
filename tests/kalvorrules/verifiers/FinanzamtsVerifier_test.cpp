/*
 * Tests the verifiers that lean on the host's tax-office definitions: federal tax number,
 * tax-office number, state code and criminal case number. A fake built by bund supplies the known
 * states, offices and check-digit procedure, and it records the query for a procedure so that a
 * test can read it back. Without definitions the first three accept any value, while the criminal
 * case number is still tested for form and check digit. Conversions hand the value through without
 * verifying it.
 */
#include "kalvorrules/verifiers/FinanzamtsVerifier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "tests/kalvorrules/verifiers/VerifierFaelle.h"
#include "tests/kalvorrules/verifiers/fakes/FakeDefdatenSteuernummer.h"

namespace kalvorrules_54_0 {
namespace {

using Ids = IFeldtypVordefiniertFehlerIds;
using verifiertest::expectIds;
using verifiertest::VerifierFall;

// State 91 with three district digits and the 11er-Verfahren; tax offices 1111 and 2241 besides
// Hamburg's 2216.
fakes::FakeDefdatenSteuernummer bund() {
  fakes::FakeDefdatenSteuernummer d = fakes::hamburg();
  d.formatierungen.emplace(91, fakes::FakeFormatierung(4, 3, 4, "", "", "", ""));
  // Worked through for 9116012345674: the first twelve digits times these weights add up to 128,
  // 128 modulo 11 is 7, and 11 - 7 gives the last digit 4.
  d.verfahren.emplace(91,
                      fakes::FakeVerfahren("11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}));
  d.bufaNummern.insert({1111, 2241});
  d.laenderkuerzel.insert("HH");
  return d;
}

TEST(BundessteuernummerVerifier, FederalFormOfState91) {
  const fakes::FakeDefdatenSteuernummer definitionen = bund();
  // The number reads as state 91, office digits 16, a fixed 0, district 123, four more digits and
  // the check digit. The row with 91161 breaks the fixed 0.
  const VerifierFall faelle[] = {
      {"9116012345674", 0},
      {"9116012345675", Ids::BUNDESSTEUERNUMMER_UNGUELTIG},
      {"9216012345674", Ids::BUNDESSTEUERNUMMER_UNGUELTIG},  // another state
      {"9116112345674", Ids::BUNDESSTEUERNUMMER_UNGUELTIG},
      {"9116000045674", Ids::BUNDESSTEUERNUMMER_UNGUELTIG},  // district 000
      {"911601234567", Ids::BUNDESSTEUERNUMMER_UNGUELTIG},
  };
  expectIds(BundessteuernummerVerifier::getInstance(), faelle, &definitionen);
  // One more valid number is verified so that the recorded query belongs to a known value. It
  // holds the state 91, then -1, and the district 123 from digits six to eight.
  BundessteuernummerVerifier::getInstance().verify("9116012345674", &definitionen);
  EXPECT_EQ(definitionen.verfahrenAnfrage, (std::vector<std::int32_t>{91, -1, 123}));
}

TEST(FinanzamtsVerifier, WithoutDefinitionsOnlyTheCriminalCaseNumberIsTested) {
  for (const std::string value : {"", "abc", "123", "12345", "9216012345674"}) {
    EXPECT_EQ(BundessteuernummerVerifier::getInstance().verify(value, nullptr), 0) << value;
    EXPECT_EQ(BundesfinanzamtsnummerVerifier::getInstance().verify(value, nullptr), 0) << value;
    EXPECT_EQ(LaenderkuerzelVerifier::getInstance().verify(value, nullptr), 0) << value;
    EXPECT_EQ(StrafAzVerifier::getInstance().verify(value, nullptr), Ids::STRAFAZ_FORMAL_UNGUELTIG)
        << value;
  }
  // Office 9999 is not among the fake's offices, but with no definitions the office step drops
  // out. The next value shows that the check digit is still enforced.
  EXPECT_EQ(StrafAzVerifier::getInstance().verify("9999D202312345674", nullptr), 0);
  EXPECT_EQ(StrafAzVerifier::getInstance().verify("2241D202312345675", nullptr),
            Ids::STRAFAZ_PRUEFZIFFER_UNGUELTIG);
}

TEST(BundesfinanzamtsnummerVerifier, FourDigitsKnownToTheHost) {
  const fakes::FakeDefdatenSteuernummer definitionen = bund();
  // The form is tested before the host is asked. The value +216 has four characters and would
  // parse as a number, so it shows that each character must be a digit.
  const VerifierFall faelle[] = {
      {"2216", 0},
      {"2217", Ids::BUFANR_UNGUELTIG},
      {"123", Ids::BUFANR_FORMAL_UNGUELTIG},
      {"12345", Ids::BUFANR_FORMAL_UNGUELTIG},
      {"22a6", Ids::BUFANR_FORMAL_UNGUELTIG},
      {"+216", Ids::BUFANR_FORMAL_UNGUELTIG},
      {"", Ids::BUFANR_FORMAL_UNGUELTIG},
  };
  expectIds(BundesfinanzamtsnummerVerifier::getInstance(), faelle, &definitionen);
}

TEST(LaenderkuerzelVerifier, PassesTheCodeUnchanged) {
  const fakes::FakeDefdatenSteuernummer definitionen = bund();
  // The code is looked up as given. A leading space or lower case makes it unknown, although HH
  // itself is accepted.
  const VerifierFall faelle[] = {
      {"HH", 0},
      {"hh", Ids::LAENDERKUERZEL_UNGUELTIG},
      {" HH", Ids::LAENDERKUERZEL_UNGUELTIG},
      {"BE", Ids::LAENDERKUERZEL_UNGUELTIG},
  };
  expectIds(LaenderkuerzelVerifier::getInstance(), faelle, &definitionen);
}

// The products of real file numbers leave the 64-bit range; the check digit is that of the
// wrapped product, whose sign then decides the remainder.
TEST(StrafAzVerifier, FormTaxOfficeThenCheckDigitOfTheWrappedProduct) {
  const fakes::FakeDefdatenSteuernummer definitionen = bund();
  // In the rows that name a remainder, the check digit is 11 minus its absolute value: -5 gives 6,
  // -10 gives 1 and 7 gives 4. C++ gives the remainder the sign of the dividend, so the sign has
  // to be dropped before the subtraction. The two rows with office 2217 differ only in their last
  // digit, and both still report the office.
  const VerifierFall faelle[] = {
      {"2241D202312345676", 0},  // wrapped product negative, remainder -5
      {"2241D202300000011", 0},  // remainder -10
      {"2216D202312345674", 0},  // wrapped product positive, remainder 7
      {"1111D000000000010", 0},
      {"2241D202312345675", Ids::STRAFAZ_PRUEFZIFFER_UNGUELTIG},
      {"2216D202312345676", Ids::STRAFAZ_PRUEFZIFFER_UNGUELTIG},
      {"1111D000000000011", Ids::STRAFAZ_PRUEFZIFFER_UNGUELTIG},
      {"2217D202312345676", Ids::STRAFAZ_FINANZAMT_UNGUELTIG},
      {"2217D202312345675", Ids::STRAFAZ_FINANZAMT_UNGUELTIG},  // before the check digit
      {"2241d202312345676", Ids::STRAFAZ_FORMAL_UNGUELTIG},
      {"2241D20231234567", Ids::STRAFAZ_FORMAL_UNGUELTIG},
      {"2241D2023123456761", Ids::STRAFAZ_FORMAL_UNGUELTIG},
      {"2241-202312345676", Ids::STRAFAZ_FORMAL_UNGUELTIG},
  };
  expectIds(StrafAzVerifier::getInstance(), faelle, &definitionen);
}

TEST(FinanzamtsVerifier, ConversionsKeepTheValue) {
  const fakes::FakeDefdatenSteuernummer definitionen = bund();
  EXPECT_EQ(BundessteuernummerVerifier::getInstance().toIntern("9116012345674", &definitionen),
            ConversionResult("9116012345674", ""));
  // An empty text fails verify but converts without a message, even when no definitions are given.
  EXPECT_EQ(StrafAzVerifier::getInstance().toDisplay("", nullptr), ConversionResult("", ""));
}

}  // namespace
}  // namespace kalvorrules_54_0
