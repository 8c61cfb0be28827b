#pragma once

#include <string>

#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

// The host logger, or null when the host has none. The factory (id 8) is looked up once and kept
// for the life of the process; the logger itself is asked for anew on every call and must not be
// kept beyond one operation. Not owned.
plugin2::iface::ILogger* getLogger();

// Writes one line through the host logger when there is one; dropped otherwise.
void writeLog(int level, const std::string& text);

// Whether the host logger exists and keeps lines of the level.
bool isLogEnabled(int level);

}  // namespace vopa::ixu2
