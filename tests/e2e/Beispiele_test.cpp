// The bundled transfer documents of the first dataset, run through lindmoor-host as a user runs
// them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"
#include "tests/e2e/support/HostRun.h"

namespace vopa::e2e {
namespace {

constexpr const char* kBeispiele[] = {"gueltig.xml", "mit-fehlern.xml", "nur-hinweise.xml",
                                      "mit-anhaengen.xml"};

// The schemas the plug-in serves for the dataset, fetched through the host as its validating
// parser would, and a stand-in for the host's own header schema.
vopa::ixu2::testing::SchemaTexts servedSchemas() {
  vopa::ixu2::testing::SchemaTexts texts;
  for (const char* uri :
       {"vopa://th11/kalvor11_KTTAnmeldungHH_3_extern.xsd", "vopa://KTTAnmeldungHH-3.xsd",
        "vopa://KTTAnmeldungHH-3-Nutzdaten.xsd", "vopa://Anhaenge-simple-3.xsd"}) {
    const HostRun run = runHost({"--dataset", "KTTAnmeldungHH_3", "schema", uri});
    EXPECT_EQ(run.status, 0) << uri;
    texts[uri] = run.output;
  }
  texts["vopa://th11/kalvor11_header.xsd"] = vopa::ixu2::testing::hostHeaderStandIn();
  return texts;
}

TEST(Beispiele, AreValidTransfersOfTheServedSchemas) {
  const vopa::ixu2::testing::SchemaTexts schemas = servedSchemas();
  for (const char* beispiel : kBeispiele) {
    SCOPED_TRACE(beispiel);
    const std::string document = readFile(examplePath(beispiel));
    ASSERT_FALSE(document.empty());
    EXPECT_EQ(vopa::ixu2::testing::validateWithSchema(
                  schemas, "vopa://th11/kalvor11_KTTAnmeldungHH_3_extern.xsd", document),
              std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vopa::e2e
