/*
 * Cuts, joins, trims, searches and converts strings held as plain bytes. The functions share no
 * state and hand results back by value, except split, which appends to the caller's vector. Both
 * join overloads run through one template, and the one-argument trim passes its own set of bytes
 * to the two-argument form. Numbers are read in two ways: readStrictInteger refuses a text that is
 * not wholly a number, while toInt takes what it can from the start and saturates.
 */
#include "kalvorrules/base/StringHelpers.h"

#include <algorithm>
#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <charconv>
#include <climits>
#include <cstdio>
#include <limits>
#include <string_view>
#include <type_traits>

namespace kalvorrules_54_0 {
namespace {

constexpr char kWhiteSpace[] = " \t\n\v\f\r";

// The view is built from a zero-terminated array and ends before the terminator, so a zero byte
// does not count as white space.
bool isWhiteSpace(char c) {
  return std::string_view(kWhiteSpace).find(c) != std::string_view::npos;
}

// A template lets += pick the string or the char overload, so a single-character separator needs
// no temporary string.
template <typename Separator>
std::string joinParts(const std::vector<std::string>& parts, const Separator& separator) {
  std::string result;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Putting the separator before each part but the first avoids a trailing one: "a", "", "b"
    // with ',' give "a,,b".
    if (i > 0) result += separator;
    result += parts[i];
  }
  return result;
}

}  // namespace

void split(const std::string& text, char separator, std::vector<std::string>& parts) {
  std::size_t begin = 0;
  for (std::size_t pos = text.find(separator); pos != std::string::npos;
       pos = text.find(separator, begin)) {
    // Two separators in a row give a length of 0 and so an empty part: "a,,b" yields "a", "" and
    // "b".
    parts.emplace_back(text, begin, pos - begin);
    begin = pos + 1;
  }
  // After a trailing separator begin equals text.size(), which the substring constructor still
  // accepts; "a," therefore ends with an empty part.
  parts.emplace_back(text, begin);
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
  return joinParts(parts, separator);
}

std::string join(const std::vector<std::string>& parts, char separator) {
  return joinParts(parts, separator);
}

std::string trim(const std::string& text) { return trim(text, kWhiteSpace); }

std::string trim(const std::string& text, const std::string& set) {
  return boost::algorithm::trim_copy_if(text, boost::algorithm::is_any_of(set));
}

std::string trimLeft(const std::string& text, const std::string& set) {
  return boost::algorithm::trim_left_copy_if(text, boost::algorithm::is_any_of(set));
}

std::string trimRight(const std::string& text, const std::string& set) {
  return boost::algorithm::trim_right_copy_if(text, boost::algorithm::is_any_of(set));
}

std::string replaceAll(std::string text, const std::string& search,
                       const std::string& replacement) {
  boost::algorithm::replace_all(text, search, replacement);
  return text;
}

// The set is searched linearly for each byte, which suits short sets. With '-' and '/' in the set
// and an empty replacement, "a-b/c" becomes "abc".
std::string replaceChars(const std::string& text, const std::vector<char>& set,
                         const std::string& replacement) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (std::find(set.begin(), set.end(), c) != set.end()) {
      result += replacement;
    } else {
      result += c;
    }
  }
  return result;
}

std::string replaceChar(const std::string& text, char from, char to) {
  std::string result(text);
  std::replace(result.begin(), result.end(), from, to);
  return result;
}

bool startsWith(const std::string& text, const std::string& prefix) {
  return boost::algorithm::starts_with(text, prefix);
}

bool endsWith(const std::string& text, const std::string& suffix) {
  return boost::algorithm::ends_with(text, suffix);
}

bool startsWithBlank(const std::string& text) {
  return text.front() == ' ' || text.front() == '\t';
}

bool endsWithBlank(const std::string& text) { return text.back() == ' ' || text.back() == '\t'; }

bool isNullOrEmpty(const std::string& text) { return text.empty() || text == "null"; }

// Each set is trimmed once, so the order decides: "\r\n" loses the line feed in the third step and
// the return in the fourth, and counts as blank.
bool isBlank(const std::string& text) {
  std::string rest = trim(text, " ");
  rest = trim(rest, "\t");
  rest = trim(rest, "\n");
  rest = trim(rest, "\r");
  return rest.empty();
}

std::string stripFirstAndLast(const std::string& text) {
  // The size is unsigned, so without the guard size() - 2 would wrap for a text of one byte.
  return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

bool isAsciiDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <class Int>
std::optional<Int> readStrictInteger(std::string_view text, std::string_view signs) {
  bool negative = false;
  // Even if signs lists other characters, just plus and minus can be taken as a sign here.
  if (!text.empty() && (text.front() == '+' || text.front() == '-') &&
      signs.find(text.front()) != std::string_view::npos) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars would take a minus of its own, so the digits are read as unsigned.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  using Unsigned = std::make_unsigned_t<Int>;
  Unsigned magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Reading must end exactly at the end of the text, so "12a" is refused although from_chars
  // succeeds on "12".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The negative range reaches one further than the positive one. For 32 bits the limit is
  // 2147483647, or 2147483648 after a minus, so "-2147483648" is accepted and "2147483648" is not.
  const Unsigned limit =
      static_cast<Unsigned>(std::numeric_limits<Int>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  // The modular negation of the magnitude is the exact value, the minimum included.
  return negative ? static_cast<Int>(Unsigned{0} - magnitude) : static_cast<Int>(magnitude);
}

// The template body is in this source file, so a further integer type needs its own instantiation
// here or its callers will not link.
template std::optional<std::int32_t> readStrictInteger(std::string_view, std::string_view);
template std::optional<std::int64_t> readStrictInteger(std::string_view, std::string_view);

int toInt(const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size() && isWhiteSpace(text[pos])) ++pos;
  bool negative = false;
  // One sign is consumed at most; in "+-5" the minus is then no digit and the result is 0.
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // Accumulate the magnitude up to one past INT_MAX; that is enough to saturate either way.
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    // Clamping at each digit keeps the product far inside long long, however many digits follow.
    // Once kLimit is reached, further digits leave it there.
    magnitude = std::min(kLimit, magnitude * 10 + (text[pos] - '0'));
  }
  // The largest magnitude, 2147483648, negates to exactly INT_MIN; a positive number has to be cut
  // to INT_MAX instead.
  if (negative) return static_cast<int>(-magnitude);
  return static_cast<int>(std::min<long long>(magnitude, INT_MAX));
}

std::string toUpper(const std::string& text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), toUpperAscii);
  return result;
}

std::string capitalize(const std::string& text) {
  std::string result(text);
  if (!result.empty()) result.front() = toUpperAscii(result.front());
  return result;
}

// Within the switch, continue moves on to the next character of the loop, while break leads to the
// checks below it. A backslash is handled in the switch, so it is not doubled again when it is
// also the quote.
std::string escapeControlChars(const std::string& text, char quote) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    // Where char is signed, bytes from 0x80 upwards are negative and would pass the test for being
    // below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\a':
        result += "\\a";
        continue;
      case '\b':
        result += "\\b";
        continue;
      case '\t':
        result += "\\t";
        continue;
      case '\n':
        result += "\\n";
        continue;
      case '\v':
        result += "\\v";
        continue;
      case '\f':
        result += "\\f";
        continue;
      case '\r':
        result += "\\r";
        continue;
      case '\\':
        result += "\\\\";
        continue;
      default:
        break;
    }
    if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(byte));
      result += escape;
    } else if (c == quote) {
      result += '\\';
      result += c;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace kalvorrules_54_0
