#include "host/cli/PluginLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vopa::hostcli {

std::string defaultPluginPath() {
  const char* fromEnvironment = std::getenv("LINDMOOR_PLUGIN");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  namespace fs = std::filesystem;
  std::error_code unknown;
  // The executable itself, not the name it was started by: a link to it or a PATH lookup gives
  // no folder to go from.
  const fs::path executable = fs::read_symlink("/proc/self/exe", unknown);
  if (!unknown) {
    const fs::path folder = executable.parent_path();
    for (const fs::path& candidate :
         {folder / LM_PLUGIN_FILE_NAME,
          (folder / LM_PLUGIN_FOLDER_FROM_HOST / LM_PLUGIN_FILE_NAME).lexically_normal()}) {
      std::error_code missing;
      if (fs::is_regular_file(candidate, missing)) return candidate.string();
    }
  }
  return LM_PLUGIN_FILE_NAME;
}

}  // namespace vopa::hostcli
