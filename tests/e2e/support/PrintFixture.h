#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/host/print2/PdfText.h"

namespace vopa::e2e {

// The line of a printed text that holds label, at or after anchor; "" when there is none.
inline std::string lineAfter(const std::string& text, const std::string& anchor,
                             const std::string& label) {
  const std::size_t from = text.find(anchor);
  if (from == std::string::npos) return "";
  const std::size_t at = text.find(label, from);
  if (at == std::string::npos) return "";
  const std::size_t begin = text.rfind('\n', at) + 1;
  return text.substr(begin, text.find('\n', at) - begin);
}

// Prints a dataset's bundled examples through lindmoor-host into a folder of the test's own,
// removed again after the test.
class PrintFixture : public ::testing::Test {
 protected:
  // folder: the dataset's folder under examples/ ("uenstanmeldungbe_3").
  explicit PrintFixture(std::string folder) : folder_(std::move(folder)) {}

  void SetUp() override {
    if (!print2::testing::havePdfTools()) {
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    out_ = std::filesystem::temp_directory_path() /
           ("lm-print-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" +
            test->name());
    std::filesystem::remove_all(out_);
  }
  void TearDown() override { std::filesystem::remove_all(out_); }

  HostRun print(const std::string& example, const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments = {"print", "--out", out_.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(examplePath(folder_, example));
    return runHost(arguments);
  }

  // Prints the example and answers the text of its one PDF; "" after a failed run.
  std::string printedText(const std::string& example, const std::string& pdfName,
                          const std::vector<std::string>& options = {}) {
    const HostRun run = print(example, options);
    const std::string file = (out_ / pdfName).string();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("print: 0 VOPA_OK\npdf: " + file + "\n"));
    return run.status == 0 ? print2::testing::pdfFileText(file) : "";
  }

  const std::string folder_;
  std::filesystem::path out_;
};

}  // namespace vopa::e2e
