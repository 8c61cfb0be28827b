/*
 * Checks the generated metadata of the dataset through its process-wide instance and its static
 * property lookup. Instance queries go through meta() and getWertParams, which takes a key and a
 * list of boost::any parameters and answers with a boost::any. Each test therefore has to unwrap
 * the answer with the exact stored type. The last test compares addresses instead of values, so it
 * depends on the table in MetaTabellen.h being handed out in place.
 */
#include "generated/kttanzeigehh_3/Meta_vopa_kttanzeigehh_3.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "generated/kttanzeigehh_3/MetaTabellen.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"

namespace vopa_kttanzeigehh_3 {
namespace {

using namespace kalvorrules_54_0;

const Meta_vopa_kttanzeigehh_3& meta() { return *Meta_vopa_kttanzeigehh_3::instance(); }

TEST(Meta_vopa_kttanzeigehh_3, OneInstanceNamedAfterTheHeader) {
  EXPECT_EQ(Meta_vopa_kttanzeigehh_3::instance(), Meta_vopa_kttanzeigehh_3::instance());
  EXPECT_EQ(meta().getName(), "vopa_KTTAnzeigeHH_3_54.0.1");
  // An annotation name without an entry gives an empty boost::any here, not an exception, unlike
  // getProperty with an unsupported key.
  EXPECT_TRUE(meta()
                  .getWertParams(MetaDatenartKeys::KEY_Annotation,
                                 {boost::any(std::string("_Cpp_point_colon_instead_substitute"))})
                  .empty());
}

TEST(Meta_vopa_kttanzeigehh_3, PropertiesOfTheDatasetByExactKey) {
  using P = Meta_vopa_kttanzeigehh_3;
  EXPECT_EQ(boost::any_cast<std::string>(P::getProperty("Datenart")), "KTTAnzeigeHH");
  EXPECT_EQ(boost::any_cast<std::string>(P::getProperty("AppVersion")), "3");
  EXPECT_EQ(boost::any_cast<std::string>(P::getProperty("Version")), "1.5");
  EXPECT_EQ(boost::any_cast<std::string>(P::getProperty("Anwendung")), "vopa");
  EXPECT_EQ(boost::any_cast<std::string>(P::getProperty("BranchUrsprung")), "");
  EXPECT_EQ(boost::any_cast<char>(P::getProperty("Dezimaltrenner")), '.');
  EXPECT_FALSE(boost::any_cast<bool>(P::getProperty("VZbasiert")));
  EXPECT_TRUE(boost::any_cast<bool>(P::getProperty("B77DV")));
  // VZ is a supported key without a value: the lookup succeeds and the any is empty, so casting it
  // to std::string would throw.
  EXPECT_TRUE(P::getProperty("VZ").empty());
  // Keys are matched with case: "Datenart" is found above, while "datenart" must throw.
  for (const char* key : {"datenart", ""}) {
    try {
      P::getProperty(key);
      ADD_FAILURE() << key;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
    }
  }
}

TEST(Meta_vopa_kttanzeigehh_3, UniqueNamesLeadToTheirPaths) {
  const struct {
    const char* name;
    const char* pfad;
  } rows[] = {
      {"Name_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Name"},
      {"Name_2", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Name"},
      {"Plz_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/Plz"},
  };
  // Elements sharing a name are told apart by a number: Name_1 is the operator's Name, Name_2 that
  // of the new operator.
  for (const auto& row : rows) {
    const auto* feld = boost::any_cast<const IMetaFeld*>(meta().getWertParams(
        MetaDatenartKeys::KEY_MetaFeldUnique, {boost::any(std::string(row.name))}));
    ASSERT_NE(feld, nullptr) << row.name;
    EXPECT_EQ(boost::any_cast<std::string>(feld->getWert(MetaFeldKeys::KEY_PfadName)), row.pfad);
  }
}

TEST(Meta_vopa_kttanzeigehh_3, FacadeKeepsTheStaticAllowedCharacters) {
  const auto bereiche = meta().getMetaDataValidierung()->getErlaubteZeichen();
  // Equal pointers show that the pair delimits the static table itself, 16 elements from begin to
  // end; a copy with the same contents would fail.
  EXPECT_EQ(bereiche.first, kZeichenBereiche.data());
  EXPECT_EQ(bereiche.second, kZeichenBereiche.data() + 16);
}

}  // namespace
}  // namespace vopa_kttanzeigehh_3
