#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Byte-wise text helpers of the rules runtime: a byte is a character, UTF-8 is never decoded
// and case changes touch ASCII letters only. None of them throws except on memory exhaustion.
namespace kalvorrules_54_0 {

// Appends the parts between separators to parts (not cleared first); a text with k separators
// gives k + 1 parts, empty ones included, so the empty text gives one empty part.
void split(const std::string& text, char separator, std::vector<std::string>& parts);

// The parts with the separator between neighbours; no parts give the empty text.
std::string join(const std::vector<std::string>& parts, const std::string& separator);
std::string join(const std::vector<std::string>& parts, char separator);

// Without leading and trailing blanks, tabs, line feeds, vertical tabs, form feeds and returns.
std::string trim(const std::string& text);
// Without the leading and trailing bytes that occur in set.
std::string trim(const std::string& text, const std::string& set);
std::string trimLeft(const std::string& text, const std::string& set);
std::string trimRight(const std::string& text, const std::string& set);

// Every non-overlapping occurrence of search, left to right, replaced; the inserted text is not
// searched again. The search text must not be empty.
std::string replaceAll(std::string text, const std::string& search, const std::string& replacement);
// Every byte that occurs in set replaced by the replacement text.
std::string replaceChars(const std::string& text, const std::vector<char>& set,
                         const std::string& replacement);
std::string replaceChar(const std::string& text, char from, char to);

bool startsWith(const std::string& text, const std::string& prefix);
bool endsWith(const std::string& text, const std::string& suffix);
// The first (last) byte is a blank or a tab; text must not be empty.
bool startsWithBlank(const std::string& text);
bool endsWithBlank(const std::string& text);

// True for "" and for "null".
bool isNullOrEmpty(const std::string& text);
// Blanks, then tabs, then line feeds, then returns are trimmed in turn; true when nothing is left.
// So tab, blank, tab is not blank.
bool isBlank(const std::string& text);

// Without the first and the last byte; a text shorter than two bytes gives "".
std::string stripFirstAndLast(const std::string& text);

// Every byte is one of 0 to 9; true for the empty text.
bool isAsciiDigits(const std::string& text);

// The whole text as one decimal integer: at most one leading sign out of signs ("" admits digits
// only, "+-" either sign), then ASCII digits only, within the type's range. Empty, a lone sign,
// any other byte or an overflow give nullopt. Defined for std::int32_t and std::int64_t.
template <class Int>
std::optional<Int> readStrictInteger(std::string_view text, std::string_view signs);

// The decimal number at the start of the text as strtol reads it (white space, sign, digits),
// saturated to the int range; no digits give 0.
int toInt(const std::string& text);

// The classic locale's upper-case mapping of one byte, without touching any locale object.
constexpr char toUpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string toUpper(const std::string& text);
// The first byte upper-cased, the rest unchanged.
std::string capitalize(const std::string& text);

// Control bytes, the backslash and the quote byte written as escapes, for quoting a text in a
// message; bytes from 0x80 upwards are copied unchanged.
std::string escapeControlChars(const std::string& text, char quote);

}  // namespace kalvorrules_54_0
