#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>

#include "comp/vopaixu2/datasets/DatasetUnits.h"
#include "host/print2/PrintTemplate.h"
#include "tests/comp/vopaixu2/print/PrintFixture.h"

// Each dataset's embedded print template is the file of its resources and carries the name and
// version its registration announces; a template in the resources that no unit embeds is a
// wiring gap.
namespace vopa::ixu2 {
namespace {

std::string inflated(const resources::EmbeddedTables& embedded) {
  std::string text(embedded.inflatedSizes[0], '\0');
  uLongf length = embedded.inflatedSizes[0];
  const int rc = ::uncompress(reinterpret_cast<Bytef*>(text.data()), &length, embedded.data[0],
                              embedded.compressedSizes[0]);
  return rc == Z_OK && length == text.size() ? text : "(nicht entpackbar)";
}

TEST(PrintTemplateResources, EmbeddedTemplatesAreTheResourceFilesUnderTheirRegisteredNames) {
  for (const DatasetUnit* unit : kRegistrationOrder) {
    SCOPED_TRACE(std::string(unit->name));
    const std::string folder = "resources/" + std::string(unit->lowerName) + "/print";
    const std::string file = folder + "/" + std::string(unit->templateName);
    if (unit->printTemplate == nullptr) {
      EXPECT_FALSE(std::filesystem::exists(std::string(LM_SOURCE_DIR) + "/" + folder))
          << "the dataset's print template is not embedded";
      continue;
    }
    const std::string text = inflated(*unit->printTemplate);
    EXPECT_EQ(text, testing::sourceFile(file));
    const print2::PrintTemplate parsed = print2::parsePrintTemplate(text);
    EXPECT_EQ(parsed.name, unit->templateName);
    EXPECT_EQ(parsed.version, unit->version);
  }
}

}  // namespace
}  // namespace vopa::ixu2
