/*
 * Checks that a dataset's writer produces schema-valid output that its reader can take back
 * without loss. A fixture is read, written as XML, validated up to the attachments and read again,
 * and both readings must hold equal values.
 */
#include "tests/generated/common/support/SchemaOrderRoundTrip.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <fstream>
#include <iterator>
#include <vector>

#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/qxml/IXMLReader.h"
#include "kalvorrules/qxml/IXMLWriter.h"
#include "kalvorrules/qxml/XMLWriterModus.h"
#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"
#include "tests/kalvorrules/qxml/QXMLTestSupport.h"

namespace vopa::generated::testing {
namespace {

// Binary mode keeps the bytes of the file as they are. A file that cannot be opened yields an
// empty string, not an error.
std::string sourceFile(const std::string& path) {
  std::ifstream in(std::string(LM_SOURCE_DIR) + "/" + path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void expectSchemaOrderRoundTrip(const kalvorrules_54_0::IMetaDatenartVZApp& meta,
                                const std::string& blockFixture, std::size_t valueCount,
                                const std::string& schemaFile, const std::string& uri) {
  using kalvorrules_54_0::MetaDatenartKeys;
  const auto* reader = boost::any_cast<const kalvorrules_54_0::IXMLReader*>(
      meta.getWert(MetaDatenartKeys::KEY_XMLReader));
  const auto* writer = boost::any_cast<const kalvorrules_54_0::IXMLWriter*>(
      meta.getWert(MetaDatenartKeys::KEY_XMLWriter));
  ASSERT_NE(reader, nullptr);
  ASSERT_NE(writer, nullptr);

  kalvorrules_54_0::testing::Gelesen read;
  read.read(*reader, sourceFile(blockFixture));
  EXPECT_TRUE(read.errors.empty());
  const auto values = kalvorrules_54_0::testing::werte(read.daten);
  // Without the fixed count, a reader that drops the same value in both readings would still pass
  // the final comparison.
  EXPECT_EQ(values.size(), valueCount);

  const kalvorrules_54_0::XMLWriterModus mode;
  const std::string text = writer->write(&read.daten, nullptr, nullptr, &mode, nullptr);
  // Only the text before the first "<Anhaenge " goes to the schema check; the space means the tag
  // must carry an attribute. Output without that part fails here.
  const std::size_t attachments = text.find("<Anhaenge ");
  ASSERT_NE(attachments, std::string::npos);
  EXPECT_EQ(vopa::ixu2::testing::validateWithSchema({{uri, sourceFile(schemaFile)}}, uri,
                                                    text.substr(0, attachments)),
            std::vector<std::string>{});

  kalvorrules_54_0::testing::Gelesen again;
  again.read(*reader, text);
  EXPECT_TRUE(again.errors.empty());
  // Uses the whole text, attachments included, so this covers the part the schema check left out.
  EXPECT_EQ(kalvorrules_54_0::testing::werte(again.daten), values);
}

}  // namespace vopa::generated::testing
