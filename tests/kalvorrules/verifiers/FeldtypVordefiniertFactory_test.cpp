#include "kalvorrules/verifiers/FeldtypVordefiniertFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "kalvorrules/verifiers/EMailVerifier.h"
#include "kalvorrules/verifiers/EWAzVerifier.h"
#include "kalvorrules/verifiers/SteuernummerVerifier.h"

namespace kalvorrules_54_0 {
namespace {

TEST(FeldtypVordefiniertFactoryTest, HandsOutTheSingletonOfTheType) {
  const FeldtypVordefiniertFactory& factory = FeldtypVordefiniertFactory::getInstance();
  EXPECT_EQ(&factory.getVerifier("Steuernummer"), &SteuernummerVerifier::getInstance());
  EXPECT_EQ(&factory.getVerifier("EinheitswertAktenzeichen"), &EWAzVerifier::getInstance());
  EXPECT_EQ(&factory.getVerifier("EMail"), &EMailVerifier::getInstance());
}

TEST(FeldtypVordefiniertFactoryTest, NamesOutsideTheTableThrow) {
  for (const char* name : {"iban", "EMail ", "", "Email"}) {
    try {
      FeldtypVordefiniertFactory::getInstance().getVerifier(name);
      ADD_FAILURE() << name << " did not throw";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ") << name;
    }
  }
}

TEST(FeldtypVordefiniertFactoryTest, TypesWithoutVerifierYetThrowALogicError) {
  try {
    FeldtypVordefiniertFactory::getInstance().getVerifier("IBAN");
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Fuer den Vordefinierten Typ 'IBAN' ist kein Verifier vorhanden");
  }
}

TEST(FeldtypVordefiniertFactoryTest, SeventeenTypesThreeOfThemConvertible) {
  const auto typen = FeldtypVordefiniertFactory::getTypen();
  ASSERT_EQ(typen.size(), 17u);
  std::string konvertierbar;
  for (const VordefinierterTypEintrag& typ : typen) {
    ASSERT_NE(typ.errorKey, nullptr) << typ.name;
    if (typ.konvertierbar) {
      konvertierbar += std::string(typ.name) + " ";
    }
  }
  EXPECT_EQ(konvertierbar, "Steuernummer Bundessteuernummer EinheitswertAktenzeichen ");
  EXPECT_EQ(*FeldtypVordefiniertFactory::findTyp("IDNr")->errorKey, "ungueltigeIDNummer");
  EXPECT_EQ(FeldtypVordefiniertFactory::findTyp("idnr"), nullptr);
}

}  // namespace
}  // namespace kalvorrules_54_0
