#pragma once

#include <string>

namespace vopa::hostcli {

// The plug-in the host loads when no --plugin names one: $LINDMOOR_PLUGIN when set; else the
// plug-in's file in the host executable's own folder, then in the build tree's folder of the
// plug-in seen from the executable's, whichever exists first; else the bare file name, which the
// loader looks up on its search path.
std::string defaultPluginPath();

}  // namespace vopa::hostcli
