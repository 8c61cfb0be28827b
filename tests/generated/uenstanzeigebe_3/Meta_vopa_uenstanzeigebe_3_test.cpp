/*
 * Queries the dataset's model through its key-based interface, where a key, with parameters for
 * some lookups, yields a boost::any that the tests cast to the type they expect. The tests read
 * one shared instance and do not change it. The last test sends a stored block through reader and
 * writer.
 */
#include "generated/uenstanzeigebe_3/Meta_vopa_uenstanzeigebe_3.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated/uenstanzeigebe_3/MetaTabellen.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "tests/generated/common/support/SchemaOrderRoundTrip.h"

namespace vopa_uenstanzeigebe_3 {
namespace {

using namespace kalvorrules_54_0;

const Meta_vopa_uenstanzeigebe_3& meta() { return *Meta_vopa_uenstanzeigebe_3::instance(); }

// The name is wrapped as a std::string and the result cast to exactly const IMetaFeld*. boost::any
// does not convert between types, so a result of another type makes any_cast throw instead of
// giving null.
const IMetaFeld* feldEindeutig(const std::string& uniqueName) {
  return boost::any_cast<const IMetaFeld*>(
      meta().getWertParams(MetaDatenartKeys::KEY_MetaFeldUnique, {boost::any(uniqueName)}));
}

TEST(Meta_vopa_uenstanzeigebe_3, OneInstanceForEveryCallerAndThread) {
  // The second thread is started before this one asks for the instance, so both may request it at
  // the same time; get() waits for that thread's result.
  auto other =
      std::async(std::launch::async, [] { return Meta_vopa_uenstanzeigebe_3::instance(); });
  const Meta_vopa_uenstanzeigebe_3* first = Meta_vopa_uenstanzeigebe_3::instance();
  EXPECT_EQ(first, other.get());
  EXPECT_EQ(first, Meta_vopa_uenstanzeigebe_3::instance());
}

TEST(Meta_vopa_uenstanzeigebe_3, ModelCarriesTheHeaderAndNoAnnotation) {
  EXPECT_EQ(meta().getName(), "vopa_UENSTAnzeigeBE_3_54.0.1");
  EXPECT_EQ(boost::any_cast<std::string>(meta().getWert(MetaDatenartKeys::KEY_Version)), "1.1");
  EXPECT_EQ(boost::any_cast<std::string>(meta().getWert(MetaDatenartKeys::KEY_qXMLRootElementName)),
            "UENSTAnzeigeBE");
  // A name without an annotation yields an empty any, so a caller has to test empty() before
  // casting.
  EXPECT_TRUE(meta()
                  .getWertParams(MetaDatenartKeys::KEY_Annotation,
                                 {boost::any(std::string("_Cpp_point_colon_instead_substitute"))})
                  .empty());
}

TEST(Meta_vopa_uenstanzeigebe_3, FieldsByUniqueNameAndContainersByPath) {
  const IMetaFeld* str = feldEindeutig("Str_2");
  ASSERT_NE(str, nullptr);
  EXPECT_EQ(boost::any_cast<std::string>(str->getWert(MetaFeldKeys::KEY_PfadName)),
            "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Str");

  const auto* anhang = boost::any_cast<const IMetaContainer*>(meta().getWertParams(
      MetaDatenartKeys::KEY_MetaContainer, {boost::any(std::string("/Anhaenge/Anhaenge/Anhang"))}));
  ASSERT_NE(anhang, nullptr);
  EXPECT_EQ(boost::any_cast<vopa::Long>(anhang->getWert(MetaContainerKeys::KEY_MaxIndex)), 20);
  const auto* index = boost::any_cast<const std::vector<const IMetaFeld*>*>(
      anhang->getWert(MetaContainerKeys::KEY_IndexFields));
  // The elements are pointers, so the index must hold the very field object that the lookup by
  // name returns.
  EXPECT_EQ(*index, std::vector<const IMetaFeld*>{feldEindeutig("Dateibezeichnung")});

  const auto& wurzeln = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      meta().getWert(MetaDatenartKeys::KEY_ContainerListe));
  // The two roots match the top-level paths of the container table, /UENSTAnzeigeBE and /Anhaenge.
  EXPECT_EQ(wurzeln.size(), 2u);
  // The table ends with a record whose pfad is null, so the loop needs no count.
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    EXPECT_NE(feldEindeutig(f->uniqueName), nullptr) << f->uniqueName;
  }
}

TEST(Meta_vopa_uenstanzeigebe_3, FacadeKeepsTheStaticAllowedCharacters) {
  const auto bereiche = meta().getMetaDataValidierung()->getErlaubteZeichen();
  // Pointers are compared, not contents: the facade must hand out the static array itself. The
  // second pointer lies 16 elements after the first.
  EXPECT_EQ(bereiche.first, kZeichenBereiche.data());
  EXPECT_EQ(bereiche.second, kZeichenBereiche.data() + 16);
}

// A block read with the dataset's reader is written back by its writer in the order of the
// dataset's schema, and reads back to the same values.
TEST(Meta_vopa_uenstanzeigebe_3, WriterWritesWhatTheReaderReadInTheSchemasOrder) {
  vopa::generated::testing::expectSchemaOrderRoundTrip(
      meta(), "tests/fixtures/generated/UENSTAnzeigeBE-3-Block.xml", 31,
      "resources/uenstanzeigebe_3/UENSTAnzeigeBE-3.xsd", "vopa://UENSTAnzeigeBE-3.xsd");
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3
