/*
 * Falls from the environment variable to two folders near the running executable, then to the bare
 * file name. Each miss in those folders is kept in the result, from which the second function
 * builds the message for a failed load.
 */
#include "host/cli/PluginLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "host/sim/PrintableText.h"

namespace vopa::hostcli {

PluginLocation locateDefaultPlugin() {
  const char* fromEnvironment = std::getenv("LINDMOOR_PLUGIN");
  // An empty variable counts as unset; a set one wins without a look at whether the file exists.
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return {fromEnvironment, {}};
  namespace fs = std::filesystem;
  PluginLocation location{LM_PLUGIN_FILE_NAME, {}, true};
  std::error_code unknown;
  // The executable itself, not the name it was started by: a link to it or a PATH lookup gives
  // no folder to go from.
  const fs::path executable = fs::read_symlink("/proc/self/exe", unknown);
  if (!unknown) {
    const fs::path folder = executable.parent_path();
    const std::pair<fs::path, const char*> candidates[] = {
        {folder / LM_PLUGIN_FILE_NAME, "the host's own folder"},
        {(folder / LM_PLUGIN_FOLDER_FROM_HOST / LM_PLUGIN_FILE_NAME).lexically_normal(),
         "the build tree's plug-in folder"}};
    for (const auto& [candidate, place] : candidates) {
      std::error_code missing;
      // With the error_code a folder that cannot be read is a miss, not an exception. A hit
      // returns a fresh result, without the earlier misses and with onSearchPath false.
      if (fs::is_regular_file(candidate, missing)) return {candidate.string(), {}};
      location.lookedAt.emplace_back(candidate.string(), place);
    }
  }
  return location;
}

std::string whereThePluginWasLookedFor(const PluginLocation& location) {
  std::string text = "no plug-in was named, and the host looked for " LM_PLUGIN_FILE_NAME " in:\n";
  for (const auto& [file, place] : location.lookedAt) {
    text += "  " + vopa::hostsim::printable(file) + " (" + place + ")\n";
  }
  text += "  the loader's search path (LD_LIBRARY_PATH, then the system's library folders)\n";
  text += "name one with --plugin PATH or the variable LINDMOOR_PLUGIN=PATH\n";
  return text;
}

}  // namespace vopa::hostcli
