#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vopa::hostcli {

// The plug-in the host loads when no --plugin names one, and where it looked for it.
struct PluginLocation {
  // $LINDMOOR_PLUGIN when set; else the plug-in's file in the host executable's own folder, then
  // in the build tree's folder of the plug-in seen from the executable's, whichever exists first;
  // else the bare file name, which the loader looks up on its search path.
  std::string path;
  // The files looked at in vain before the loader's search path, each with the place it stands
  // for; empty unless the bare file name is all that is left.
  std::vector<std::pair<std::string, std::string>> lookedAt;  // {file, place}
  // The path is the bare file name.
  bool onSearchPath = false;
};

PluginLocation locateDefaultPlugin();

// Says, after a failed load of a plug-in that nobody named and none of the places had, where the
// host looked and how to name one; several lines, each ending in a newline.
std::string whereThePluginWasLookedFor(const PluginLocation& location);

}  // namespace vopa::hostcli
