/*
 * Exercises the dataset's Meta class, both the static properties that need no instance and the
 * model reached through instance(). Lookups return boost::any, so each test casts to the type it
 * expects, and a wrong type surfaces as an exception instead of a failed comparison. The tests go
 * from the single instance over header values, fields and containers to a round trip of a whole
 * block.
 */
#include "generated/vgnanmeldunghh_2/Meta_vopa_vgnanmeldunghh_2.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated/vgnanmeldunghh_2/MetaTabellen.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "tests/generated/common/support/SchemaOrderRoundTrip.h"

namespace vopa_vgnanmeldunghh_2 {
namespace {

using namespace kalvorrules_54_0;

const Meta_vopa_vgnanmeldunghh_2& meta() { return *Meta_vopa_vgnanmeldunghh_2::instance(); }

// The cast needs exactly the type stored, const included; anything else throws bad_any_cast.
const IMetaFeld* uniqueField(const std::string& uniqueName) {
  return boost::any_cast<const IMetaFeld*>(
      meta().getWertParams(MetaDatenartKeys::KEY_MetaFeldUnique, {boost::any(uniqueName)}));
}

// Uses the field pointer without a check, so the name has to be one the model knows.
std::string pathOf(const std::string& uniqueName) {
  return boost::any_cast<std::string>(uniqueField(uniqueName)->getWert(MetaFeldKeys::KEY_PfadName));
}

TEST(Meta_vopa_vgnanmeldunghh_2, OneInstanceForEveryCallerAndThread) {
  // The async policy forces a thread of its own; a deferred call would run in this thread at get()
  // and test nothing about threads. Both threads may ask for the instance at the same time.
  auto other =
      std::async(std::launch::async, [] { return Meta_vopa_vgnanmeldunghh_2::instance(); });
  const Meta_vopa_vgnanmeldunghh_2* first = Meta_vopa_vgnanmeldunghh_2::instance();
  EXPECT_EQ(first, other.get());
  EXPECT_EQ(first, Meta_vopa_vgnanmeldunghh_2::instance());
}

TEST(Meta_vopa_vgnanmeldunghh_2, PropertiesWithoutTheModel) {
  using M = Meta_vopa_vgnanmeldunghh_2;
  EXPECT_EQ(boost::any_cast<std::string>(M::getProperty("Datenart")), "VGNAnmeldungHH");
  EXPECT_EQ(boost::any_cast<std::string>(M::getProperty("AppVersion")), "2");
  EXPECT_EQ(boost::any_cast<std::string>(M::getProperty("Version")), "2.3");
  EXPECT_EQ(boost::any_cast<char>(M::getProperty("Dezimaltrenner")), '.');
  EXPECT_FALSE(boost::any_cast<bool>(M::getProperty("VZbasiert")));
  EXPECT_TRUE(boost::any_cast<bool>(M::getProperty("B77DV")));
  // VZ is a known key without a value: it gives an empty any, where an unknown key throws.
  EXPECT_TRUE(M::getProperty("VZ").empty());
  // Keys are case-sensitive: "Datenart" is answered above, "datenart" is an error.
  for (const char* key : {"datenart", ""}) {
    SCOPED_TRACE(key);
    try {
      M::getProperty(key);
      // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
    }
  }
}

TEST(Meta_vopa_vgnanmeldunghh_2, ModelCarriesTheHeaderAndNoAnnotation) {
  // The name joins application, dataset, app version and runtime version from the header table.
  EXPECT_EQ(meta().getName(), "vopa_VGNAnmeldungHH_2_54.0.1");
  EXPECT_EQ(boost::any_cast<std::string>(meta().getWert(MetaDatenartKeys::KEY_AppVersion)), "2");
  EXPECT_TRUE(meta().getWert(MetaDatenartKeys::KEY_VZ).empty());
  EXPECT_EQ(boost::any_cast<std::string>(meta().getWert(MetaDatenartKeys::KEY_qXMLRootElementName)),
            "VGNAnmeldungHH");
  EXPECT_TRUE(meta()
                  .getWertParams(MetaDatenartKeys::KEY_Annotation,
                                 {boost::any(std::string("_Cpp_point_colon_instead_substitute"))})
                  .empty());
}

// The category fields share their element names; the rules tell them by their unique names.
TEST(Meta_vopa_vgnanmeldunghh_2, FieldsByUniqueNameAndContainersByPath) {
  const std::string taxes = "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer";
  EXPECT_EQ(pathOf("Steuer_1"), taxes + "/Kategorie2/Steuer");
  EXPECT_EQ(pathOf("AnzSpielgeraete_3"), taxes + "/Kategorie4/AnzSpielgeraete");
  EXPECT_EQ(pathOf("SteuerGesamt"), taxes + "/Kategorie5/SteuerGesamt");
  EXPECT_EQ(pathOf("Spieleinsatz"), taxes + "/Kategorie1/Spieleinsatz");

  const auto* anhang = boost::any_cast<const IMetaContainer*>(meta().getWertParams(
      MetaDatenartKeys::KEY_MetaContainer, {boost::any(std::string("/Anhaenge/Anhaenge/Anhang"))}));
  // The pointer is used right below, so a missing container has to end the test here.
  ASSERT_NE(anhang, nullptr);
  EXPECT_EQ(boost::any_cast<vopa::Long>(anhang->getWert(MetaContainerKeys::KEY_MaxIndex)), 20);
  const auto* index = boost::any_cast<const std::vector<const IMetaFeld*>*>(
      anhang->getWert(MetaContainerKeys::KEY_IndexFields));
  // Compares pointers: the container's index field has to be the very object that the lookup by
  // unique name returns.
  EXPECT_EQ(*index, std::vector<const IMetaFeld*>{uniqueField("Dateibezeichnung")});

  const auto& roots = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      meta().getWert(MetaDatenartKeys::KEY_ContainerListe));
  // The two roots are /VGNAnmeldungHH and /Anhaenge.
  EXPECT_EQ(roots.size(), 2u);
  // The field table ends with a record whose pfad is null.
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    EXPECT_NE(uniqueField(f->uniqueName), nullptr) << f->uniqueName;
  }
}

TEST(Meta_vopa_vgnanmeldunghh_2, FacadeKeepsTheStaticAllowedCharacters) {
  const auto ranges = meta().getMetaDataValidierung()->getErlaubteZeichen();
  // Equal addresses show that the facade hands out the static table itself, not a copy. The second
  // pointer lies 16 entries behind the first.
  EXPECT_EQ(ranges.first, kZeichenBereiche.data());
  EXPECT_EQ(ranges.second, kZeichenBereiche.data() + 16);
}

// A block read with the dataset's reader is written back by its writer in the order of the
// dataset's schema, and reads back to the same values.
TEST(Meta_vopa_vgnanmeldunghh_2, WriterWritesWhatTheReaderReadInTheSchemasOrder) {
  vopa::generated::testing::expectSchemaOrderRoundTrip(
      meta(), "tests/fixtures/generated/VGNAnmeldungHH-2-Block.xml", 29,
      "resources/vgnanmeldunghh_2/VGNAnmeldungHH-2.xsd", "vopa://VGNAnmeldungHH-2.xsd");
}

}  // namespace
}  // namespace vopa_vgnanmeldunghh_2
