/*
 * Skips markup that is not a start tag, undoes character references and places an excess by line
 * and column. All of it works on raw bytes and keeps no state between calls. Skipping answers the
 * offset just past the markup; an unclosed instruction, comment or CDATA section gives npos, an
 * unclosed declaration the text's length.
 */
#include "util/platform/xmllimits/Markup.h"

namespace vopa::xmllimits {
namespace {

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void appendUtf8(std::string& text, unsigned long code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Just past the declaration at `at`, past its literals and a bracketed part, or the end of the
// text: in content the parser stops at one, a document type after the root among them.
std::size_t skipDeclaration(std::string_view text, std::size_t at) {
  bool bracketed = false;
  for (std::size_t i = at + 2; i < text.size(); ++i) {
    const char c = text[i];
    // A ">" inside a literal or between brackets does not end the declaration, so a document type
    // with an internal subset ends only after its "]".
    if (c == '"' || c == '\'') {
      const std::size_t end = text.find(c, i + 1);
      if (end == npos) break;
      i = end;
    } else if (c == '[') {
      bracketed = true;
    } else if (c == ']') {
      bracketed = false;
    } else if (c == '>' && !bracketed) {
      return i + 1;
    }
  }
  return text.size();
}

}  // namespace

AttributeExcess excessAt(std::string_view text, std::size_t offset, std::string message,
                         const Decoding& decoding, bool inDocumentType) {
  // Counts from the start of the text, so each call costs time in proportion to the offset.
  const Position position = positionOf(text, offset, decoding);
  return AttributeExcess{offset, position.line, position.column, std::move(message),
                         inDocumentType};
}

std::size_t skipMarkup(std::string_view text, std::size_t at) {
  if (text[at + 1] == '?') return pastMarker(text, at + 2, "?>");
  if (text.substr(at, 4) == "<!--") return pastMarker(text, at + 4, "-->");
  if (text.substr(at, 9) == "<![CDATA[") return pastMarker(text, at + 9, "]]>");
  return skipDeclaration(text, at);
}

std::string withReferencesReplaced(std::string_view literal) {
  std::string text;
  text.reserve(literal.size());
  for (const char c : literal) {
    text += c;
    // Loops because the character put in may itself be a ";" that closes a reference before it:
    // "&#60&#59;" becomes "&#60;" and then "<". In "&#38;#60;" the new "&" waits for the later
    // ";".
    while (text.back() == ';') {
      std::size_t digits = text.size() - 1;
      while (digits > 0 && isHexDigit(text[digits - 1])) --digits;
      const bool hex = digits > 0 && text[digits - 1] == 'x';
      const std::size_t hash = hex ? digits - 1 : digits;
      if (digits == text.size() - 1 || hash < 2 || text[hash - 1] != '#' || text[hash - 2] != '&') {
        break;
      }
      unsigned long code = 0;
      // Stopping at 0x110000 keeps a long run of digits from overflowing; in a decimal reference a
      // letter jumps there too.
      for (std::size_t i = digits; i + 1 < text.size() && code < 0x110000; ++i) {
        const char d = text[i];
        if (!hex && !(d >= '0' && d <= '9')) code = 0x110000;
        const int digit = d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10;
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
      }
      text.resize(hash - 2);
      // A code beyond Unicode's range becomes an "x", so the text still holds a name character
      // there.
      appendUtf8(text, code < 0x110000 ? code : 'x');
    }
  }
  return text;
}

bool declaresBefore(std::string_view text, std::size_t at) {
  std::size_t begin = at;
  while (begin > 0) {
    const char c = text[begin - 1];
    if (c == '"' || c == '\'' || c == '<' || c == '>' || c == '=') break;
    --begin;
  }
  // For an "=" after "a xmlns:p " the walk stops at the "<" of the tag, and the white space before
  // the "=" does not hide the name.
  return text.substr(begin, at - begin).find("xmlns") != npos;
}

}  // namespace vopa::xmllimits
