#include "util/StringUtil.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "util/LeadingInteger.h"

namespace vopa::util {
namespace {

using CodePoints = std::vector<CodePoint>;

// The set's code points; nullopt when the set is not well-formed and so matches nothing.
std::optional<CodePoints> decodeSet(std::string_view set) {
  if (!isUtf8(set)) {
    return std::nullopt;
  }
  CodePoints points;
  std::size_t position = 0;
  while (position < set.size()) {
    points.push_back(nextCodePoint(position, set));
  }
  return points;
}

bool inSet(const std::optional<CodePoints>& set, CodePoint c) {
  return c != kNoCodePoint && set && std::find(set->begin(), set->end(), c) != set->end();
}

CodePoints decodeAll(std::string_view text) {
  CodePoints points;
  std::size_t position = 0;
  while (position < text.size()) {
    points.push_back(nextCodePoint(position, text));
  }
  return points;
}

std::string encode(CodePoints::const_iterator first, CodePoints::const_iterator last) {
  std::string out;
  for (; first != last; ++first) {
    appendUtf8(out, *first);
  }
  return out;
}

// Byte offset after the first `count` characters (the text's length when it has fewer).
std::size_t charsPrefixLength(std::string_view text, std::size_t count) {
  std::size_t position = 0;
  for (std::size_t i = 0; i < count && position < text.size(); ++i) {
    nextCodePoint(position, text);
  }
  return std::min(position, text.size());
}

std::string pad(std::string_view text, std::size_t width, CodePoint fill, bool inFront) {
  const std::size_t length = charCount(text);
  if (length >= width) {
    return std::string(text);
  }
  std::string filler;
  for (std::size_t i = length; i < width; ++i) {
    appendUtf8(filler, fill);
  }
  return inFront ? filler + std::string(text) : std::string(text) + filler;
}

}  // namespace

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool endsWithOccurrence(std::string_view text, std::string_view pattern) {
  if (pattern.empty() || pattern.size() >= text.size()) {
    return false;
  }
  std::size_t lastEnd = kNoPosition;
  for (std::size_t hit = text.find(pattern); hit != std::string_view::npos;
       hit = text.find(pattern, hit + pattern.size())) {
    lastEnd = hit + pattern.size();
  }
  return lastEnd == text.size();
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
  const int order = toLower(a).compare(toLower(b));
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::size_t countChar(std::string_view text, char byte) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), byte));
}

bool hasByteOrderMark(const char* text) {
  if (text == nullptr) {
    return false;
  }
  static constexpr std::string_view kMarks[] = {
      "\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C",     "+/v8",
      "+/v9",         "+/v+",     "+/v/",     "\xDD\x73\x66\x73",
  };
  const std::string_view start(text);
  return std::any_of(std::begin(kMarks), std::end(kMarks),
                     [&start](std::string_view mark) { return startsWith(start, mark); });
}

std::uint32_t digitSum(std::string_view text) {
  std::uint32_t sum = 0;
  for (const CodePoint c : decodeAll(text)) {
    if (isAsciiDigit(c)) {
      sum += c - '0';
    }
  }
  return sum;
}

std::size_t findLast(std::string_view text, std::string_view part) { return text.rfind(part); }

std::size_t findInLeft(std::string_view text, std::string_view part, std::size_t count) {
  if (part.empty()) {
    return 0;
  }
  if (text.empty() || count == 0) {
    return kNoPosition;
  }
  return text.substr(0, charsPrefixLength(text, count)).find(part);
}

std::size_t findAnyChar(std::string_view text, std::string_view set, std::size_t start) {
  const auto points = decodeSet(set);
  if (!points || points->empty()) {
    return kNoPosition;
  }
  std::size_t position = start;
  while (position < text.size()) {
    const std::size_t at = position;
    if (inSet(points, nextCodePoint(position, text))) {
      return at;
    }
  }
  return kNoPosition;
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start) {
  if (start >= text.size()) {
    return kNoPosition;
  }
  if (set.empty()) {
    return 0;
  }
  const auto points = decodeSet(set);
  std::size_t position = start;
  while (position < text.size()) {
    const std::size_t at = position;
    if (!inSet(points, nextCodePoint(position, text))) {
      return at;
    }
  }
  return kNoPosition;
}

