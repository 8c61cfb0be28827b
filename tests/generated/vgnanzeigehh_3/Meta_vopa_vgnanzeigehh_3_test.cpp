/*
 * Checks the dataset's model object against the static tables: a single instance, lookups by key,
 * the allowed characters and a round trip through reader and writer. The tests reach the model
 * through one shared instance that they only read, so their order does not matter. Lookups return
 * a boost::any, and the cast has to name exactly the type stored in it; any other type, or an
 * empty result, throws.
 */
#include "generated/vgnanzeigehh_3/Meta_vopa_vgnanzeigehh_3.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated/vgnanzeigehh_3/MetaTabellen.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "tests/generated/common/support/SchemaOrderRoundTrip.h"

namespace vopa_vgnanzeigehh_3 {
namespace {

using namespace kalvorrules_54_0;

const Meta_vopa_vgnanzeigehh_3& meta() { return *Meta_vopa_vgnanzeigehh_3::instance(); }

// Takes a std::string because boost::any keeps the exact type it is given, and a literal would go
// in as a character pointer.
const IMetaFeld* fieldByUniqueName(const std::string& uniqueName) {
  return boost::any_cast<const IMetaFeld*>(
      meta().getWertParams(MetaDatenartKeys::KEY_MetaFeldUnique, {boost::any(uniqueName)}));
}

TEST(Meta_vopa_vgnanzeigehh_3, OneInstanceForEveryCallerAndThread) {
  // The async policy forces a second thread; the default policy could run the call on this one
  // inside get(), and nothing would be tested across threads.
  auto other = std::async(std::launch::async, [] { return Meta_vopa_vgnanzeigehh_3::instance(); });
  const Meta_vopa_vgnanzeigehh_3* first = Meta_vopa_vgnanzeigehh_3::instance();
  EXPECT_EQ(first, other.get());
  EXPECT_EQ(first, Meta_vopa_vgnanzeigehh_3::instance());
}

TEST(Meta_vopa_vgnanzeigehh_3, ModelCarriesTheHeaderAndNoAnnotation) {
  EXPECT_EQ(meta().getName(), "vopa_VGNAnzeigeHH_3_54.0.1");
  EXPECT_EQ(boost::any_cast<std::string>(meta().getWert(MetaDatenartKeys::KEY_Version)), "3.3");
  EXPECT_EQ(boost::any_cast<std::string>(meta().getWert(MetaDatenartKeys::KEY_qXMLRootElementName)),
            "VGNAnzeigeHH");
  // An unknown annotation key yields an empty result and no exception.
  EXPECT_TRUE(meta()
                  .getWertParams(MetaDatenartKeys::KEY_Annotation,
                                 {boost::any(std::string("_Cpp_point_colon_instead_substitute"))})
                  .empty());
}

TEST(Meta_vopa_vgnanzeigehh_3, FieldsByUniqueNameAndContainersByPath) {
  const IMetaFeld* kat = fieldByUniqueName("Kat");
  ASSERT_NE(kat, nullptr);
  EXPECT_EQ(boost::any_cast<std::string>(kat->getWert(MetaFeldKeys::KEY_PfadName)),
            "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/Kat");

  const auto* attachment = boost::any_cast<const IMetaContainer*>(meta().getWertParams(
      MetaDatenartKeys::KEY_MetaContainer, {boost::any(std::string("/Anhaenge/Anhaenge/Anhang"))}));
  ASSERT_NE(attachment, nullptr);
  EXPECT_EQ(boost::any_cast<vopa::Long>(attachment->getWert(MetaContainerKeys::KEY_MaxIndex)), 20);
  const auto* index = boost::any_cast<const std::vector<const IMetaFeld*>*>(
      attachment->getWert(MetaContainerKeys::KEY_IndexFields));
  // Compares pointers, so the index field has to be the same object that the lookup by unique name
  // returns.
  EXPECT_EQ(*index, std::vector<const IMetaFeld*>{fieldByUniqueName("Dateibezeichnung")});

  const auto& roots = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      meta().getWert(MetaDatenartKeys::KEY_ContainerListe));
  // The two roots are /VGNAnzeigeHH and /Anhaenge.
  EXPECT_EQ(roots.size(), 2u);
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    EXPECT_NE(fieldByUniqueName(f->uniqueName), nullptr) << f->uniqueName;
  }
}

TEST(Meta_vopa_vgnanzeigehh_3, FacadeKeepsTheStaticAllowedCharacters) {
  // The pair marks the start and the end of 16 elements, and equal pointers show that the static
  // array is handed out without a copy.
  const auto ranges = meta().getMetaDataValidierung()->getErlaubteZeichen();
  EXPECT_EQ(ranges.first, kZeichenBereiche.data());
  EXPECT_EQ(ranges.second, kZeichenBereiche.data() + 16);
}

// A block read with the dataset's reader is written back by its writer in the order of the
// dataset's schema, and reads back to the same values.
TEST(Meta_vopa_vgnanzeigehh_3, WriterWritesWhatTheReaderReadInTheSchemasOrder) {
  vopa::generated::testing::expectSchemaOrderRoundTrip(
      meta(), "tests/fixtures/generated/VGNAnzeigeHH-3-Block.xml", 50,
      "resources/vgnanzeigehh_3/VGNAnzeigeHH-3.xsd", "vopa://VGNAnzeigeHH-3.xsd");
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3
