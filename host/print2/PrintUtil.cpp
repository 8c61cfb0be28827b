/*
 * Cuts a text at a separator, left to right and without overlap.
 */
#include "host/print2/PrintUtil.h"

namespace vopa::print2 {

std::vector<std::string> PrintUtil_splitStringX(const std::string& text,
                                                const std::string& separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // An empty separator matches at every position, so the loop below would never advance.
  if (separator.empty()) return {text};
  std::string::size_type start = 0;
  for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  // After a trailing separator this is empty: "a," gives "a", "".
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace vopa::print2
