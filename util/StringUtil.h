#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "util/Utf8.h"

// Operations on UTF-8 texts. "Characters" are code points as nextCodePoint decodes them (a byte
// that does not decode is one character, 0xFFFF); substrings and positions are bytes, with
// kNoPosition for none. A character set is a text whose code points form the set; a set that is
// not well-formed UTF-8 matches nothing.
namespace vopa::util {

// --- Comparing and testing

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
// True when the last of the non-overlapping occurrences found from the left ends the text; false
// when the pattern is not shorter than the text or is empty.
bool endsWithOccurrence(std::string_view text, std::string_view pattern);
bool contains(std::string_view text, std::string_view part);
// Byte comparison of both texts after toLower: negative, zero or positive.
int compareIgnoreCase(std::string_view a, std::string_view b);
std::size_t countChar(std::string_view text, char byte);
// True when the text starts with a UTF-8, UTF-16, UTF-1, UTF-7 or UTF-EBCDIC byte-order mark;
// false for a null pointer.
bool hasByteOrderMark(const char* text);
// Sum of the values of the ASCII digits of the text.
std::uint32_t digitSum(std::string_view text);

// --- Searching

// Last occurrence of `part`; the text's length for an empty part.
std::size_t findLast(std::string_view text, std::string_view part);
// Occurrence of `part` within the first `count` characters; 0 for an empty part.
std::size_t findInLeft(std::string_view text, std::string_view part, std::size_t count);
// First character from `start` that is in `set`; bytes that do not decode never match.
std::size_t findAnyChar(std::string_view text, std::string_view set, std::size_t start = 0);
// First character from `start` not in `set`; 0 for an empty set.
std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start = 0);
// Last character from `start` on that is in `set`; 0 for an empty set.
std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start = 0);
// Last character from `start` on not in `set`; kNoPosition as well when a byte does not decode;
// for an empty set the start of the text's last character.
std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start = 0);

// --- Taking parts (the *Chars operations rebuild their result from code points)

std::string leftChars(std::string_view text, std::size_t count);
std::string dropLeftChars(std::string_view text, std::size_t count);
// The last `count` characters; the text unchanged when it has no more.
std::string rightChars(std::string_view text, std::size_t count);
// All but the last `count` characters; empty when the text has no more.
std::string dropRightChars(std::string_view text, std::size_t count);
// Bytes before the first occurrence of `part`; the whole text when it does not occur.
std::string leftOfFirst(std::string_view text, std::string_view part);
// The first occurrence of `part` and what follows; the whole text when it does not occur.
std::string fromFirst(std::string_view text, std::string_view part);
// Bytes before the last occurrence of `part`; the whole text when it does not occur.
std::string leftOfLast(std::string_view text, std::string_view part);
// Bytes after the last occurrence of `part`; the whole text when it is empty or does not occur.
std::string afterLast(std::string_view text, std::string_view part);
// Splits around the first `separator`; without one, `left` is the text and `right` empty.
void splitAtFirst(std::string_view separator, std::string_view text, std::string& left,
                  std::string& right);
// Returns leftChars of `text` and leaves dropLeftChars in it.
std::string cutLeftChars(std::string& text, std::size_t count);
// Returns rightChars of `text` and leaves dropRightChars in it.
std::string cutRightChars(std::string& text, std::size_t count);
// Returns the bytes before the first `separator` and removes them and one character after them.
std::string nextToken(std::string& text, std::string_view separator);
// Returns what follows the last character of `set` and leaves the text ending before it; without
// such a character returns the whole text and leaves it empty.
std::string cutAfterLastOf(std::string& text, std::string_view set);

// --- Changing

std::string trim(std::string_view text, std::string_view set);
// Removes leading bytes that occur in `bytes` (byte by byte, not by code point).
std::string trimLeft(std::string_view text, std::string_view bytes);
// Removes trailing characters in `set`; empty when the text holds a byte that does not decode.
std::string trimRight(std::string_view text, std::string_view set);
// Replaces every occurrence from left to right; inserted text is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
// Removes `part` until it no longer occurs, also where a removal joins a new occurrence.
std::string removeAll(std::string_view text, std::string_view part);
std::string removeChars(std::string_view text, std::string_view set);
std::string removeCodePoint(std::string_view text, CodePoint codePoint);
std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);
// Only the ASCII letters and digits.
std::string keepAlnum(std::string_view text);
// Only the ASCII letters and digits and the German umlauts and sharp s.
std::string keepAlnumUmlauts(std::string_view text);
std::string keepDigits(std::string_view text);
// Fills with `fill` in front until the text has `width` characters.
std::string padLeft(std::string_view text, std::size_t width, CodePoint fill);
// Fills with `fill` after the text until it has `width` characters.
std::string padRight(std::string_view text, std::size_t width, CodePoint fill);

// --- Splitting and joining

// The pieces between characters of `separators`; always at least one piece.
std::vector<std::string> split(std::string_view text, std::string_view separators);
// "a, b oder c"; "{ leer! }" for no texts.
std::string joinAlternatives(const std::vector<std::string>& texts);
// Every text in ascending order, each followed by `separator`.
std::string concatEach(const std::set<std::string>& texts, std::string_view separator);

// --- Encoding and formatting

// Percent-encodes control bytes, bytes from 0x80 and the characters "$&+,/:;=?@ #%".
std::string urlEncode(std::string_view text);
// Decodes "%" and the up to two bytes after it; throws std::invalid_argument
// "invalid stoi argument" when they hold no hexadecimal number.
std::string urlDecode(std::string_view text);
// printf into at most `maxLength` bytes (longer results are cut there); empty for a null format
// or a failed formatting.
std::string formatString(std::size_t maxLength, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

}  // namespace vopa::util
