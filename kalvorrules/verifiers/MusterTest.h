#pragma once

#include <string>

#include "kalvorrules/base/Regex.h"

namespace kalvorrules_54_0 {

// True when muster matches the whole value; a value that is no UTF-8 never matches.
inline bool passtGanz(const std::string& value, const Regex& muster) {
  RegexMatcher matcher(value, muster);
  return matcher.matches();
}

}  // namespace kalvorrules_54_0
