#include "tests/e2e/support/ServedSchemas.h"

#include <gtest/gtest.h>

#include "tests/e2e/support/HostRun.h"

namespace vopa::e2e {

vopa::ixu2::testing::SchemaTexts servedSchemas(const std::string& dataset) {
  std::string file = dataset;
  // Only the last underscore changes: "KTTAnzeigeHH_3" becomes "KTTAnzeigeHH-3". The name must
  // contain one, since the result of rfind is used as an index unchecked.
  file[file.rfind('_')] = '-';
  vopa::ixu2::testing::SchemaTexts texts;
  for (const std::string& uri :
       {"vopa://th11/kalvor11_" + dataset + "_extern.xsd", "vopa://" + file + ".xsd",
        "vopa://" + file + "-Nutzdaten.xsd", std::string("vopa://Anhaenge-simple-3.xsd")}) {
    const HostRun run = runHost({"--dataset", dataset, "schema", uri});
    EXPECT_EQ(run.status, 0) << uri;
    texts[uri] = run.output;
  }
  texts["vopa://th11/kalvor11_header.xsd"] = vopa::ixu2::testing::hostHeaderStandIn();
  return texts;
}

void expectValidAgainstServedSchemas(const std::string& dataset, const std::string& folder,
                                     const std::vector<std::string>& examples) {
  const vopa::ixu2::testing::SchemaTexts schemas = servedSchemas(dataset);
  for (const std::string& example : examples) {
    SCOPED_TRACE(example);
    const std::string document = readFile(examplePath(folder, example));
    // An unreadable or empty example ends the loop, so later examples are not validated.
    ASSERT_FALSE(document.empty());
    EXPECT_EQ(vopa::ixu2::testing::validateWithSchema(
                  schemas, "vopa://th11/kalvor11_" + dataset + "_extern.xsd", document),
              std::vector<std::string>{});
  }
}

}  // namespace vopa::e2e
