/*
 * Shared checks for the golden tests: one validates documents against a dataset's schemas, the
 * other compares process runs with expected rows. Both report through gtest expectations and name
 * the current example in the trace.
 */
#include "tests/e2e/support/ExampleRuns.h"

#include <gtest/gtest.h>

#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"
#include "tests/e2e/support/ServedSchemas.h"

namespace vopa::e2e {

void expectValidAgainstServedSchemas(const std::string& dataset,
                                     const std::vector<std::string>& examples) {
  // Fetched once and used for each example in the loop.
  const vopa::ixu2::testing::SchemaTexts schemas = servedSchemas(dataset);
  std::string lower = dataset;
  // The cast matters because std::tolower is undefined for negative char values.
  // "KTTAnmeldungHH_3" becomes "kttanmeldunghh_3".
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& example : examples) {
    SCOPED_TRACE(example);
    const std::string document = readFile(examplePath(example, lower));
    ASSERT_FALSE(document.empty());
    EXPECT_EQ(vopa::ixu2::testing::validateWithSchema(
                  schemas, "vopa://th11/kalvor11_" + dataset + "_extern.xsd", document),
              std::vector<std::string>{});
  }
}

void expectExampleRuns(const std::string& lower, const std::vector<ExampleRun>& rows) {
  for (const ExampleRun& row : rows) {
    SCOPED_TRACE(std::string(row.example) + (row.options.empty() ? "" : " " + row.options[0]));
    const ProcessRun run = processTransfer(examplePath(row.example, lower), row.options);
    EXPECT_EQ(run.readCode, "0 VOPA_OK") << run.host.output;
    EXPECT_EQ(run.processCode, row.processCode);
    EXPECT_EQ(run.host.status, row.status);
    EXPECT_EQ(run.findings, row.findings);
    // A run with three findings must carry the same ticket three times; without findings both
    // lists are empty.
    EXPECT_EQ(run.tickets, std::vector<std::string>(row.findings.size(), row.ticket));
  }
}

}  // namespace vopa::e2e
