#include "kalvorrules/core/PathHelpers.h"

#include <algorithm>

#include "kalvorrules/core/StringHelpers.h"

namespace kalvorrules_54_0 {

std::string withLeadingSlash(const std::string& text) { return "/" + text; }

int pathDepth(const std::string& path) {
  return static_cast<int>(std::count(path.begin(), path.end(), '/')) - 1;
}

std::string pathPrefix(const std::string& path, int k) {
  int seen = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '/' && ++seen == k + 2) return path.substr(0, i);
  }
  return path;
}

bool isBelowPath(const std::string& path, const std::string& other) {
  if (!path.empty() && path.back() == '/') return startsWith(other, path);
  return startsWith(other, path + "/");
}

}  // namespace kalvorrules_54_0
