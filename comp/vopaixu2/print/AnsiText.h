#pragma once

#include <string>

namespace vopa::ixu2 {

// Whether no byte of the text has its high bit set; the empty text is ASCII.
bool isAscii(const std::string& text);

// The UTF-8 text in the current ANSI code page, for file names under transfer-header version
// "11". ASCII comes back unchanged; a character the code page lacks becomes "_" (logged at
// level 3); when the text cannot be converted at all it comes back unchanged (logged at level 3).
std::string utf8ToAnsi(const std::string& text);

}  // namespace vopa::ixu2
