#pragma once

#include <string>
#include <typeinfo>

namespace vopa::ixu2 {

// The demangled run-time type name of a step ("vopa::ixu2::LoopNutzdaten"), which
// countStepsOfType compares with.
std::string stepTypeName(const std::type_info& type);

}  // namespace vopa::ixu2
