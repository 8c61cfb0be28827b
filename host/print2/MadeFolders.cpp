#include "host/print2/MadeFolders.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace vopa::print2 {

MadeFolders::MadeFolders(const std::string& folder) {
  namespace fs = std::filesystem;
  fs::path whole = folder;
  if (!whole.has_filename()) whole = whole.parent_path();
  std::vector<fs::path> missing;  // innermost first
  for (fs::path level = whole; !level.empty(); level = level.parent_path()) {
    std::error_code unknown;
    if (fs::symlink_status(level, unknown).type() != fs::file_type::not_found) break;
    missing.push_back(level);
    if (level == level.parent_path()) break;
  }
  // Made one by one, so that only what this object made is listed, not what another made
  // meanwhile.
  for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
    // "a/." and "a/.." are there as soon as a is.
    if (level->filename() == "." || level->filename() == "..") continue;
    std::error_code failed;
    if (!fs::create_directory(*level, failed)) {
      if (failed) {
        failedLevel_ = level->string();
        error_ = failed.value();
      }
      break;
    }
    made_.push_back({level->string(), std::make_unique<PendingRemoval>(
                                          level->string(), PendingRemoval::Kind::kFolder)});
  }
}

MadeFolders::~MadeFolders() {
  for (auto level = made_.rbegin(); level != made_.rend(); ++level) {
    // Only a folder, and only while empty: what took its place or went into it is another's.
    ::rmdir(level->path.c_str());
  }
}

void MadeFolders::keep() { made_.clear(); }

}  // namespace vopa::print2
