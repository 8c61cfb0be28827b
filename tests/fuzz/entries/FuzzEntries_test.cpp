#include "fuzz/entries/FuzzEntries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vopa::fuzz {
namespace {

namespace fs = std::filesystem;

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
  };
  prepareFuzzing();
  for (const auto& t : targets) {
    std::vector<std::string> dirs{std::string("fuzz/regressions/") + t.target};
    dirs.insert(dirs.end(), t.seedDirs.begin(), t.seedDirs.end());
    std::size_t inputs = 0;
    for (const std::string& dir : dirs) {
      const fs::path path = fs::path(LM_SOURCE_DIR) / dir;
      if (!fs::is_directory(path)) continue;
      for (const auto& file : fs::directory_iterator(path)) {
        if (!file.is_regular_file() || file.path().filename().string().front() == '.') continue;
        SCOPED_TRACE(file.path().string());
        std::ifstream in(file.path(), std::ios::binary);
        const std::string input((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        EXPECT_NO_THROW(t.entry(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
        ++inputs;
      }
    }
    EXPECT_GT(inputs, 0u) << t.target;
  }
}

}  // namespace
}  // namespace vopa::fuzz
