#pragma once

#include <string>

namespace vopa::print2 {

// Writes one line of the engine to the host logger (factory id 8) when the host offers one.
// Levels: 0 trace, 1 progress, 2 information, 3 warning, 4 error. Internal to the engine.
void logEngine(int level, const std::string& text);

}  // namespace vopa::print2
