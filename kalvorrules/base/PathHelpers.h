#pragma once

#include <string>
#include <string_view>

namespace kalvorrules_54_0 {

// Paths are element names joined by "/", beginning with "/".

// "/" followed by the text.
std::string withLeadingSlash(const std::string& text);

// The number of "/" minus one: the index position of the path's last element.
int pathDepth(const std::string& path);

// The path up to, not including, its (k + 2)-th "/": the first k + 1 elements; the whole path
// when it has fewer.
std::string pathPrefix(const std::string& path, int k);

// The first element: the text after the first character up to the next "/", or the whole rest
// ("/A/B" and "/A" give "A"); throws std::out_of_range for the empty text.
std::string firstPathElement(const std::string& path);
// As firstPathElement, as a view into path.
std::string_view firstPathElementView(const std::string& path);

// The text before the last "/" ("" for a top-level path); the whole text when it holds no "/",
// so a caller walking upwards stops when the parent equals the path or is empty.
std::string parentPath(const std::string& path);
// As parentPath, as a view into path.
std::string_view parentPathView(const std::string& path);

// other lies below path: it begins with path followed by "/" (path itself when that ends in "/").
bool isBelowPath(const std::string& path, const std::string& other);

// The text after the last "/"; the whole text when it holds no "/".
std::string lastPathElement(const std::string& path);

}  // namespace kalvorrules_54_0
