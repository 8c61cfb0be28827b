/*
 * Compares the dataset's metadata singleton with the static tables and header constants it has to
 * agree with, then drives the reader and writer that the model hands out. Most lookups return a
 * boost::any, so an expectation also fixes the stored type: a cast to another type throws and
 * fails the test. The tests share the singleton but only read it. The last one goes full circle,
 * from a fixture through reader, writer and schema back to the reader.
 */
#include "generated/kttanmeldunghh_3/Meta_vopa_kttanmeldunghh_3.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated/kttanmeldunghh_3/MetaTabellen.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/qxml/IXMLReader.h"
#include "kalvorrules/qxml/IXMLWriter.h"
#include "kalvorrules/qxml/XMLWriterModus.h"
#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"
#include "tests/kalvorrules/qxml/QXMLTestSupport.h"

namespace vopa_kttanmeldunghh_3 {
namespace {

using namespace kalvorrules_54_0;

const Meta_vopa_kttanmeldunghh_3& meta() { return *Meta_vopa_kttanmeldunghh_3::instance(); }

// An unknown name has to come back as an any that holds a null pointer, because an empty any would
// make the cast throw boost::bad_any_cast before a caller could compare with nullptr.
const IMetaFeld* feldEindeutig(const std::string& uniqueName) {
  return boost::any_cast<const IMetaFeld*>(
      meta().getWertParams(MetaDatenartKeys::KEY_MetaFeldUnique, {boost::any(uniqueName)}));
}

TEST(Meta_vopa_kttanmeldunghh_3, OneInstanceForEveryCallerAndThread) {
  // std::launch::async forces a second thread; the default policy could defer the lambda until
  // get() and run it on this one. If no instance exists yet, both threads race to create it.
  auto other =
      std::async(std::launch::async, [] { return Meta_vopa_kttanmeldunghh_3::instance(); });
  const Meta_vopa_kttanmeldunghh_3* first = Meta_vopa_kttanmeldunghh_3::instance();
  EXPECT_EQ(first, other.get());
  EXPECT_EQ(first, Meta_vopa_kttanmeldunghh_3::instance());
}

TEST(Meta_vopa_kttanmeldunghh_3, PropertiesComeFromTheHeaderWithoutTheModel) {
  EXPECT_EQ(boost::any_cast<std::string>(Meta_vopa_kttanmeldunghh_3::getProperty("Datenart")),
            "KTTAnmeldungHH");
  // A known property without a value gives an empty any, while an unknown name throws. Names are
  // case-sensitive, so vz is unknown although VZ exists.
  EXPECT_TRUE(Meta_vopa_kttanmeldunghh_3::getProperty("VZ").empty());
  EXPECT_THROW(Meta_vopa_kttanmeldunghh_3::getProperty("vz"), std::runtime_error);
}

TEST(Meta_vopa_kttanmeldunghh_3, ModelCarriesTheHeader) {
  EXPECT_EQ(meta().getName(), "vopa_KTTAnmeldungHH_3_54.0.1");
  // Only values stored as std::string fit this table; the bool and the char are checked after the
  // loop because any_cast needs the exact type.
  const struct {
    const std::string& key;
    const char* text;
  } texte[] = {
      {MetaDatenartKeys::KEY_Datenart, "KTTAnmeldungHH"},
      {MetaDatenartKeys::KEY_AppVersion, "3"},
      {MetaDatenartKeys::KEY_Version, "3.1"},
      {MetaDatenartKeys::KEY_qXMLRootElementName, "KTTAnmeldungHH"},
      {MetaDatenartKeys::KEY_qXMLSchemaSpecificationVersion, "2.0"},
      {MetaDatenartKeys::KEY_DVLNamespace, kDatenartDef.dvlNamespace},
      {MetaDatenartKeys::KEY_AnhaengeNamespace, kDatenartDef.anhaengeNamespace},
  };
  for (const auto& row : texte) {
    EXPECT_EQ(boost::any_cast<std::string>(meta().getWert(row.key)), row.text) << row.key;
  }
  EXPECT_TRUE(boost::any_cast<bool>(meta().getWert(MetaDatenartKeys::KEY_B77DV)));
  EXPECT_EQ(boost::any_cast<char>(meta().getWert(MetaDatenartKeys::KEY_Dezimaltrenner)), '.');
}

TEST(Meta_vopa_kttanmeldunghh_3, EveryContainerAndFieldOfTheTablesIsInTheModel) {
  const auto& wurzeln = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      meta().getWert(MetaDatenartKeys::KEY_ContainerListe));
  EXPECT_EQ(wurzeln.size(), 2u);
  // Both tables end with a row whose pfad is null, and the loops have no other stop.
  for (const MetaContainerDef* c = kContainerTabelle; c->pfad != nullptr; ++c) {
    EXPECT_NE(boost::any_cast<const IMetaContainer*>(meta().getWertParams(
                  MetaDatenartKeys::KEY_MetaContainer, {boost::any(std::string(c->pfad))})),
              nullptr)
        << c->pfad;
  }
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    const IMetaFeld* feld = feldEindeutig(f->uniqueName);
    ASSERT_NE(feld, nullptr) << f->uniqueName;
    // The field is looked up by unique name and compared by path, so one filed under another row's
    // name shows up here.
    EXPECT_EQ(boost::any_cast<std::string>(feld->getWert(MetaFeldKeys::KEY_PfadName)), f->pfad);
  }
  EXPECT_EQ(feldEindeutig("Gibtsnicht"), nullptr);
}

