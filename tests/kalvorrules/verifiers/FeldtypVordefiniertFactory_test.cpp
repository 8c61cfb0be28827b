/*
 * Checks the table that links the name of a predefined field type to its verifier, its error key
 * and a flag for convertible types. getVerifier resolves a name to a shared singleton, so the
 * tests compare addresses, not behaviour. findTyp gives the table entry, whose error key then
 * leads to the catalogue text for an id. A new type therefore has to fit in three places: the
 * table, the verifier and the catalogue.
 */
#include "kalvorrules/verifiers/FeldtypVordefiniertFactory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "kalvorrules/verifiers/BICVerifier.h"
#include "kalvorrules/verifiers/DatumKurzformVerifier.h"
#include "kalvorrules/verifiers/EMailVerifier.h"
#include "kalvorrules/verifiers/EWAzVerifier.h"
#include "kalvorrules/verifiers/FinanzamtsVerifier.h"
#include "kalvorrules/verifiers/IBANVerifier.h"
#include "kalvorrules/verifiers/IdentifikationsnummerVerifier.h"
#include "kalvorrules/verifiers/SteuernummerVerifier.h"
#include "kalvorrules/verifiers/UStIdNrVerifier.h"

namespace kalvorrules_54_0 {
namespace {

TEST(FeldtypVordefiniertFactoryTest, HandsOutTheSingletonOfTheType) {
  const FeldtypVordefiniertFactory& factory = FeldtypVordefiniertFactory::getInstance();
  EXPECT_EQ(&factory.getVerifier("Steuernummer"), &SteuernummerVerifier::getInstance());
  EXPECT_EQ(&factory.getVerifier("EinheitswertAktenzeichen"), &EWAzVerifier::getInstance());
  EXPECT_EQ(&factory.getVerifier("EMail"), &EMailVerifier::getInstance());
}

TEST(FeldtypVordefiniertFactoryTest, NamesOutsideTheTableThrow) {
  // Names are matched exactly: other letter case or a trailing space is enough to miss, and
  // nothing is trimmed or folded.
  for (const char* name : {"iban", "EMail ", "", "Email"}) {
    try {
      FeldtypVordefiniertFactory::getInstance().getVerifier(name);
      ADD_FAILURE() << name << " did not throw";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ") << name;
    }
  }
}

TEST(FeldtypVordefiniertFactoryTest, EveryTypeHasAVerifierOfItsOwn) {
  const FeldtypVordefiniertFactory& factory = FeldtypVordefiniertFactory::getInstance();
  // These fourteen names and the three of the first test make up the seventeen types.
  const struct {
    const char* name;
    const IFeldtypVordefiniert* verifier;
  } typen[] = {
      {"IDNr", &IdNrVerifier::getInstance()},
      {"Bundesfinanzamtsnummer", &BundesfinanzamtsnummerVerifier::getInstance()},
      {"Laenderkuerzel", &LaenderkuerzelVerifier::getInstance()},
      {"UStIdNr", &UStIdNrVerifier::getInstance()},
      {"Bundessteuernummer", &BundessteuernummerVerifier::getInstance()},
      {"IBAN", &IBANVerifier::getInstance()},
      {"BIC", &BICVerifier::getInstance()},
      {"DATUM_MMJJ", &DatumMMJJVerifier::getInstance()},
      {"DATUM_TTMMJJ", &DatumTTMMJJVerifier::getInstance()},
      {"deutscheUStIdNr", &DeutscheUStIdNrVerifier::getInstance()},
      {"WirtschaftsIdentifikationsnummer", &WIdNrVerifier::getInstance()},
      {"StrafAktenzeichen", &StrafAzVerifier::getInstance()},
      {"WirtschaftsIdentifikationsnummerU", &WIdNrUVerifier::getInstance()},
      {"IBANinternational", &IBANinternationalVerifier::getInstance()},
  };
  for (const auto& typ : typen) {
    EXPECT_EQ(&factory.getVerifier(typ.name), typ.verifier) << typ.name;
  }
  // A set of addresses drops duplicates. If two names led to the same verifier, it would end up
  // with fewer than seventeen entries, even when each lookup succeeds.
  std::set<const IFeldtypVordefiniert*> verschieden;
  for (const VordefinierterTypEintrag& typ : FeldtypVordefiniertFactory::getTypen()) {
    verschieden.insert(&factory.getVerifier(std::string(typ.name)));
  }
  EXPECT_EQ(verschieden.size(), 17u);
}

TEST(FeldtypVordefiniertFactoryTest, SeventeenTypesThreeOfThemConvertible) {
  const auto typen = FeldtypVordefiniertFactory::getTypen();
  ASSERT_EQ(typen.size(), 17u);
  std::string konvertierbar;
  for (const VordefinierterTypEintrag& typ : typen) {
    // The key is reached through a pointer that later code dereferences without a test, so no
    // entry may leave it null.
    ASSERT_NE(typ.errorKey, nullptr) << typ.name;
    if (typ.konvertierbar) {
      konvertierbar += std::string(typ.name) + " ";
    }
  }
  // The names are joined in table order with a space after each, so this comparison fixes the
  // order of the convertible types as well as their number.
  EXPECT_EQ(konvertierbar, "Steuernummer Bundessteuernummer EinheitswertAktenzeichen ");
  EXPECT_EQ(*FeldtypVordefiniertFactory::findTyp("IDNr")->errorKey, "ungueltigeIDNummer");
  // An unknown name gives a null pointer here, whereas getVerifier throws for it. Callers of
  // findTyp have to test the result before they use it.
  EXPECT_EQ(FeldtypVordefiniertFactory::findTyp("idnr"), nullptr);
}

// Every id that a verifier answers has its catalogue text under the type's error key (705 under
// "testIDNummer").
TEST(FeldtypVordefiniertFactoryTest, EveryVerifierIdHasACatalogueText) {
  using Ids = IFeldtypVordefiniertFehlerIds;
  // An id means something only together with its type's key. Both date types list the same id 401,
  // and each is looked up under the key from its own entry.
  const struct {
    const char* name;
    std::vector<std::int32_t> ids;
  } typen[] = {
      {"IDNr", {701, 702, 703, 704}},
      {"Bundesfinanzamtsnummer", {201, 202}},
      {"Laenderkuerzel", {801}},
      {"UStIdNr", {901, 902, 903, 904, 905}},
      {"Bundessteuernummer", {301}},
      {"IBAN", {601, 602, 603, 604}},
      {"BIC", {101, 102}},
      {"DATUM_MMJJ", {401}},
      {"DATUM_TTMMJJ", {401}},
      {"deutscheUStIdNr", {1101, 1102, 1103}},
      {"WirtschaftsIdentifikationsnummer", {1701, 1702}},
      {"StrafAktenzeichen", {1801, 1802, 1803}},
      {"WirtschaftsIdentifikationsnummerU", {1901, 1902}},
      {"IBANinternational", {2001, 2002, 2003}},
  };
  for (const auto& typ : typen) {
    const std::string& key = *FeldtypVordefiniertFactory::findTyp(typ.name)->errorKey;
    for (const std::int32_t id : typ.ids) {
      // The test asks only that some text exists, so the wording of the catalogue can change
      // without touching it.
      EXPECT_FALSE(getFehlertext(key, id).empty()) << key << " " << id;
    }
  }
  // This id needs a line of its own because its text is filed under a separate key, not under the
  // one in the IDNr entry.
  EXPECT_FALSE(getFehlertext(FehlerKeys::testIDNummer, Ids::IDNR_TESTNUMMER).empty());
}

}  // namespace
}  // namespace kalvorrules_54_0
