// The metadata class of every dataset: one instance, the header without the model, the model over
// the tables, and the dataset's reader and writer round trip in the order of its schema.

#include "generated/common/DatasetMetadata.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/ZeichenBereich.h"
#include "kalvorrules/qxml/IXMLReader.h"
#include "tests/generated/common/support/FrameDatasets.h"
#include "tests/generated/common/support/SchemaOrderRoundTrip.h"
#include "tests/kalvorrules/qxml/QXMLTestSupport.h"

namespace vopa::generated::testing {
namespace {

using kalvorrules_54_0::IMetaContainer;
using kalvorrules_54_0::IMetaDatenartVZApp;
using kalvorrules_54_0::IMetaFeld;
using kalvorrules_54_0::MetaContainerKeys;
using kalvorrules_54_0::MetaDatenartKeys;
using kalvorrules_54_0::MetaFeldKeys;

// An unknown name has to come back as a null pointer of this exact type: any_cast throws on an
// empty value or on another type, even one that differs only in const.
const IMetaFeld* fieldByUniqueName(const IMetaDatenartVZApp& meta, const std::string& name) {
  return boost::any_cast<const IMetaFeld*>(
      meta.getWertParams(MetaDatenartKeys::KEY_MetaFeldUnique, {boost::any(name)}));
}

// The path is written without indexes, as in "/Anhaenge/Anhaenge/Anhang". As above, an unknown
// path shows as null only if the model wraps a typed null pointer.
const IMetaContainer* containerByPath(const IMetaDatenartVZApp& meta, const std::string& path) {
  return boost::any_cast<const IMetaContainer*>(
      meta.getWertParams(MetaDatenartKeys::KEY_MetaContainer, {boost::any(path)}));
}

class MetadataOf : public ::testing::TestWithParam<HeaderRow> {
 protected:
  // Looked up by the row's dataset name on each call, so the fixture keeps no state of its own.
  const FrameDataset& dataset() const { return frameDataset(GetParam().dataset); }
  const DatasetMetadata& meta() const { return *dataset().meta(); }
};

TEST_P(MetadataOf, OneInstanceForEveryCallerAndThread) {
  // The async policy forces a second thread, so its request may overlap with the one on the next
  // line. Capturing by reference is fine because get() waits for the thread within this scope.
  auto other = std::async(std::launch::async, [&] { return dataset().meta(); });
  const DatasetMetadata* first = dataset().meta();
  EXPECT_EQ(first, other.get());
  EXPECT_EQ(first, dataset().meta());
  for (const FrameDataset& d : frameDatasets()) {
    // Instances are compared by address. The dataset's own entry is skipped, and each other
    // dataset must have a different instance.
    if (d.name != dataset().name) {
      EXPECT_NE(d.meta(), first) << d.name;
    }
  }
}

TEST_P(MetadataOf, PropertiesComeFromTheHeaderWithoutTheModel) {
  // The property function itself is passed on, not the instance from meta(), so the values are
  // asked for without going through the model.
  expectHeaderProperties(GetParam(), dataset().metaProperty);
}

TEST_P(MetadataOf, ModelCarriesTheHeaderAndNoAnnotation) {
  const HeaderRow& row = GetParam();
  // For the dataset KTTAnmeldungHH_3 the expected name is "vopa_KTTAnmeldungHH_3_54.0.1".
  EXPECT_EQ(meta().getName(), "vopa_" + std::string(row.dataset) + "_54.0.1");
  const struct {
    // A reference to the key constant, which outlives the table; it also serves as the failure
    // message.
    const std::string& key;
    const char* text;
  } texts[] = {
      {MetaDatenartKeys::KEY_Datenart, row.datenart},
      {MetaDatenartKeys::KEY_AppVersion, row.appVersion},
      {MetaDatenartKeys::KEY_Version, row.version},
      {MetaDatenartKeys::KEY_qXMLRootElementName, row.datenart},
      {MetaDatenartKeys::KEY_qXMLSchemaSpecificationVersion, "2.0"},
      {MetaDatenartKeys::KEY_DVLNamespace, row.dvlNamespace},
      {MetaDatenartKeys::KEY_AnhaengeNamespace,
       "http://www.lindmoor.example/kalvor/anhaenge/simple/v3"},
  };
  for (const auto& text : texts) {
    // The cast needs a std::string in the value; a stored character pointer would throw instead of
    // comparing. The root element name is expected to equal the data type name, so row.datenart
    // appears twice above.
    EXPECT_EQ(boost::any_cast<std::string>(meta().getWert(text.key)), text.text) << text.key;
  }
  EXPECT_TRUE(boost::any_cast<bool>(meta().getWert(MetaDatenartKeys::KEY_B77DV)));
  // The separator is held as a single char, not as a string of length one.
  EXPECT_EQ(boost::any_cast<char>(meta().getWert(MetaDatenartKeys::KEY_Dezimaltrenner)), '.');
  // Empty here means that the any holds nothing, which differs from holding an empty string. The
  // annotation below has to be absent in the same way.
  EXPECT_TRUE(meta().getWert(MetaDatenartKeys::KEY_VZ).empty());
  EXPECT_TRUE(meta()
                  .getWertParams(MetaDatenartKeys::KEY_Annotation,
                                 {boost::any(std::string("_Cpp_point_colon_instead_substitute"))})
                  .empty());
}

TEST_P(MetadataOf, FacadeKeepsTheStaticAllowedCharacters) {
  const auto ranges = meta().getMetaDataValidierung()->getErlaubteZeichen();
  // Addresses are compared, not contents: the model must point into the static table and not at a
  // copy. The second pointer is one past the sixteenth range, so the pair is half-open.
  EXPECT_EQ(ranges.first, kalvorrules_54_0::kErlaubteZeichenbereiche.data());
  EXPECT_EQ(ranges.second, kalvorrules_54_0::kErlaubteZeichenbereiche.data() + 16);
}

TEST_P(MetadataOf, AttachmentsAreIndexedByTheirDesignation) {
  const IMetaContainer* attachment = containerByPath(meta(), "/Anhaenge/Anhaenge/Anhang");
  ASSERT_NE(attachment, nullptr);
  // The limit has to be stored as vopa::Long; the cast does not convert between integer types and
  // would throw for another one.
  EXPECT_EQ(boost::any_cast<vopa::Long>(attachment->getWert(MetaContainerKeys::KEY_MaxIndex)), 20);
  // This value holds a pointer to the vector, unlike the container list further down, where the
  // any holds the vector itself.
  const auto* index = boost::any_cast<const std::vector<const IMetaFeld*>*>(
      attachment->getWert(MetaContainerKeys::KEY_IndexFields));
  // The vectors compare their pointers, so the index must name the very field object that the
  // lookup by unique name returns.
  EXPECT_EQ(*index, std::vector<const IMetaFeld*>{fieldByUniqueName(meta(), "Dateibezeichnung")});
}

INSTANTIATE_TEST_SUITE_P(Datasets, MetadataOf, ::testing::ValuesIn(headerRows()), DatasetName());

// A text a field of the model gives under a key of MetaFeldKeys.
struct FieldText {
  // The unique name, such as "Plz_2", tells apart fields that share an element name.
  const char* uniqueName;
  // Being a reference, this must be bound to a string that outlives the row, such as a key
  // constant; a temporary would dangle. It also makes the struct copyable but not assignable.
  const std::string& key;
  std::string text;
};

// The expectations for one dataset's model. Only the dataset and the root count apply everywhere;
// the other members have defaults, and leaving one out takes the dataset out of the suite that
// uses it. Designated initializers must follow the order of declaration, so a new member has to be
// added in the same place in the rows.
struct ModelRow {
  const char* dataset;
  std::size_t rootCount;
  // Empty means that the dataset has no field worth a closer look and is left out of
  // MetadataFieldsOf.
  std::vector<FieldText> fieldTexts = {};
  // A field offering the countries, their count, the first and last; null: none looked at.
  const char* countryField = nullptr;
  // Read only together with countryField. The first and last country may stay null, in which case
  // the count alone is checked.
  std::size_t countryCount = 0;
  const char* firstCountry = nullptr;
  const char* lastCountry = nullptr;
  // "KTTAnmeldungHH-3": tests/fixtures/generated/<stem>-Block.xml is read against
  // resources/<lower>/<stem>.xsd and holds that many values; null: no fixture.
  const char* schemaStem = nullptr;
  std::size_t blockValueCount = 0;
  // The version and attachments version the fixture's control data give; null: not looked at.
  const char* controlVersion = nullptr;
};
void PrintTo(const ModelRow& row, std::ostream* out) { *out << row.dataset; }

// Short names that keep the rows below readable; they refer to the key constants and copy nothing.
const std::string& kPath = MetaFeldKeys::KEY_PfadName;
const std::string& kType = MetaFeldKeys::KEY_Feldtyp;

// The members a row sets decide which suites it joins. KTTAnzeigeHH_3, for example, sets field
// texts but neither a country field nor a schema stem, so it runs in the model and field suites
// only.
const std::vector<ModelRow>& modelRows() {
  static const std::vector<ModelRow> rows = {
      {.dataset = "KTTAnmeldungHH_3",
       .rootCount = 2,
       .countryField = "StaatId",
       .countryCount = 197,
       .firstCountry = "Afghanistan",
       .lastCountry = "Zypern",
       .schemaStem = "KTTAnmeldungHH-3",
       .blockValueCount = 37,
       .controlVersion = "3"},
      {.dataset = "KTTAnzeigeHH_3",
       .rootCount = 2,
       .fieldTexts = {{"Name_1", kPath, "/Anzeige_der_KTT/Betreiber/NNatPers/Name"},
                      {"Name_2", kPath,
                       "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Name"},
                      {"Plz_2", kPath,
                       "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/Plz"}}},
      {.dataset = "UENSTAnmeldungBE_3",
       .rootCount = 2,
       .fieldTexts = {{"Steuernummer", kPath, "/UENSTAnmeldungBE/StNr/Steuernummer"},
                      {"Summe_BMG_Par4_Abs1", kType, "GeldBetragMitCent"},
                      {"BMG_Anzahl_UE_berufl", kType, "Zahl"}},
       .countryField = "StaatId_1",
       .countryCount = 197,
       .schemaStem = "UENSTAnmeldungBE-3",
       .blockValueCount = 38},
      {.dataset = "UENSTAnzeigeBE_3",
       .rootCount = 2,
       .fieldTexts = {{"Str_2", kPath, "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Str"}},
       .schemaStem = "UENSTAnzeigeBE-3",
       .blockValueCount = 31},
      {.dataset = "VGNAnmeldungBE_2",
       .rootCount = 2,
       .fieldTexts = {{"ZWSumme_VGN_G1", kType, "GeldBetragMitCent"},
                      {"Summe_BMG_U1", kType, "Zahl"}},
       .schemaStem = "VGNAnmeldungBE-2",
       .blockValueCount = 98},
      // The return, the seven schedules and the attachments.
      {.dataset = "VGNAnmeldungHB_2",
       .rootCount = 9,
       .schemaStem = "VGNAnmeldungHB-2",
       .blockValueCount = 33},
      // The category fields share their element names; the rules tell them by their unique names.
      {.dataset = "VGNAnmeldungHH_2",
       .rootCount = 2,
       .fieldTexts = {{"Steuer_1", kPath,
                       "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie2/Steuer"},
                      {"AnzSpielgeraete_3", kPath,
                       "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie4/AnzSpielgeraete"},
                      {"SteuerGesamt", kPath,
                       "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie5/SteuerGesamt"},
                      {"Spieleinsatz", kPath,
                       "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie1/Spieleinsatz"}},
       .schemaStem = "VGNAnmeldungHH-2",
       .blockValueCount = 29},
      {.dataset = "VGNAnzeigeBE_3",
       .rootCount = 4,
       .fieldTexts = {{"Plz_1", kPath,
                       "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Inlandsadresse/Plz"}},
       .schemaStem = "VGNAnzeigeBE-3",
       .blockValueCount = 42},
      {.dataset = "VGNAnzeigeHH_3",
       .rootCount = 2,
       .fieldTexts = {{"Kat", kPath,
                       "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/Kat"}},
       .schemaStem = "VGNAnzeigeHH-3",
       .blockValueCount = 50},
      {.dataset = "WTBAnmeldungHB_2",
       .rootCount = 3,
       .fieldTexts = {{"Wettbuerosteuer_0", kType, "GeldBetragOhneCent"},
                      {"Anzahl_Bildschirme_1", kType, "Zahl"},
                      {"Anzahl_Bildschirme_1", MetaFeldKeys::KEY_Name, "Anzahl_Bildschirme"}},
       .schemaStem = "WTBAnmeldungHB-2",
       .blockValueCount = 30},
  };
  return rows;
}

// Common base of the four model suites. Tests defined on this class run for every row and are not
// repeated for the classes derived from it.
class MetadataModelOf : public ::testing::TestWithParam<ModelRow> {
 protected:
  const FrameDataset& dataset() const { return frameDataset(GetParam().dataset); }
  const DatasetMetadata& meta() const { return *dataset().meta(); }
};
// The derived classes add nothing; GoogleTest instantiates by class, so each needs its own type to
// run over its own selection of rows.
class MetadataFieldsOf : public MetadataModelOf {};
class MetadataCountriesOf : public MetadataModelOf {};
class MetadataRoundTripOf : public MetadataModelOf {};

TEST_P(MetadataModelOf, EveryContainerAndFieldOfTheTablesIsInTheModel) {
  const auto& roots = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      meta().getWert(MetaDatenartKeys::KEY_ContainerListe));
  // The count comes from the row and not from the tables, so a container that wrongly became a
  // root, or stopped being one, is noticed.
  EXPECT_EQ(roots.size(), GetParam().rootCount);
  // The container table has no length; a row with a null path ends it.
  for (const auto* c = dataset().tables.container; c->pfad != nullptr; ++c) {
    EXPECT_NE(containerByPath(meta(), c->pfad), nullptr) << c->pfad;
  }
  // Two levels, each with its own end mark: a null pointer ends the list of tables, and a null
  // path ends each table.
  for (const auto* const* t = dataset().tables.feldTabellen; *t != nullptr; ++t) {
    for (const auto* f = *t; f->pfad != nullptr; ++f) {
      const IMetaFeld* field = fieldByUniqueName(meta(), f->uniqueName);
      ASSERT_NE(field, nullptr) << f->uniqueName;
      // Finding the field is not enough: its path must be the one in the same table row, which
      // catches two fields whose unique names were swapped.
      EXPECT_EQ(boost::any_cast<std::string>(field->getWert(MetaFeldKeys::KEY_PfadName)), f->pfad);
    }
  }
  // Shows that the lookup can fail, without which the null checks above would prove nothing.
  EXPECT_EQ(fieldByUniqueName(meta(), "Gibtsnicht"), nullptr);
}

TEST_P(MetadataFieldsOf, FieldsByUniqueName) {
  // Several texts of one field take several rows: "Anzahl_Bildschirme_1" is checked once for its
  // type and once for its plain name "Anzahl_Bildschirme".
  for (const FieldText& row : GetParam().fieldTexts) {
    SCOPED_TRACE(row.uniqueName);
    const IMetaFeld* field = fieldByUniqueName(meta(), row.uniqueName);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(boost::any_cast<std::string>(field->getWert(row.key)), row.text) << row.key;
  }
}

TEST_P(MetadataCountriesOf, TheCountryFieldOffersTheCountries) {
  const IMetaFeld* field = fieldByUniqueName(meta(), GetParam().countryField);
  ASSERT_NE(field, nullptr);
  const auto& countries = boost::any_cast<const std::vector<std::string>&>(
      field->getWert(MetaFeldKeys::KEY_EnumerationWerte));
  // Stops the test on a wrong count, so front() and back() are not reached on an unexpectedly
  // empty list.
  ASSERT_EQ(countries.size(), GetParam().countryCount);
  if (GetParam().firstCountry != nullptr) {
    EXPECT_EQ(countries.front(), GetParam().firstCountry);
  }
  if (GetParam().lastCountry != nullptr) {
    EXPECT_EQ(countries.back(), GetParam().lastCountry);
  }
}

// Reads the bytes unchanged, without line end conversion. A file that cannot be opened gives an
// empty string and no error, so the failure shows only in the caller's checks.
std::string sourceFile(const std::string& path) {
  std::ifstream in(std::string(LM_SOURCE_DIR) + "/" + path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A block read with the dataset's reader is written back by its writer in the order of the
// dataset's schema, and reads back to the same values.
TEST_P(MetadataRoundTripOf, WriterWritesWhatTheReaderReadInTheSchemasOrder) {
  const std::string stem = GetParam().schemaStem;
  const std::string fixture = "tests/fixtures/generated/" + stem + "-Block.xml";
  expectSchemaOrderRoundTrip(meta(), fixture, GetParam().blockValueCount,
                             "resources/" + dataset().lower + "/" + stem + ".xsd",
                             "vopa://" + stem + ".xsd");
  // Only the row of KTTAnmeldungHH_3 sets a version; for the others the round trip above is the
  // whole test.
  if (GetParam().controlVersion == nullptr) return;
  const auto* reader = boost::any_cast<const kalvorrules_54_0::IXMLReader*>(
      meta().getWert(MetaDatenartKeys::KEY_XMLReader));
  kalvorrules_54_0::testing::Gelesen read;
  // The fixture is read a second time, now directly with the model's reader, to get at the control
  // data.
  read.read(*reader, sourceFile(fixture));
  EXPECT_EQ(read.steuerung.getVersion(), GetParam().controlVersion);
  // One expected value serves both versions, so a fixture in which they differ would need another
  // member in ModelRow.
  EXPECT_EQ(read.steuerung.getAnhaengeVersion(), GetParam().controlVersion);
}

INSTANTIATE_TEST_SUITE_P(Datasets, MetadataModelOf, ::testing::ValuesIn(modelRows()),
                         DatasetName());

// The member pointer names the column that must be set. KTTAnmeldungHH_3 and VGNAnmeldungHB_2 have
// no field texts and are not meant to run here.
INSTANTIATE_TEST_SUITE_P(Datasets, MetadataFieldsOf,
                         ::testing::ValuesIn(rowsWhere(modelRows(), &ModelRow::fieldTexts)),
                         DatasetName());
// Two rows name a country field, KTTAnmeldungHH_3 and UENSTAnmeldungBE_3.
INSTANTIATE_TEST_SUITE_P(Datasets, MetadataCountriesOf,
                         ::testing::ValuesIn(rowsWhere(modelRows(), &ModelRow::countryField)),
                         DatasetName());
INSTANTIATE_TEST_SUITE_P(Datasets, MetadataRoundTripOf,
                         ::testing::ValuesIn(rowsWhere(modelRows(), &ModelRow::schemaStem)),
                         DatasetName());

// Guards the table itself: a new dataset without a row would otherwise be passed over by all four
// suites without a failure.
TEST(MetadataModelRows, OneModelRowPerDataset) {
  EXPECT_THAT(rowsNotMatchingDatasets(modelRows()), ::testing::IsEmpty());
}

}  // namespace
}  // namespace vopa::generated::testing
