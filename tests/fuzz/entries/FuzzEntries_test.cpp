#include "fuzz/entries/FuzzEntries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/DatasetList.h"

namespace vopa::fuzz {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> inputFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::is_directory(dir)) return files;
  for (const auto& file : fs::directory_iterator(dir)) {
    if (file.is_regular_file() && file.path().filename().string().front() != '.') {
      files.push_back(file.path());
    }
  }
  return files;
}

// The inputs the fuzz targets found or started from, replayed through the same entry functions:
// each must run through without crash, sanitizer report or escaping exception.
TEST(FuzzEntries, EveryRegressionInputAndSeedRunsThrough) {
  const struct {
    const char* target;
    void (*entry)(const std::uint8_t*, std::size_t);
    std::vector<const char*> seedDirs;
  } targets[] = {
      {"transfer",
       fuzzTransferReader,
       {"fuzz/corpus/transfer", "tests/fixtures/transfers", "examples/kttanmeldunghh_3"}},
      {"qxml",
       fuzzQxmlReader,
       {"fuzz/corpus/qxml", "tests/fixtures/qxml", "tests/fixtures/generated"}},
      {"formal", fuzzFormalCheck, {"fuzz/corpus/formal"}},
      {"limits", fuzzAttributeBound, {"fuzz/corpus/limits", "tests/fixtures/transfers"}},
  };
  prepareFuzzing();
  for (const auto& t : targets) {
    std::vector<std::string> dirs{std::string("fuzz/regressions/") + t.target};
    dirs.insert(dirs.end(), t.seedDirs.begin(), t.seedDirs.end());
    std::size_t inputs = 0;
    for (const std::string& dir : dirs) {
      for (const fs::path& file : inputFiles(fs::path(LM_SOURCE_DIR) / dir)) {
        SCOPED_TRACE(file.string());
        const std::string input = readFile(file);
        EXPECT_NO_THROW(t.entry(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
        ++inputs;
      }
    }
    EXPECT_GT(inputs, 0u) << t.target;
  }
}

// A text that brings more values no rule can use than a transfer may is refused by the reading,
// which is no fault the fuzz targets stop at.
TEST(FuzzEntries, ATextBeyondTheBoundOfUnusableValuesRunsThrough) {
  prepareFuzzing();
  std::string text = "<KTTAnmeldungHH version=\"3\">";
  for (int i = 0; i <= 8192; ++i) text += "<u/>";
  text += "</KTTAnmeldungHH>";
  EXPECT_NO_THROW(fuzzQxmlReader(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The pipeline target's seeds as scripts/fuzz makes them, every example of every dataset with a
// validator behind the byte that chooses it, without and with print, and what it found.
TEST(FuzzEntries, EveryExampleOfEveryValidatedDatasetRunsThroughThePipeline) {
  prepareFuzzing();
  const auto& datasets = resources::kValidatedDatasets;
  ASSERT_EQ(pipelineDatasetCount(), std::size(datasets));
  for (const fs::path& file : inputFiles(fs::path(LM_SOURCE_DIR) / "fuzz/regressions/pipeline")) {
    SCOPED_TRACE(file.string());
    const std::string input = readFile(file);
    EXPECT_NO_THROW(
        fuzzDatasetPipeline(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
  }
  for (std::size_t i = 0; i < std::size(datasets); ++i) {
    const std::vector<fs::path> examples =
        inputFiles(fs::path(LM_SOURCE_DIR) / "examples" / datasets[i].lower);
    EXPECT_FALSE(examples.empty()) << datasets[i].lower;
    for (const fs::path& file : examples) {
      if (file.extension() != ".xml") continue;
      for (const unsigned flag : {0u, 0x80u}) {
        SCOPED_TRACE(file.string() + (flag != 0 ? " printed" : ""));
        const std::string input = static_cast<char>(i | flag) + readFile(file);
        EXPECT_NO_THROW(
            fuzzDatasetPipeline(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
      }
    }
  }
}

}  // namespace
}  // namespace vopa::fuzz
