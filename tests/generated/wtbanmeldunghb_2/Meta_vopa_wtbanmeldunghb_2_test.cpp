/*
 * Checks the metadata singleton through its key-based interface, against literals and against the
 * tables it should reflect. Answers come back as boost::any, so each test names the exact type it
 * expects, and a different type throws. The last test sends an example block through reader and
 * writer.
 */
#include "generated/wtbanmeldunghb_2/Meta_vopa_wtbanmeldunghb_2.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "generated/wtbanmeldunghb_2/MetaTabellen.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "tests/generated/common/support/SchemaOrderRoundTrip.h"

namespace vopa_wtbanmeldunghb_2 {
namespace {

using namespace kalvorrules_54_0;

const Meta_vopa_wtbanmeldunghb_2& meta() { return *Meta_vopa_wtbanmeldunghb_2::instance(); }

// Turns a null answer into an exception that names the field, so a mistyped name fails its test
// with a clear message instead of a null dereference.
const IMetaFeld& fieldNamed(const std::string& uniqueName) {
  const auto* field = boost::any_cast<const IMetaFeld*>(
      meta().getWertParams(MetaDatenartKeys::KEY_MetaFeldUnique, {boost::any(uniqueName)}));
  if (field == nullptr) throw std::invalid_argument("no field " + uniqueName);
  return *field;
}

// Only for keys whose value is a std::string; any_cast throws for every other type.
std::string text(const IMetaFeld& field, const std::string& key) {
  return boost::any_cast<std::string>(field.getWert(key));
}

TEST(Meta_vopa_wtbanmeldunghb_2, PropertiesOfTheDataset) {
  const struct {
    const char* key;
    const char* value;
  } rows[] = {{"Datenart", "WTBAnmeldungHB"},
              {"AppVersion", "2"},
              {"Version", "3.0"},
              {"Anwendung", "vopa"},
              {"BranchUrsprung", ""}};
  for (const auto& row : rows) {
    EXPECT_EQ(boost::any_cast<std::string>(Meta_vopa_wtbanmeldunghb_2::getProperty(row.key)),
              row.value)
        << row.key;
  }
  EXPECT_EQ(boost::any_cast<char>(Meta_vopa_wtbanmeldunghb_2::getProperty("Dezimaltrenner")), '.');
  EXPECT_FALSE(boost::any_cast<bool>(Meta_vopa_wtbanmeldunghb_2::getProperty("VZbasiert")));
  EXPECT_TRUE(boost::any_cast<bool>(Meta_vopa_wtbanmeldunghb_2::getProperty("B77DV")));
  // The dataset is not based on a VZ: the property exists, but its value is an empty any. An
  // unknown key throws instead, and keys are case-sensitive, as "version" shows.
  EXPECT_TRUE(Meta_vopa_wtbanmeldunghb_2::getProperty("VZ").empty());
  EXPECT_THROW(Meta_vopa_wtbanmeldunghb_2::getProperty("version"), std::runtime_error);
  // The name joins application, dataset, app version and runtime version with underscores.
  EXPECT_EQ(meta().getName(), "vopa_WTBAnmeldungHB_2_54.0.1");
  EXPECT_TRUE(meta()
                  .getWertParams(MetaDatenartKeys::KEY_Annotation,
                                 {boost::any(std::string("_Cpp_point_colon_instead_substitute"))})
                  .empty());
}

TEST(Meta_vopa_wtbanmeldunghb_2, ModelKnowsTheTablesFieldsAndContainers) {
  const auto& roots = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      meta().getWert(MetaDatenartKeys::KEY_ContainerListe));
  // The roots are the containers with a single path segment: /WTBAnmeldungHB, /WTBAnmeldungHBA1
  // and /Anhaenge.
  EXPECT_EQ(roots.size(), 3u);
  for (const MetaContainerDef* c = kContainerTabelle; c->pfad != nullptr; ++c) {
    EXPECT_NE(boost::any_cast<const IMetaContainer*>(meta().getWertParams(
                  MetaDatenartKeys::KEY_MetaContainer, {boost::any(std::string(c->pfad))})),
              nullptr)
        << c->pfad;
  }
  // Looks each table row up by its unique name and expects its own path back, so two rows sharing
  // a unique name would show up here.
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    EXPECT_EQ(text(fieldNamed(f->uniqueName), MetaFeldKeys::KEY_PfadName), f->pfad);
  }
  EXPECT_EQ(text(fieldNamed("Wettbuerosteuer_0"), MetaFeldKeys::KEY_Feldtyp), "GeldBetragOhneCent");
  EXPECT_EQ(text(fieldNamed("Anzahl_Bildschirme_1"), MetaFeldKeys::KEY_Feldtyp), "Zahl");
  // KEY_Name gives the element name without the suffix. The total and the site field share it,
  // which is why lookups use the unique name.
  EXPECT_EQ(text(fieldNamed("Anzahl_Bildschirme_1"), MetaFeldKeys::KEY_Name), "Anzahl_Bildschirme");
}

// A block read with the dataset's reader is written back by its writer in the order of the
// dataset's schema, and reads back to the same values.
TEST(Meta_vopa_wtbanmeldunghb_2, WriterWritesWhatTheReaderReadInTheSchemasOrder) {
  vopa::generated::testing::expectSchemaOrderRoundTrip(
      meta(), "tests/fixtures/generated/WTBAnmeldungHB-2-Block.xml", 30,
      "resources/wtbanmeldunghb_2/WTBAnmeldungHB-2.xsd", "vopa://WTBAnmeldungHB-2.xsd");
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
