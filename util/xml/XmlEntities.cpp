#include "util/xml/XmlEntities.h"

#include <array>
#include <cstdint>

#include "util/Conversion.h"
#include "util/Utf8.h"
#include "util/xml/XmlResultSet.h"

namespace vopa::util::xml {

namespace {

constexpr std::string_view kPrefix = "Fehler beim Aufloesen einer XML-Entitaet: ";
constexpr std::string_view kCdataOpen = "<![CDATA[";
constexpr std::string_view kCdataClose = "]]>";
constexpr std::string_view kCommentOpen = "<!--";
constexpr std::string_view kCommentClose = "-->";

struct PredefinedEntity {
  std::string_view name;
  char value;
};

constexpr std::array<PredefinedEntity, 5> kPredefined = {{
    {"amp", '&'},
    {"lt", '<'},
    {"gt", '>'},
    {"quot", '"'},
    {"apos", '\''},
}};

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char lower = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (lower != b[i]) return false;
  }
  return true;
}

// The reference as it stands in the text, for the message: up to its ";", or up to the first
// character that cannot belong to it.
std::string referenceText(std::string_view raw, std::size_t at) {
  constexpr std::size_t kMaxLength = 32;
  std::size_t end = at + 1;
  while (end < raw.size() && end - at < kMaxLength) {
    const auto c = static_cast<unsigned char>(raw[end]);
    if (c == ';') {
      ++end;
      break;
    }
    if (c >= 0x80 || c <= ' ' || c == '&' || c == '<') break;
    ++end;
  }
  return std::string(raw.substr(at, end - at));
}

[[noreturn]] void throwUnknownReference(std::string_view raw, std::size_t at) {
  throw XmlResultSet::ParseException(std::string(kPrefix) + "Entitaet " + referenceText(raw, at) +
                                     " nicht zulaessig bei ");
}

int digitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hex) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes the reference starting with the "&" at `at`; returns the index after its ";".
std::size_t decodeReference(std::string_view raw, std::size_t at, std::string& out) {
  std::size_t i = at + 1;
  if (i < raw.size() && raw[i] == '#') {
    ++i;
    const bool hex = i < raw.size() && raw[i] == 'x';
    if (hex) ++i;
    std::uint32_t value = 0;
    bool anyDigit = false;
    for (; i < raw.size() && raw[i] != ';'; ++i) {
      const int digit = digitValue(raw[i], hex);
      if (digit < 0) throwUnknownReference(raw, at);
      value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
      anyDigit = true;
    }
    if (i == raw.size()) throwUnknownReference(raw, at);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (!anyDigit || value == 0 || surrogate || value > 0x10FFFF) {
      throw XmlResultSet::ParseException(std::string(kPrefix) + "Zeichen #" +
                                         toString(static_cast<unsigned int>(value)) +
                                         " nicht zulaessig bei ");
    }
    appendFullUtf8(out, value);  // in range: checked above
    return i + 1;
  }
  const std::size_t semicolon = raw.find(';', i);
  if (semicolon == std::string_view::npos) throwUnknownReference(raw, at);
  const std::string_view name = raw.substr(i, semicolon - i);
  for (const PredefinedEntity& entity : kPredefined) {
    if (equalsIgnoreAsciiCase(name, entity.name)) {
      out += entity.value;
      return semicolon + 1;
    }
  }
  throwUnknownReference(raw, at);
}

// Copies the section at `at` that starts with `open` and ends with `close`; with `keepMarkup`
// false only its inside. Returns the index after it (the end for an unterminated section).
std::size_t copySection(std::string_view raw, std::size_t at, std::string_view open,
                        std::string_view close, bool keepMarkup, std::string& out) {
  const std::size_t inside = at + open.size();
  const std::size_t end = raw.find(close, inside);
  const std::size_t stop = end == std::string_view::npos ? raw.size() : end + close.size();
  if (keepMarkup) {
    out.append(raw.substr(at, stop - at));
  } else {
    out.append(raw.substr(inside, (end == std::string_view::npos ? raw.size() : end) - inside));
  }
  return stop;
}

}  // namespace

std::string decodeEntities(std::string_view raw) {
  if (raw.find('&') == std::string_view::npos && raw.find(kCdataOpen) == std::string_view::npos) {
    return std::string(raw);
  }
  std::string out;
  out.reserve(raw.size());
  std::size_t i = 0;
  while (i < raw.size()) {
    const std::string_view rest = raw.substr(i);
    if (rest.starts_with(kCdataOpen)) {
      // CDATA text is literal: an "&" inside it is an ampersand, not a reference.
      i = copySection(raw, i, kCdataOpen, kCdataClose, false, out);
    } else if (rest.starts_with(kCommentOpen)) {
      // Comment text holds no references either; comments are removed later or kept as written.
      i = copySection(raw, i, kCommentOpen, kCommentClose, true, out);
    } else if (raw[i] == '&') {
      i = decodeReference(raw, i, out);
    } else {
      out += raw[i++];
    }
  }
  return out;
}

void stripXmlComments(std::string& text) {
  if (text.find(kCommentOpen) == std::string::npos) return;
  std::size_t write = 0;
  bool inComment = false;
  for (std::size_t read = 0; read < text.size();) {
    if (inComment) {
      if (text[read] == '>' && read >= 2 && text[read - 1] == '-' && text[read - 2] == '-') {
        inComment = false;
      }
      ++read;
    } else if (text.size() - read >= kCommentOpen.size() &&
               text.compare(read, kCommentOpen.size(), kCommentOpen) == 0) {
      inComment = true;
      read += kCommentOpen.size();
    } else {
      text[write++] = text[read++];
    }
  }
  text.resize(write);
}

}  // namespace vopa::util::xml
