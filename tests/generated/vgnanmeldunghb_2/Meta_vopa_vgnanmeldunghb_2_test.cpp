/*
 * Checks the dataset's metadata singleton: its fixed properties, its container tree and field
 * table, and a round trip of a fixture block through reader and writer. The queries return a
 * boost::any, which each test casts back, so a value stored under another type throws and fails
 * the test. For the fields, the generated table is the expectation and the metadata has to answer
 * for each of its entries.
 */
#include "generated/vgnanmeldunghb_2/Meta_vopa_vgnanmeldunghb_2.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "generated/vgnanmeldunghb_2/MetaTabellen.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "tests/generated/common/support/SchemaOrderRoundTrip.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace kalvorrules_54_0;

const Meta_vopa_vgnanmeldunghb_2& meta() { return *Meta_vopa_vgnanmeldunghb_2::instance(); }

TEST(Meta_vopa_vgnanmeldunghb_2, PropertiesOfTheDataset) {
  EXPECT_EQ(boost::any_cast<std::string>(Meta_vopa_vgnanmeldunghb_2::getProperty("Version")),
            "5.0");
  EXPECT_EQ(boost::any_cast<std::string>(Meta_vopa_vgnanmeldunghb_2::getProperty("AppVersion")),
            "2");
  EXPECT_EQ(boost::any_cast<std::string>(Meta_vopa_vgnanmeldunghb_2::getProperty("Datenart")),
            "VGNAnmeldungHB");
  // Property names are case-sensitive: "Datenart" is answered above, while the lower-case spelling
  // throws.
  EXPECT_THROW(Meta_vopa_vgnanmeldunghb_2::getProperty("datenart"), std::runtime_error);
  EXPECT_EQ(Meta_vopa_vgnanmeldunghb_2::instance(), &meta());
  EXPECT_EQ(meta().getName(), "vopa_VGNAnmeldungHB_2_54.0.1");
  EXPECT_TRUE(meta()
                  .getWertParams(MetaDatenartKeys::KEY_Annotation,
                                 {boost::any(std::string("_Cpp_point_colon_instead_substitute"))})
                  .empty());
}

// The return, the seven schedules and the attachments are nine roots of the model.
TEST(Meta_vopa_vgnanmeldunghb_2, ModelHasNineRootsAndEveryField) {
  const auto& roots = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      meta().getWert(MetaDatenartKeys::KEY_ContainerListe));
  EXPECT_EQ(roots.size(), 9u);
  // The table has no stored length; an entry with a null pfad ends it and has to stay last.
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    const auto* field = boost::any_cast<const IMetaFeld*>(meta().getWertParams(
        MetaDatenartKeys::KEY_MetaFeldUnique, {boost::any(std::string(f->uniqueName))}));
    // ASSERT leaves the test here, because the next check dereferences the field.
    ASSERT_NE(field, nullptr) << f->uniqueName;
    EXPECT_EQ(boost::any_cast<std::string>(field->getWert(MetaFeldKeys::KEY_PfadName)), f->pfad);
  }
}

// A block read with the dataset's reader is written back by its writer in the order of the
// dataset's schema, and reads back to the same values.
TEST(Meta_vopa_vgnanmeldunghb_2, WriterWritesWhatTheReaderReadInTheSchemasOrder) {
  vopa::generated::testing::expectSchemaOrderRoundTrip(
      meta(), "tests/fixtures/generated/VGNAnmeldungHB-2-Block.xml", 33,
      "resources/vgnanmeldunghb_2/VGNAnmeldungHB-2.xsd", "vopa://VGNAnmeldungHB-2.xsd");
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