std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start) {
  if (set.empty()) {
    return 0;
  }
  const auto points = decodeSet(set);
  std::size_t found = kNoPosition;
  std::size_t position = start;
  while (position < text.size()) {
    const std::size_t at = position;
    if (inSet(points, nextCodePoint(position, text))) {
      found = at;
    }
  }
  return found;
}

std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start) {
  if (set.empty()) {
    return previousCharPosition(kNoPosition, text);
  }
  const auto points = decodeSet(set);
  std::size_t found = kNoPosition;
  std::size_t position = start;
  while (position < text.size()) {
    const std::size_t at = position;
    const CodePoint c = nextCodePoint(position, text);
    if (c == kNoCodePoint) {
      return kNoPosition;
    }
    if (!inSet(points, c)) {
      found = at;
    }
  }
  return found;
}

std::string leftChars(std::string_view text, std::size_t count) {
  const CodePoints points = decodeAll(text);
  return encode(points.begin(),
                points.begin() + static_cast<std::ptrdiff_t>(std::min(count, points.size())));
}

std::string dropLeftChars(std::string_view text, std::size_t count) {
  const CodePoints points = decodeAll(text);
  return encode(points.begin() + static_cast<std::ptrdiff_t>(std::min(count, points.size())),
                points.end());
}

std::string rightChars(std::string_view text, std::size_t count) {
  const CodePoints points = decodeAll(text);
  if (points.size() <= count) {
    return std::string(text);
  }
  return encode(points.end() - static_cast<std::ptrdiff_t>(count), points.end());
}

std::string dropRightChars(std::string_view text, std::size_t count) {
  const CodePoints points = decodeAll(text);
  if (points.size() <= count) {
    return {};
  }
  return encode(points.begin(), points.end() - static_cast<std::ptrdiff_t>(count));
}

std::string leftOfFirst(std::string_view text, std::string_view part) {
  return std::string(text.substr(0, text.find(part)));
}

std::string fromFirst(std::string_view text, std::string_view part) {
  const std::size_t at = text.find(part);
  return std::string(at == std::string_view::npos ? text : text.substr(at));
}

std::string leftOfLast(std::string_view text, std::string_view part) {
  return std::string(text.substr(0, text.rfind(part)));
}

std::string afterLast(std::string_view text, std::string_view part) {
  const std::size_t at = text.rfind(part);
  if (part.empty() || at == std::string_view::npos) {
    return std::string(text);
  }
  return std::string(text.substr(at + part.size()));
}

void splitAtFirst(std::string_view separator, std::string_view text, std::string& left,
                  std::string& right) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) {
    left = std::string(text);
    right.clear();
    return;
  }
  left = std::string(text.substr(0, at));
  right = std::string(text.substr(at + separator.size()));
}

std::string cutLeftChars(std::string& text, std::size_t count) {
  std::string left = leftChars(text, count);
  text = dropLeftChars(text, count);
  return left;
}

std::string cutRightChars(std::string& text, std::size_t count) {
  std::string right = rightChars(text, count);
  text = dropRightChars(text, count);
  return right;
}

std::string nextToken(std::string& text, std::string_view separator) {
  std::string token = leftOfFirst(text, separator);
  const std::size_t rest = nextCharPosition(token.size(), text);
  text.erase(0, rest == kNoPosition ? text.size() : rest);
  return token;
}

std::string cutAfterLastOf(std::string& text, std::string_view set) {
  const std::size_t at = findLastOf(text, set, 0);
  if (at == kNoPosition) {
    std::string whole = std::move(text);
    text.clear();
    return whole;
  }
  const std::size_t after = nextCharPosition(at, text);
  std::string tail = after == kNoPosition ? std::string() : text.substr(after);
  text.erase(std::min(at, text.size()));
  return tail;
}

std::string trim(std::string_view text, std::string_view set) {
  return trimRight(trimLeft(text, set), set);
}

