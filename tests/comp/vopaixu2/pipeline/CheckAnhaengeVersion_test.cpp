/*
 * Checks that a block's attachments version is accepted only if it is absent or equals the version
 * given to the step's constructor. A rejection returns its own code and logs one line naming both
 * versions.
 */
#include "comp/vopaixu2/pipeline/CheckAnhaengeVersion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using testing::PipelineFixture;

TEST(CheckAnhaengeVersion, OnlyTheRequiredVersionOrNoneIsAllowed) {
  // Versions are compared as text, not as numbers: "3.0" is refused although it equals 3 in value.
  const std::pair<std::string, plugin2::iface::ResultCode> cases[] = {
      {"", 0}, {"3", 0}, {"2", 610301200}, {"3.0", 610301200}};
  for (const auto& [version, expected] : cases) {
    PipelineFixture f;
    IXUDaten& block = f.addBlock("T");
    block.setAnhaengeVersion(version);
    EXPECT_EQ(CheckAnhaengeVersion("3").run(f.flags(), block, f.context, f.results), expected)
        << version;
    // The expected line quotes the version exactly as the block gave it.
    const std::vector<std::string> expectedLines =
        expected == 0 ? std::vector<std::string>{}
                      : std::vector<std::string>{
                            "4 Es sind nur Anhaenge der Version 3 zulaessig. "
                            "Die angegebene Version \"" +
                            version + "\" ist nicht erlaubt."};
    EXPECT_EQ(f.log.lines(), expectedLines);
  }
}

}  // namespace
}  // namespace vopa::ixu2
