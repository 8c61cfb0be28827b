#pragma once

#include <string>

namespace kalvorrules_54_0 {

// Paths are element names joined by "/", beginning with "/".

// "/" followed by the text.
std::string withLeadingSlash(const std::string& text);

// The number of "/" minus one: the index position of the path's last element.
int pathDepth(const std::string& path);

// The path up to, not including, its (k + 2)-th "/": the first k + 1 elements; the whole path
// when it has fewer.
std::string pathPrefix(const std::string& path, int k);

// other lies below path: it begins with path followed by "/" (path itself when that ends in "/").
bool isBelowPath(const std::string& path, const std::string& other);

}  // namespace kalvorrules_54_0
