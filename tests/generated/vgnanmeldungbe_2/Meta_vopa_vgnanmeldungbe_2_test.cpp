/*
 * Checks the static description of the VGNAnmeldungBE 2 dataset: its properties, its container and
 * field tables, the formats that real values must keep and the order in which a block is written
 * back. The small helpers go through the one shared Meta instance and turn its untyped boost::any
 * answers into fields and strings. The table tests compare lookups with the tables themselves,
 * while the format test sends changed copies of the valid return through the validator and looks
 * only for formal findings.
 */
#include "generated/vgnanmeldungbe_2/Meta_vopa_vgnanmeldungbe_2.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "generated/vgnanmeldungbe_2/MetaTabellen.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "tests/generated/common/support/SchemaOrderRoundTrip.h"
#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldungbe_2 {
namespace {

using namespace kalvorrules_54_0;

const Meta_vopa_vgnanmeldungbe_2& meta() { return *Meta_vopa_vgnanmeldungbe_2::instance(); }

// The null check turns an unknown name into an exception, so the reference handed out never comes
// from a null pointer. boost::any_cast needs the exact pointer type, const included, and throws
// bad_any_cast on any other.
const IMetaFeld& uniqueField(const std::string& uniqueName) {
  const auto* field = boost::any_cast<const IMetaFeld*>(
      meta().getWertParams(MetaDatenartKeys::KEY_MetaFeldUnique, {boost::any(uniqueName)}));
  if (field == nullptr) throw std::invalid_argument("no field " + uniqueName);
  return *field;
}

std::string text(const IMetaFeld& field, const std::string& key) {
  return boost::any_cast<std::string>(field.getWert(key));
}

TEST(Meta_vopa_vgnanmeldungbe_2, PropertiesOfTheDataset) {
  using M = Meta_vopa_vgnanmeldungbe_2;
  EXPECT_EQ(boost::any_cast<std::string>(M::getProperty("Datenart")), "VGNAnmeldungBE");
  EXPECT_EQ(boost::any_cast<std::string>(M::getProperty("AppVersion")), "2");
  EXPECT_EQ(boost::any_cast<std::string>(M::getProperty("Version")), "5.2");
  // The separator has to be stored as a char: a property holding the string "." would make this
  // cast throw instead of comparing unequal.
  EXPECT_EQ(boost::any_cast<char>(M::getProperty("Dezimaltrenner")), '.');
  EXPECT_FALSE(boost::any_cast<bool>(M::getProperty("VZbasiert")));
  EXPECT_TRUE(boost::any_cast<bool>(M::getProperty("B77DV")));
  // A known key without a value gives an empty any, unlike an unknown key, which throws as shown
  // below.
  EXPECT_TRUE(M::getProperty("VZ").empty());
  try {
    // Keys are case-sensitive: "Datenart" was answered above, and the same word with a small d
    // must be refused.
    M::getProperty("datenart");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
  }
  EXPECT_EQ(meta().getName(), "vopa_VGNAnmeldungBE_2_54.0.1");
}

TEST(Meta_vopa_vgnanmeldungbe_2, ModelKnowsTheTablesFieldsAndContainers) {
  // The table ends at the entry whose pfad is null, so that entry must stay last.
  for (const MetaContainerDef* c = kContainerTabelle; c->pfad != nullptr; ++c) {
    EXPECT_NE(boost::any_cast<const IMetaContainer*>(meta().getWertParams(
                  MetaDatenartKeys::KEY_MetaContainer, {boost::any(std::string(c->pfad))})),
              nullptr)
        << c->pfad;
  }
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    // The unique name must lead back to the path of the same table entry. Two entries sharing a
    // name but not a path would fail here, because the lookup can return only one of them.
    EXPECT_EQ(text(uniqueField(f->uniqueName), MetaFeldKeys::KEY_PfadName), f->pfad);
  }
  EXPECT_EQ(text(uniqueField("ZWSumme_VGN_G1"), MetaFeldKeys::KEY_Feldtyp), "GeldBetragMitCent");
  EXPECT_EQ(text(uniqueField("Summe_BMG_U1"), MetaFeldKeys::KEY_Feldtyp), "Zahl");
}

// The formal check of real values against the tables: the allowed characters, the money amounts
// with exactly two decimals, the yes-only fields and the size that may not be zero.
TEST(Meta_vopa_vgnanmeldungbe_2, TheFormalCheckHoldsTheFieldsToTheirFormats) {
  using namespace testing;
  const std::string firm = kRoot + "/PersAngaben/PersAngabenUeberschrift/NNatPers/Firmenname";
  const struct {
    const char* name;
    std::string path;
    std::string value;
    bool accepted;
  } rows[] = {
      {"euro sign and Š allowed", firm, "Š € GmbH", true},
      {"© not allowed", firm, "© GmbH", false},
      {"middle dot not allowed", firm, "A·B", false},
      {"amount with two decimals", kDevicesG + "/Positiver_Saldo_G", "100.00", true},
      {"amount with one decimal", kDevicesG + "/Positiver_Saldo_G", "100.0", false},
      {"negative amount", kDevicesG + "/Positiver_Saldo_G", "-1.00", false},
      {"correction ticked", kRoot + "/Anmeldezeitraum/Berichtigt", "X", true},
      {"correction other text", kRoot + "/Anmeldezeitraum/Berichtigt", "1", false},
      {"exchange mark 1", kDevicesUW + "/Austausch_U", "1", true},
      {"exchange mark X", kDevicesUW + "/Austausch_U", "X", false},
      {"year before 1900", kRoot + "/Anmeldezeitraum/Jahr", "1899", false},
      {"size zero", "/Anhaenge/Anhaenge/Anhang/Dateigroesse", "0", false},
  };
  // Each row starts from a fresh valid return, so the rows do not influence each other.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ValidationRun run =
        Support::check(with(gueltigeAnmeldung(), row.path, row.value), 3, false, 0);
    bool formal = false;
    for (const Finding& f : run.findings) formal = formal || f.rulePath == "formalePruefung";
    // Works in both directions: an accepted value must cause no formal finding and a refused one
    // at least one. Findings of other rules are ignored, so a row may upset them. For year 1899,
    // formal must be true because accepted is false.
    EXPECT_EQ(formal, !row.accepted);
  }
}

// A block read with the dataset's reader is written back by its writer in the order of the
// dataset's schema, and reads back to the same values.
TEST(Meta_vopa_vgnanmeldungbe_2, WriterWritesWhatTheReaderReadInTheSchemasOrder) {
  vopa::generated::testing::expectSchemaOrderRoundTrip(
      meta(), "tests/fixtures/generated/VGNAnmeldungBE-2-Block.xml", 98,
      "resources/vgnanmeldungbe_2/VGNAnmeldungBE-2.xsd", "vopa://VGNAnmeldungBE-2.xsd");
}

}  // namespace
}  // namespace vopa_vgnanmeldungbe_2
