#include "generated/vgnanzeigebe_3/Meta_vopa_vgnanzeigebe_3.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated/vgnanmeldunghh_2/Meta_vopa_vgnanmeldunghh_2.h"
#include "generated/vgnanzeigebe_3/MetaTabellen.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "tests/generated/common/support/SchemaOrderRoundTrip.h"

namespace vopa_vgnanzeigebe_3 {
namespace {

using namespace kalvorrules_54_0;

const Meta_vopa_vgnanzeigebe_3& meta() { return *Meta_vopa_vgnanzeigebe_3::instance(); }

const IMetaFeld* fieldByUniqueName(const std::string& uniqueName) {
  return boost::any_cast<const IMetaFeld*>(
      meta().getWertParams(MetaDatenartKeys::KEY_MetaFeldUnique, {boost::any(uniqueName)}));
}

const IMetaContainer* containerByPath(const std::string& path) {
  return boost::any_cast<const IMetaContainer*>(
      meta().getWertParams(MetaDatenartKeys::KEY_MetaContainer, {boost::any(path)}));
}

TEST(Meta_vopa_vgnanzeigebe_3, OneInstanceForEveryCallerAndThread) {
  auto other = std::async(std::launch::async, [] { return Meta_vopa_vgnanzeigebe_3::instance(); });
  const Meta_vopa_vgnanzeigebe_3* first = Meta_vopa_vgnanzeigebe_3::instance();
  EXPECT_EQ(first, other.get());
  EXPECT_EQ(first, Meta_vopa_vgnanzeigebe_3::instance());
  EXPECT_NE(
      static_cast<const void*>(first),
      static_cast<const void*>(vopa_vgnanmeldunghh_2::Meta_vopa_vgnanmeldunghh_2::instance()));
}

TEST(Meta_vopa_vgnanzeigebe_3, ModelCarriesTheHeaderAndNoAnnotation) {
  EXPECT_EQ(meta().getName(), "vopa_VGNAnzeigeBE_3_54.0.1");
  EXPECT_EQ(boost::any_cast<std::string>(meta().getWert(MetaDatenartKeys::KEY_Version)), "1.1");
  EXPECT_EQ(boost::any_cast<std::string>(meta().getWert(MetaDatenartKeys::KEY_qXMLRootElementName)),
            "VGNAnzeigeBE");
  EXPECT_TRUE(meta()
                  .getWertParams(MetaDatenartKeys::KEY_Annotation,
                                 {boost::any(std::string("_Cpp_point_colon_instead_substitute"))})
                  .empty());
  EXPECT_EQ(boost::any_cast<std::string>(Meta_vopa_vgnanzeigebe_3::getProperty("AppVersion")), "3");
  EXPECT_TRUE(Meta_vopa_vgnanzeigebe_3::getProperty("VZ").empty());
  EXPECT_THROW(Meta_vopa_vgnanzeigebe_3::getProperty("VGNAnzeigeBE"), std::runtime_error);
}

// Four roots, the attachments last and none named after the Datenart; the two grounds are
// containers of their own.
TEST(Meta_vopa_vgnanzeigebe_3, FieldsByUniqueNameAndContainersByPath) {
  const auto& roots = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      meta().getWert(MetaDatenartKeys::KEY_ContainerListe));
  ASSERT_EQ(roots.size(), 4u);
  EXPECT_EQ(roots[0], containerByPath("/VGNAnzeigeAngBE"));
  EXPECT_EQ(roots[3], containerByPath("/Anhaenge"));
  EXPECT_EQ(containerByPath("/VGNAnzeigeBE"), nullptr);
  EXPECT_NE(containerByPath("/VGNAnzeigeAllgBE/Grund_der_Anzeige"),
            containerByPath("/VGNAnzeigeParag8BE/Grund_der_Anzeige"));
  EXPECT_EQ(boost::any_cast<vopa::Long>(
                containerByPath("/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort")
                    ->getWert(MetaContainerKeys::KEY_MaxIndex)),
            100);

  const IMetaFeld* plz = fieldByUniqueName("Plz_1");
  ASSERT_NE(plz, nullptr);
  EXPECT_EQ(boost::any_cast<std::string>(plz->getWert(MetaFeldKeys::KEY_PfadName)),
            "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Inlandsadresse/Plz");
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    EXPECT_NE(fieldByUniqueName(f->uniqueName), nullptr) << f->uniqueName;
  }
}

TEST(Meta_vopa_vgnanzeigebe_3, FacadeKeepsTheStaticAllowedCharacters) {
  const auto ranges = meta().getMetaDataValidierung()->getErlaubteZeichen();
  EXPECT_EQ(ranges.first, kZeichenBereiche.data());
  EXPECT_EQ(ranges.second, kZeichenBereiche.data() + 16);
}

// A block read with the dataset's reader is written back by its writer in the order of the
// dataset's schema, and reads back to the same values.
TEST(Meta_vopa_vgnanzeigebe_3, WriterWritesWhatTheReaderReadInTheSchemasOrder) {
  vopa::generated::testing::expectSchemaOrderRoundTrip(
      meta(), "tests/fixtures/generated/VGNAnzeigeBE-3-Block.xml", 42,
      "resources/vgnanzeigebe_3/VGNAnzeigeBE-3.xsd", "vopa://VGNAnzeigeBE-3.xsd");
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3
