// A return to one of the test offices that the datasets' TestFA lists name goes through the
// host's tax-number check and the rule that names its office, end to end.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/support/HostRun.h"

namespace vopa::e2e {
namespace {

TEST(TestTaxOffices, TaxNumbersOfTheTestOfficesPassTheCheckAndTheOfficeRule) {
  // Each number has a valid check digit; the numbers one digit off show that the check still
  // runs on them.
  const struct {
    const char* dataset;
    const char* validNumber;
    const char* number;
    const char* processCode;
    int status;
  } rows[] = {
      {"kttanmeldunghh_3", "2210052384717", "2293052384728", "0 VOPA_OK", 0},
      {"kttanmeldunghh_3", "2210052384717", "2293052384727", "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1},
      {"kttanzeigehh_3", "2210052384717", "2293052384728", "0 VOPA_OK", 0},
      {"uenstanmeldungbe_3", "1133012345679", "1197012345675", "0 VOPA_OK", 0},
      {"uenstanmeldungbe_3", "1133012345679", "1197012345674",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER", 1},
      {"uenstanzeigebe_3", "1133012345679", "1197012345675", "0 VOPA_OK", 0},
      {"vgnanmeldunghb_2", "2460012345672", "2497012345672", "0 VOPA_OK", 0},
      {"vgnanmeldunghb_2", "2460012345672", "2497012345673", "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1},
      {"wtbanmeldunghb_2", "2460012345672", "2497012345672", "0 VOPA_OK", 0},
      {"wtbanmeldunghb_2", "2460012345672", "2497012345673", "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.dataset) + " " + row.number);
    std::string transfer = readFile(examplePath(row.dataset, "gueltig.xml"));
    const std::size_t at = transfer.find(row.validNumber);
    ASSERT_NE(at, std::string::npos);
    transfer.replace(at, std::string(row.validNumber).size(), row.number);
    const TempFile file("test-office.xml", transfer);

    const ProcessRun run = processTransfer(file.path());
    EXPECT_EQ(run.readCode, "0 VOPA_OK");
    EXPECT_EQ(run.processCode, row.processCode);
    EXPECT_EQ(run.host.status, row.status);
    if (row.status == 0) {
      EXPECT_TRUE(run.findings.empty());
    } else {
      ASSERT_EQ(run.findings.size(), 1u);
      EXPECT_EQ(run.findings[0].regelId.rfind("ungueltigeSteuernummer", 0), 0u)
          << run.findings[0];
    }
  }
}

}  // namespace
}  // namespace vopa::e2e