std::string trimLeft(std::string_view text, std::string_view bytes) {
  const std::size_t first = text.find_first_not_of(bytes);
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string trimRight(std::string_view text, std::string_view set) {
  const std::size_t last = findLastNotOf(text, set, 0);
  if (last == kNoPosition) {
    return {};
  }
  return std::string(text.substr(0, nextCharPosition(last, text)));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out(text);
  if (from.empty()) {
    return out;
  }
  for (std::size_t at = out.find(from); at != std::string::npos;
       at = out.find(from, at + to.size())) {
    out.replace(at, from.size(), to);
  }
  return out;
}

std::string removeAll(std::string_view text, std::string_view part) {
  std::string out(text);
  if (part.empty()) {
    return out;
  }
  for (std::size_t at = out.find(part); at != std::string::npos; at = out.find(part)) {
    out.erase(at, part.size());
  }
  return out;
}

std::string removeChars(std::string_view text, std::string_view set) {
  const auto points = decodeSet(set);
  std::string out;
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t at = position;
    const CodePoint c = nextCodePoint(position, text);
    if (!inSet(points, c)) {
      out.append(text.substr(at, position - at));
    }
  }
  return out;
}

std::string removeCodePoint(std::string_view text, CodePoint codePoint) {
  std::string encoded;
  appendUtf8(encoded, codePoint);
  return removeAll(text, encoded);
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
  return startsWith(text, prefix) ? std::string(text) : std::string(prefix) + std::string(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
  return endsWith(text, suffix) ? std::string(text) : std::string(text) + std::string(suffix);
}

std::string keepAlnum(std::string_view text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out),
               [](char c) { return isAsciiAlnum(static_cast<unsigned char>(c)); });
  return out;
}

std::string keepAlnumUmlauts(std::string_view text) {
  static constexpr std::u16string_view kUmlauts = u"\u00C4\u00D6\u00DC\u00DF\u00E4\u00F6\u00FC";
  std::string out;
  for (const CodePoint c : decodeAll(text)) {
    if (isAsciiAlnum(c) || kUmlauts.find(static_cast<char16_t>(c)) != std::u16string_view::npos) {
      appendUtf8(out, c);
    }
  }
  return out;
}

std::string keepDigits(std::string_view text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out),
               [](char c) { return isAsciiDigit(static_cast<unsigned char>(c)); });
  return out;
}

std::string padLeft(std::string_view text, std::size_t width, CodePoint fill) {
  return pad(text, width, fill, true);
}

std::string padRight(std::string_view text, std::size_t width, CodePoint fill) {
  return pad(text, width, fill, false);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at = findAnyChar(text, separators, 0); at != kNoPosition;
       at = findAnyChar(text, separators, from)) {
    pieces.emplace_back(text.substr(from, at - from));
    from = nextCharPosition(at, text);
  }
  pieces.emplace_back(text.substr(std::min(from, text.size())));
  return pieces;
}

std::string joinAlternatives(const std::vector<std::string>& texts) {
  if (texts.empty()) {
    return "{ leer! }";
  }
  std::string out = texts.front();
  for (std::size_t i = 1; i + 1 < texts.size(); ++i) {
    out += ", " + texts[i];
  }
  if (texts.size() >= 2) {
    out += " oder " + texts.back();
  }
  return out;
}

std::string concatEach(const std::set<std::string>& texts, std::string_view separator) {
  std::string out;
  for (const std::string& text : texts) {
    out += text;
    out += separator;
  }
  return out;
}

std::string urlEncode(std::string_view text) {
  static constexpr std::string_view kReserved = "$&+,/:;=?@ #%";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    if (static_cast<signed char>(c) < 32 || kReserved.find(c) != std::string_view::npos) {
      const auto b = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

std::string urlDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    const auto value = readLeadingInteger(text.substr(i + 1, 2), 16);
    if (!value) {
      throw std::invalid_argument("invalid stoi argument");
    }
    out += static_cast<char>(*value & 0xFF);
    i += 2;
  }
  return out;
}

std::string formatString(std::size_t maxLength, const char* format, ...) {
  if (format == nullptr) {
    return {};
  }
  std::string buffer(maxLength + 1, '\0');
  va_list args;
  va_start(args, format);
  const int written = std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  if (written <= 0) {
    return {};
  }
  buffer.resize(std::min(static_cast<std::size_t>(written), maxLength));
  return buffer;
}

}  // namespace vopa::util