TEST(Meta_vopa_kttanmeldunghh_3, StaatIdOffersTheCountries) {
  const IMetaFeld* staat = feldEindeutig("StaatId");
  ASSERT_NE(staat, nullptr);
  const auto& werte = boost::any_cast<const std::vector<std::string>&>(
      staat->getWert(MetaFeldKeys::KEY_EnumerationWerte));
  ASSERT_EQ(werte.size(), 197u);
  EXPECT_EQ(werte.front(), "Afghanistan");
  EXPECT_EQ(werte.back(), "Zypern");
}

TEST(Meta_vopa_kttanmeldunghh_3, FacadeKeepsTheStaticAllowedCharacters) {
  const auto bereiche = meta().getMetaDataValidierung()->getErlaubteZeichen();
  // Pointers are compared, not contents, so a facade that handed out a copy of the table would
  // fail.
  EXPECT_EQ(bereiche.first, kZeichenBereiche.data());
  EXPECT_EQ(bereiche.second, kZeichenBereiche.data() + 16);
}

// Reads the bytes unchanged, line ends included. A file that cannot be opened gives an empty
// string instead of an error, so a wrong path shows up only in the checks that follow.
std::string datei(const std::string& pfad) {
  std::ifstream in(std::string(LM_SOURCE_DIR) + "/" + pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A block read with the dataset's reader is written back by its writer in the order of the
// dataset's schema, and reads back to the same values.
TEST(Meta_vopa_kttanmeldunghh_3, WriterWritesWhatTheReaderReadInTheSchemasOrder) {
  const auto* reader =
      boost::any_cast<const IXMLReader*>(meta().getWert(MetaDatenartKeys::KEY_XMLReader));
  const auto* writer =
      boost::any_cast<const IXMLWriter*>(meta().getWert(MetaDatenartKeys::KEY_XMLWriter));
  ASSERT_NE(reader, nullptr);
  ASSERT_NE(writer, nullptr);

  kalvorrules_54_0::testing::Gelesen gelesen;
  gelesen.read(*reader, datei("tests/fixtures/generated/KTTAnmeldungHH-3-Block.xml"));
  EXPECT_TRUE(gelesen.errors.empty());
  EXPECT_EQ(gelesen.steuerung.getVersion(), "3");
  EXPECT_EQ(gelesen.steuerung.getAnhaengeVersion(), "3");
  const auto werte = kalvorrules_54_0::testing::werte(gelesen.daten);
  EXPECT_EQ(werte.size(), 37u);

  const XMLWriterModus modus;
  const std::string text = writer->write(&gelesen.daten, nullptr, nullptr, &modus, nullptr);
  const std::size_t anhaenge = text.find("<Anhaenge ");
  // Without this stop, npos would make substr take the whole text, and the schema check below
  // would no longer end before the Anhaenge element.
  ASSERT_NE(anhaenge, std::string::npos);
  const std::string uri = "vopa://KTTAnmeldungHH-3.xsd";
  EXPECT_EQ(vopa::ixu2::testing::validateWithSchema(
                {{uri, datei("resources/kttanmeldunghh_3/KTTAnmeldungHH-3.xsd")}}, uri,
                text.substr(0, anhaenge)),
            std::vector<std::string>{});

  kalvorrules_54_0::testing::Gelesen wieder;
  wieder.read(*reader, text);
  EXPECT_TRUE(wieder.errors.empty());
  EXPECT_EQ(kalvorrules_54_0::testing::werte(wieder.daten), werte);
}

}  // namespace
}  // namespace vopa_kttanmeldunghh_3
