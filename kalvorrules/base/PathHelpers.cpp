/*
 * Cuts and compares paths by looking for "/" alone; the elements themselves are neither checked
 * nor normalised.
 */
#include "kalvorrules/base/PathHelpers.h"

#include <algorithm>
#include <stdexcept>

#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {

std::string withLeadingSlash(const std::string& text) { return "/" + text; }

// "/A/B" gives 1, "/A" gives 0 and the empty text gives -1.
int pathDepth(const std::string& path) {
  return static_cast<int>(std::count(path.begin(), path.end(), '/')) - 1;
}

std::string pathPrefix(const std::string& path, int k) {
  int seen = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // With k = 0 the second "/" ends the prefix, so "/A/B/C" gives "/A".
    if (path[i] == '/' && ++seen == k + 2) return path.substr(0, i);
  }
  return path;
}

std::string firstPathElement(const std::string& path) {
  return std::string(firstPathElementView(path));
}

std::string_view firstPathElementView(const std::string& path) {
  if (path.empty()) throw std::out_of_range("firstPathElement: leerer Pfad");
  const std::size_t end = path.find('/', 1);
  // The search starts at 1 to pass over the leading "/". In "/AB/C" end is 3, so two characters
  // are taken.
  return std::string_view(path).substr(1, end == std::string::npos ? std::string::npos : end - 1);
}

std::string parentPath(const std::string& path) { return std::string(parentPathView(path)); }

// The view borrows the characters of path, so path must outlive it.
std::string_view parentPathView(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : std::string_view(path).substr(0, slash);
}

bool isBelowPath(const std::string& path, const std::string& other) {
  if (!path.empty() && path.back() == '/') return startsWith(other, path);
  // The added "/" keeps "/AB" from counting as below "/A".
  return startsWith(other, path + "/");
}

std::string lastPathElement(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace kalvorrules_54_0
