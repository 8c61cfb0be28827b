/*
 * Checks the dataset's model object through its generic interface: a key goes in, a boost::any
 * comes out, and the test casts it to the expected type. The tests share the one instance behind
 * meta(), and field checks go through feldEindeutig and then text. The constant tables serve as
 * the reference the model has to agree with.
 */
#include "generated/uenstanmeldungbe_3/Meta_vopa_uenstanmeldungbe_3.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "generated/uenstanmeldungbe_3/MetaTabellen.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "tests/generated/common/support/SchemaOrderRoundTrip.h"

namespace vopa_uenstanmeldungbe_3 {
namespace {

using namespace kalvorrules_54_0;

const Meta_vopa_uenstanmeldungbe_3& meta() { return *Meta_vopa_uenstanmeldungbe_3::instance(); }

const IMetaFeld& feldEindeutig(const std::string& uniqueName) {
  // boost::any keeps the exact type, so the name goes in as std::string and the result comes out
  // as const IMetaFeld*; any other type would make the cast throw.
  const auto* feld = boost::any_cast<const IMetaFeld*>(
      meta().getWertParams(MetaDatenartKeys::KEY_MetaFeldUnique, {boost::any(uniqueName)}));
  // Turns a null result into an exception, so a test fails with the missing name instead of
  // dereferencing null.
  if (feld == nullptr) throw std::invalid_argument("no field " + uniqueName);
  return *feld;
}

std::string text(const IMetaFeld& feld, const std::string& key) {
  return boost::any_cast<std::string>(feld.getWert(key));
}

TEST(Meta_vopa_uenstanmeldungbe_3, PropertiesOfTheDataset) {
  EXPECT_EQ(boost::any_cast<std::string>(Meta_vopa_uenstanmeldungbe_3::getProperty("Version")),
            "1.3");
  EXPECT_EQ(boost::any_cast<std::string>(Meta_vopa_uenstanmeldungbe_3::getProperty("Datenart")),
            "UENSTAnmeldungBE");
  // VZ is a known name with an empty value, while lower-case vz throws: names are case-sensitive.
  EXPECT_TRUE(Meta_vopa_uenstanmeldungbe_3::getProperty("VZ").empty());
  EXPECT_THROW(Meta_vopa_uenstanmeldungbe_3::getProperty("vz"), std::runtime_error);
  // The name joins application, dataset, application version and runtime version with underscores:
  // vopa, UENSTAnmeldungBE, 3 and 54.0.1. The 1.3 of the Version property has no part in it.
  EXPECT_EQ(meta().getName(), "vopa_UENSTAnmeldungBE_3_54.0.1");
  EXPECT_TRUE(meta()
                  .getWertParams(MetaDatenartKeys::KEY_Annotation,
                                 {boost::any(std::string("_Cpp_point_colon_instead_substitute"))})
                  .empty());
}

TEST(Meta_vopa_uenstanmeldungbe_3, ModelKnowsTheTablesFieldsAndContainers) {
  const auto& wurzeln = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      meta().getWert(MetaDatenartKeys::KEY_ContainerListe));
  // The two roots are /UENSTAnmeldungBE and /Anhaenge.
  EXPECT_EQ(wurzeln.size(), 2u);
  for (const MetaContainerDef* c = kContainerTabelle; c->pfad != nullptr; ++c) {
    EXPECT_NE(boost::any_cast<const IMetaContainer*>(meta().getWertParams(
                  MetaDatenartKeys::KEY_MetaContainer, {boost::any(std::string(c->pfad))})),
              nullptr)
        << c->pfad;
  }
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    EXPECT_EQ(text(feldEindeutig(f->uniqueName), MetaFeldKeys::KEY_PfadName), f->pfad);
  }
  EXPECT_EQ(text(feldEindeutig("Steuernummer"), MetaFeldKeys::KEY_PfadName),
            "/UENSTAnmeldungBE/StNr/Steuernummer");
  // Both fields have type code 0 in the tables; the name returned here tells the shared money
  // format from a plain number.
  EXPECT_EQ(text(feldEindeutig("Summe_BMG_Par4_Abs1"), MetaFeldKeys::KEY_Feldtyp),
            "GeldBetragMitCent");
  EXPECT_EQ(text(feldEindeutig("BMG_Anzahl_UE_berufl"), MetaFeldKeys::KEY_Feldtyp), "Zahl");
  const auto& staaten = boost::any_cast<const std::vector<std::string>&>(
      feldEindeutig("StaatId_1").getWert(MetaFeldKeys::KEY_EnumerationWerte));
  EXPECT_EQ(staaten.size(), 197u);
}

// A block read with the dataset's reader is written back by its writer in the order of the
// dataset's schema, and reads back to the same values.
TEST(Meta_vopa_uenstanmeldungbe_3, WriterWritesWhatTheReaderReadInTheSchemasOrder) {
  vopa::generated::testing::expectSchemaOrderRoundTrip(
      meta(), "tests/fixtures/generated/UENSTAnmeldungBE-3-Block.xml", 38,
      "resources/uenstanmeldungbe_3/UENSTAnmeldungBE-3.xsd", "vopa://UENSTAnmeldungBE-3.xsd");
}

}  // namespace
}  // namespace vopa_uenstanmeldungbe_3
