/*
 * Runs two IBAN verifiers over one shared table of values and compares the finding ids each
 * returns. They differ mainly in the country tables they consult: IBANVerifier rejects a country
 * it does not find, while IBANinternationalVerifier then judges by the check digits alone. Further
 * tests confirm that conversions leave values alone, and address the country tables and the check
 * digit routine directly.
 */
#include "kalvorrules/verifiers/IBANVerifier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "kalvorrules/verifiers/IbanLaenderMuster.h"

namespace kalvorrules_54_0 {
namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

// One value with the id expected from each verifier, where 0 means accepted.
struct Fall {
  std::string iban;
  std::int32_t iban_;
  std::int32_t international;
};

TEST(IBANVerifier, BothVerifiersByTheirCountryTables) {
  // Check digits that differ by 97 leave the same remainder, hence the pairs 02/99, 97/00 and
  // 98/01, of which only one each is accepted. The country format is judged before the check
  // digits: the German number that is one digit short fails both, yet reports the format. Whether
  // lower-case letters are allowed after the code depends on the country's pattern, so "nwbk"
  // fails for GB while "ag" passes for MD.
  const Fall faelle[] = {
      {"DE89370400440532013000", 0, 0},
      {"DE88370400440532013000", Ids::IBAN_PRUEFZIFFER_UNGUELTIG,
       Ids::IBANINT_PRUEFZIFFER_UNGUELTIG},
      {"DE89370400440532013001", Ids::IBAN_PRUEFZIFFER_UNGUELTIG,
       Ids::IBANINT_PRUEFZIFFER_UNGUELTIG},
      // Check digits 00, 01 and 99 pass the remainder test but lie outside 02 to 98.
      {"DE02980676978997415926", 0, 0},
      {"DE99980676978997415926", Ids::IBAN_PRUEFZIFFER_UNGUELTIG,
       Ids::IBANINT_PRUEFZIFFER_UNGUELTIG},
      {"DE97939072836715422522", 0, 0},
      {"DE00939072836715422522", Ids::IBAN_PRUEFZIFFER_UNGUELTIG,
       Ids::IBANINT_PRUEFZIFFER_UNGUELTIG},
      {"DE98706146338969400272", 0, 0},
      {"DE01706146338969400272", Ids::IBAN_PRUEFZIFFER_UNGUELTIG,
       Ids::IBANINT_PRUEFZIFFER_UNGUELTIG},
      {"ZZ9810000027", Ids::IBAN_LAENDERCODE_UNGUELTIG, 0},
      {"ZZ0110000027", Ids::IBAN_LAENDERCODE_UNGUELTIG, Ids::IBANINT_PRUEFZIFFER_UNGUELTIG},
      // Account number ten zeros, right check digits.
      {"DE68370400440000000000", Ids::IBAN_LANDESFORMAT_UNGUELTIG,
       Ids::IBANINT_LANDESFORMAT_UNGUELTIG},
      {"DE8937040044053201300", Ids::IBAN_LANDESFORMAT_UNGUELTIG,
       Ids::IBANINT_LANDESFORMAT_UNGUELTIG},
      {"de89370400440532013000", Ids::IBAN_LAENDERCODE_UNGUELTIG, Ids::IBANINT_FORMAL_UNGUELTIG},
      {"DEx9370400440532013000", Ids::IBAN_FORMAL_UNGUELTIG, Ids::IBANINT_FORMAL_UNGUELTIG},
      {"DE89", Ids::IBAN_FORMAL_UNGUELTIG, Ids::IBANINT_FORMAL_UNGUELTIG},
      {"DE89-370400440532013000", Ids::IBAN_FORMAL_UNGUELTIG, Ids::IBANINT_FORMAL_UNGUELTIG},
      {"DE89370400440532013000 ", Ids::IBAN_FORMAL_UNGUELTIG, Ids::IBANINT_FORMAL_UNGUELTIG},
      {"", Ids::IBAN_FORMAL_UNGUELTIG, Ids::IBANINT_FORMAL_UNGUELTIG},
      {"GB29NWBK60161331926819", 0, 0},
      {"GB29nwbk60161331926819", Ids::IBAN_LANDESFORMAT_UNGUELTIG,
       Ids::IBANINT_LANDESFORMAT_UNGUELTIG},
      {"NL91ABNA0417164300", 0, 0},
      // A code in no table: unknown to IBAN, check digits only for IBANinternational.
      {"ZZ8212345678", Ids::IBAN_LAENDERCODE_UNGUELTIG, 0},
      {"ZZ12abc123", Ids::IBAN_LAENDERCODE_UNGUELTIG, 0},  // lower-case letters count as well
      {"ZZ8312345678", Ids::IBAN_LAENDERCODE_UNGUELTIG, Ids::IBANINT_PRUEFZIFFER_UNGUELTIG},
      // Vatican: in the table of IBAN only.
      {"VA57059001123000012345", 0, 0},
      {"VA5705900112300001234", Ids::IBAN_LANDESFORMAT_UNGUELTIG,
       Ids::IBANINT_PRUEFZIFFER_UNGUELTIG},
      // A country of the second international table only.
      {"AE070331234567890123456", Ids::IBAN_LAENDERCODE_UNGUELTIG, 0},
      {"AE07033123456789012345", Ids::IBAN_LAENDERCODE_UNGUELTIG,
       Ids::IBANINT_LANDESFORMAT_UNGUELTIG},
      {"MD24AG000225100013104168", 0, 0},
      {"MD24ag000225100013104168", 0, 0},
      {"FI2112345600000785", 0, 0},
      {"FI211234560000078", Ids::IBAN_LANDESFORMAT_UNGUELTIG, Ids::IBANINT_LANDESFORMAT_UNGUELTIG},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(IBANVerifier::getInstance().verify(f.iban, nullptr), f.iban_) << f.iban;
    // The expectations diverge where the tables do. A short VA number breaks the format known to
    // IBANVerifier, but here it has no pattern to break and fails on its check digits instead.
    EXPECT_EQ(IBANinternationalVerifier::getInstance().verify(f.iban, nullptr), f.international)
        << f.iban;
  }
}

TEST(IBANVerifier, ConversionsKeepTheValue) {
  // "kein IBAN" comes back unchanged with an empty message: conversion does not validate, so a
  // caller has to verify separately.
  for (const std::string value : {"", "DE89370400440532013000", "kein IBAN"}) {
    EXPECT_EQ(IBANVerifier::getInstance().toIntern(value, nullptr), ConversionResult(value, ""));
    EXPECT_EQ(IBANinternationalVerifier::getInstance().toDisplay(value, nullptr),
              ConversionResult(value, ""));
  }
}

TEST(IbanLaenderMuster, FindsExactTwoCharacterCodesOnly) {
  // The lookup answers an optional holding the pattern, and nullopt for a code it does not have.
  // Lower case, one letter and three letters must not match by prefix or by folding.
  EXPECT_EQ(findIbanLaenderMuster(ibanLaenderMuster(), "AD"),
            "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}");  // first entry
  EXPECT_EQ(findIbanLaenderMuster(ibanLaenderMuster(), "VA"), "VA[0-9]{2}[0-9]{3}[0-9]{15}");
  EXPECT_EQ(findIbanLaenderMuster(ibanLaenderMuster(), "de"), std::nullopt);
  EXPECT_EQ(findIbanLaenderMuster(ibanLaenderMuster(), "D"), std::nullopt);
  EXPECT_EQ(findIbanLaenderMuster(ibanLaenderMuster(), "DEU"), std::nullopt);
  EXPECT_EQ(findIbanLaenderMuster(ibanLaenderMuster(), "ZZ"), std::nullopt);
  // AA would sort before AD, the first entry, and ZZ is the highest two-letter code, so both ends
  // of the search are probed with codes that are absent.
  EXPECT_EQ(findIbanLaenderMuster(ibanLaenderMuster(), "AA"), std::nullopt);
  EXPECT_EQ(findIbanLaenderMuster(ibanLaenderMusterSepa(), "FI"), "FI[0-9]{2}[0-9]{3}[0-9]{11}");
  EXPECT_EQ(findIbanLaenderMuster(ibanLaenderMusterSepa(), "AD"), std::nullopt);
  // Two empty results would also compare equal; the assertion on AD at the top of this test rules
  // that out.
  EXPECT_EQ(findIbanLaenderMuster(ibanLaenderMusterWeitere(), "AD"),
            findIbanLaenderMuster(ibanLaenderMuster(), "AD"));
  EXPECT_EQ(findIbanLaenderMuster(ibanLaenderMusterWeitere(), "XK"),
            "XK[0-9]{2}[0-9]{4}[0-9]{10}[0-9]{2}");  // last entry
}

TEST(IbanLaenderMuster, EveryCountryPatternBeginsWithItsCode) {
  for (const auto tabelle :
       {ibanLaenderMuster(), ibanLaenderMusterSepa(), ibanLaenderMusterWeitere()}) {
    for (const IbanLaenderMuster& eintrag : tabelle) {
      // An entry is found by its code, so a pattern that began with another code could not match
      // the values it was looked up for.
      EXPECT_EQ(eintrag.muster.substr(0, 2), eintrag.code);
      // This also catches duplicates: if a code stood twice in a table with different patterns,
      // the lookup could return only one of them and the other entry would fail.
      EXPECT_EQ(findIbanLaenderMuster(tabelle, eintrag.code), eintrag.muster);
    }
  }
}

TEST(IbanLaenderMuster, CheckDigitsRejectCharactersOtherThanDigitsAndLetters) {
  // The 4 is the length of the country code plus check digits, the part that is moved behind the
  // rest before the remainder is taken. Letters count alike in either case, so "de" gives the same
  // result as "DE".
  EXPECT_TRUE(hasValidIbanPruefziffer("DE89370400440532013000", 4));
  EXPECT_TRUE(hasValidIbanPruefziffer("de89370400440532013000", 4));
  EXPECT_FALSE(hasValidIbanPruefziffer("DE89 370400440532013000", 4));
  // A prefix length beyond the end of the text, 40 against 22 characters here and 4 against none
  // below, must answer false and not throw.
  EXPECT_FALSE(hasValidIbanPruefziffer("DE89370400440532013000", 40));
  EXPECT_FALSE(hasValidIbanPruefziffer("", 4));
}

}  // namespace
}  // namespace kalvorrules_54_0
