#include "resources/EmbeddedSchemas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "comp/vopaixu2/datasets/DatasetUnits.h"
#include "comp/vopaixu2/frame/SchemaNamespaces.h"
#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"

namespace vopa::ixu2 {
namespace {

using testing::SchemaTexts;

std::string readSource(const DatasetUnit& unit, std::string_view uri) {
  const std::string path = std::string(LM_SOURCE_DIR) + "/resources/" +
                           std::string(unit.lowerName) + "/" +
                           std::string(uri.substr(std::string_view("vopa://").size()));
  // Binary mode keeps line ends as stored, which the byte-for-byte comparison needs. A file that
  // cannot be opened reads as an empty string, so callers must check for that.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string inflated(const DatasetUnit& unit, std::size_t i) {
  const resources::EmbeddedTables& t = *unit.schemas;
  // A stream that does not inflate to exactly the tabled size becomes "", so a damaged entry shows
  // up later as an unusable or differing schema, not as an exception.
  return testing::inflateExactly(t.data[i], t.compressedSizes[i], t.inflatedSizes[i]).value_or("");
}

// The dataset's schemas as the host's resolver would deliver them, plus the host's headers.
SchemaTexts resolvable(const DatasetUnit& unit) {
  SchemaTexts texts;
  for (std::size_t i = 0; i < kSchemasPerDataset; ++i) {
    texts[std::string(unit.schemaUris[i])] = inflated(unit, i);
  }
  // The header schemas are not among the dataset's own entries, so both versions are added by hand
  // under the URIs by which they are looked up.
  texts["vopa://th11/kalvor11_header.xsd"] = testing::hostHeaderStandIn();
  texts["vopa://th12/kalvor12_header.xsd"] = testing::hostHeaderStandIn();
  return texts;
}

class EmbeddedSchemasTest : public ::testing::TestWithParam<const DatasetUnit*> {};

TEST_P(EmbeddedSchemasTest, EveryStreamInflatesToItsSourceFileWithTheTabledSizes) {
  const DatasetUnit& unit = *GetParam();
  // The loop dereferences the table, so a null pointer has to end the test here.
  ASSERT_NE(unit.schemas, nullptr);
  for (std::size_t i = 0; i < kSchemasPerDataset; ++i) {
    SCOPED_TRACE(unit.schemaUris[i]);
    ASSERT_NE(unit.schemas->data[i], nullptr);
    const auto bytes = testing::inflateExactly(
        unit.schemas->data[i], unit.schemas->compressedSizes[i], unit.schemas->inflatedSizes[i]);
    ASSERT_TRUE(bytes.has_value());
    const std::string source = readSource(unit, unit.schemaUris[i]);
    // Without this check, an unreadable source file would match an entry that inflates to nothing.
    EXPECT_FALSE(source.empty());
    EXPECT_EQ(*bytes, source);
  }
  // The pointer table has one entry more than there are schemas, and that last one must stay null
  // as its end mark.
  EXPECT_EQ(unit.schemas->data[kSchemasPerDataset], nullptr);
}

TEST_P(EmbeddedSchemasTest, EverySchemaLoadsUnderFullSchemaChecking) {
  const DatasetUnit& unit = *GetParam();
  const SchemaTexts texts = resolvable(unit);
  for (std::string_view uri : unit.schemaUris) {
    SCOPED_TRACE(uri);
    EXPECT_EQ(testing::loadSchema(texts, std::string(uri)), std::vector<std::string>{});
  }
}

// The dataset's root element without content, which both the open and the complete dataset
// schemas accept.
std::string transfer(const DatasetUnit& unit, std::string_view root, const std::string& tail) {
  return "<Kalvor xmlns=\"" + std::string(kTransferNamespace) +
         "\"><TransferHeader/><DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\"/>"
         "<Nutzdaten><" +
         std::string(root) + " xmlns=\"" + std::string(unit.dvlNamespace) + "\" version=\"" +
         std::string(unit.generation) + "\"/>" + tail +
         "</Nutzdaten></Nutzdatenblock></DatenTeil></Kalvor>";
}

// The version is passed as a whole attribute with its leading blank, so that "" leaves the
// attribute out altogether.
std::string attachments(int count, const std::string& version = " version=\"3\"") {
  std::string xml = "<Anhaenge xmlns=\"" + std::string(kAnhaengeNamespace) + "\"" + version +
                    "><Rueckmeldung><RueckmeldungGewuenscht>true</RueckmeldungGewuenscht>"
                    "</Rueckmeldung>";
  for (int i = 0; i < count; ++i) {
    xml += "<Anhang><Dateityp>pdf</Dateityp><Dateibezeichnung>a" + std::to_string(i) +
           "</Dateibezeichnung><Dateiinhalt>AAAA</Dateiinhalt></Anhang>";
  }
  return xml + "</Anhaenge>";
}

TEST_P(EmbeddedSchemasTest, EnvelopesOfBothVersionsValidateTheDatasetsTransfers) {
  const DatasetUnit& unit = *GetParam();
  // Picks a root name that is never the unit's own, since the foreign-root case would otherwise be
  // a valid document for WTBAnmeldungHB.
  const std::string other(unit.datenart == "WTBAnmeldungHB" ? "VGNAnmeldungHB" : "WTBAnmeldungHB");
  struct Case {
    const char* what;
    std::string document;
    bool valid;
  };
  // Twenty and 21 attachments sit on either side of the allowed maximum. The last case has a
  // single attachment, so only the absent version can make it fail.
  const Case cases[] = {
      {"data only", transfer(unit, unit.datenart, ""), true},
      {"with twenty attachments", transfer(unit, unit.datenart, attachments(20)), true},
      {"a foreign root element", transfer(unit, other, ""), false},
      {"21 attachments", transfer(unit, unit.datenart, attachments(21)), false},
      {"attachments without version", transfer(unit, unit.datenart, attachments(1, "")), false},
  };
  const SchemaTexts texts = resolvable(unit);
  for (std::string_view envelope : {unit.schemaUris[0], unit.schemaUris[1]}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(envelope) + ": " + c.what);
      EXPECT_EQ(testing::validateWithSchema(texts, std::string(envelope), c.document).empty(),
                c.valid);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllDatasets, EmbeddedSchemasTest, ::testing::ValuesIn(kRegistrationOrder),
                         [](const auto& info) { return std::string(info.param->name); });

TEST(EmbeddedSchemas, AttachmentsComeInOneEditionForKttAndAnotherForTheRest) {
  const std::string ktt = inflated(kKTTAnmeldungHH3, 4);
  const std::string rest = inflated(kWTBAnmeldungHB2, 4);
  // Guards the comparison below: if both editions were equal, or both failed to inflate to "", the
  // loop could not tell them apart.
  EXPECT_NE(ktt, rest);
  for (const DatasetUnit* unit : kRegistrationOrder) {
    SCOPED_TRACE(unit->name);
    EXPECT_EQ(inflated(*unit, 4), unit->datenart.starts_with("KTT") ? ktt : rest);
  }
}

}  // namespace
}  // namespace vopa::ixu2
