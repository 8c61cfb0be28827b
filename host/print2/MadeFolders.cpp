#include "host/print2/MadeFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace vopa::print2 {

namespace {

// Whether the descriptor is the folder that stands at the path now.
bool standsAt(int descriptor, const std::string& path) {
  struct stat held {};
  struct stat there {};
  return ::fstat(descriptor, &held) == 0 && ::stat(path.c_str(), &there) == 0 &&
         held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

// Syncs the folder a level was made in, so that a level made is there after a power loss too.
void syncParentOf(const std::filesystem::path& level) {
  const std::filesystem::path parent = level.parent_path();
  const int folder =
      ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

}  // namespace

MadeFolders::MadeFolders(const std::string& folder) : folder_(folder.empty() ? "." : folder) {
  // Another run that made the folder removes it only while no run holds it (a shared lock), so
  // that a print never loses its folder to one that failed beside it; a folder removed before it
  // was held is made again.
  for (int attempt = 0; attempt < 8; ++attempt) {
    makeMissing(folder_);
    if (!failedLevel_.empty()) return;
    const int held = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held < 0) continue;
    if (::flock(held, LOCK_SH) == 0 && standsAt(held, folder_)) {
      held_ = held;
      holdPendingFolders(held_);
      return;
    }
    ::close(held);
  }
}

void MadeFolders::makeMissing(const std::string& folder) {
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
  if (missing.empty()) return;
  // One entry for all the levels, so that a signal removes them however many there are.
  if (!pending_) pending_ = std::make_unique<PendingLevels>(whole.string());
  // Made one by one, so that only what this object made is listed, not what another made
  // meanwhile.
  for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
    // "a/." and "a/.." are there as soon as a is.
    if (level->filename() == "." || level->filename() == "..") continue;
    // A signal between the level's making and its registration would leave it behind.
    const HeldEndingSignals held;
    std::error_code failed;
    if (!fs::create_directory(*level, failed)) {
      if (failed) {
        failedLevel_ = level->string();
        error_ = failed.value();
      }
      break;
    }
    made_.push_back(level->string());
    // A level is the folder's path cut short (parent_path), so its length names it.
    if (whole.native().compare(0, made_.back().size(), made_.back()) == 0) {
      pending_->made(made_.back().size());
    }
    syncParentOf(*level);
  }
}

MadeFolders::~MadeFolders() {
  // A folder another run holds stays, and so does every level around it; so do the levels
  // when the folder held is no longer the one at its path (another run made it again).
  const bool heldByAnother =
      held_ >= 0 && (::flock(held_, LOCK_EX | LOCK_NB) != 0 || !standsAt(held_, folder_));
  if (!heldByAnother) {
    for (auto level = made_.rbegin(); level != made_.rend(); ++level) {
      // Only a folder, and only while empty: what took its place or went into it is another's.
      ::rmdir(level->c_str());
    }
  }
  if (held_ >= 0) {
    releasePendingFolders(held_);
    ::close(held_);
  }
}

void MadeFolders::keep() {
  made_.clear();
  pending_.reset();
}

}  // namespace vopa::print2
