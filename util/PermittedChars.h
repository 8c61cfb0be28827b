#pragma once

#include <cstddef>
#include <string_view>

// Two character sets: the permitted character repertoire (single characters and listed
// sequences of a base letter with combining marks) and the narrower VDM-ZulZeich of the
// character table. Positions are byte offsets, kNoPosition (Utf8.h) meaning none.
namespace vopa::util {

// kNoPosition when the text is a sequence of permitted characters, else the byte at which it
// stops being one (possibly inside a multi-byte character; the text's length when it ends inside
// a character or an unfinished sequence). A single trailing zero byte is ignored. Thread-safe.
std::size_t findFirstNonPermitted(std::string_view text);

// Not strict: the text passes the permitted repertoire. Strict: every code point is in
// VDM-ZulZeich. `position` receives the first offending byte offset, kNoPosition when it passes.
bool checkZulZeich(std::string_view text, bool strict, std::size_t& position);

// checkZulZeich without the position.
bool isZulZeich(std::string_view text, bool strict);

// The position just past the first code point outside VDM-ZulZeich (tab, line feed and carriage
// return allowed when `allowLineControls`), or kNoPosition.
std::size_t findNotZulZeich(std::string_view text, bool allowLineControls);

}  // namespace vopa::util
