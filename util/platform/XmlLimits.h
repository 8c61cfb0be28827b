#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace vopa::xmllimits {

// The bounds every XML text from outside is read under, by the plug-in and by the host alike.
// The depth lies far above the deepest path of any dataset; below it a document costs memory
// and time linear in its length.
inline constexpr std::int32_t kMaxDepth = 256;
// Each expansion may repeat text as long as the document, so the limit is also the factor by
// which a document can multiply the parser's work.
inline constexpr XMLSize_t kEntityExpansionLimit = 100;

inline std::string depthMessage() {
  return "Die XML-Daten sind tiefer verschachtelt als die erlaubten " + std::to_string(kMaxDepth) +
         " Ebenen";
}

// The attributes of one element, its namespace declarations among them, and the namespace
// declarations in force at one element, each far above what any dataset uses. Xerces compares a
// new attribute with each one before it and looks for a prefix through every declaration in
// force, so beyond these bounds a document would cost time growing with their square.
inline constexpr std::int32_t kMaxAttributes = 256;
inline constexpr std::int32_t kMaxNamespaceDeclarations = 256;

inline std::string attributesMessage() {
  return "Die XML-Daten haben ein Element mit mehr als den erlaubten " +
         std::to_string(kMaxAttributes) + " Attributen";
}

inline std::string namespaceDeclarationsMessage() {
  return "Die XML-Daten haben an einem Element mehr als die erlaubten " +
         std::to_string(kMaxNamespaceDeclarations) + " geltenden Namensraum-Deklarationen";
}

// The first start tag of a text beyond one of the two bounds above.
struct AttributeExcess {
  std::size_t offset;  // of the tag's "<"
  std::size_t line;    // line and character of the "<", from 1, counted as the parser counts
  std::size_t column;
  std::string message;
};

namespace detail {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Just past the end of the markup declaration at `at`, or the end of the text. A document type
// declaration has an internal subset, whose literals, comments and processing instructions may
// hold any character; `literal` is called with each literal in it and the offset of the
// declaration it stands in, and ends the walk with npos when it answers false.
template <typename Literal>
std::size_t skipDeclaration(std::string_view text, std::size_t at, const Literal& literal) {
  bool subset = false;
  std::size_t declaration = at;
  for (std::size_t i = at + 2; i < text.size(); ++i) {
    const char c = text[i];
    std::size_t end = std::string_view::npos;
    if (c == '"' || c == '\'') {
      end = text.find(c, i + 1);
      if (subset && end != std::string_view::npos &&
          !literal(text.substr(i + 1, end - i - 1), declaration)) {
        return std::string_view::npos;
      }
    } else if (subset && text.substr(i, 4) == "<!--") {
      end = text.find("-->", i + 4);
      if (end != std::string_view::npos) end += 2;
    } else if (subset && text.substr(i, 2) == "<?") {
      end = text.find("?>", i + 2);
      if (end != std::string_view::npos) end += 1;
    } else {
      if (c == '<') declaration = i;
      if (c == '[') subset = true;
      if (c == ']') subset = false;
      if (c == '>' && !subset) return i + 1;
      continue;
    }
    if (end == std::string_view::npos) break;
    i = end;
  }
  return text.size();
}

// Just past `marker` from `from` on, or npos.
inline std::size_t pastMarker(std::string_view text, std::size_t from, std::string_view marker) {
  const std::size_t found = text.find(marker, from);
  return found == std::string_view::npos ? found : found + marker.size();
}

// Just past the processing instruction, comment, CDATA section or declaration at `at`, or npos;
// `literal` as for skipDeclaration.
template <typename Literal>
std::size_t skipMarkup(std::string_view text, std::size_t at, const Literal& literal) {
  if (text[at + 1] == '?') return pastMarker(text, at + 2, "?>");
  if (text.substr(at, 4) == "<!--") return pastMarker(text, at + 4, "-->");
  if (text.substr(at, 9) == "<![CDATA[") return pastMarker(text, at + 9, "]]>");
  return skipDeclaration(text, at, literal);
}

// A literal of a document type as the replacement text of its entity holds it: each character
// reference replaced, one of a markup character by the character, any other by a letter.
inline std::string replacementText(std::string_view literal) {
  std::string text;
  text.reserve(literal.size());
  for (std::size_t i = 0; i < literal.size(); ++i) {
    const std::size_t end = literal.substr(i, 2) == "&#" ? literal.find(';', i) : i;
    if (end == std::string_view::npos) {
      text += literal.substr(i);
      break;
    }
    if (end == i) {
      text += literal[i];
      continue;
    }
    const bool hex = literal[i + 2] == 'x';
    unsigned long code = 0;
    for (std::size_t j = i + (hex ? 3 : 2); j < end && code < 0x110000; ++j) {
      const char d = literal[j];
      const int digit = d >= '0' && d <= '9'          ? d - '0'
                        : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                        : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                      : 0;
      code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    text += code < 0x80 ? static_cast<char>(code) : 'x';
    i = end;
  }
  return text;
}

// The attributes of the start tag at `at`, read as name="value" pairs after its name.
struct StartTag {
  std::size_t end = std::string_view::npos;  // its ">", npos where it is not well-formed
  std::int32_t declarations = 0;
  std::string (*excess)() = nullptr;  // the message of a bound it goes beyond, if any
};

inline StartTag readStartTag(std::string_view text, std::size_t at, std::int32_t inForce) {
  const std::size_t n = text.size();
  StartTag tag;
  std::size_t pos = at + 1;
  while (pos < n && !isSpace(text[pos]) && text[pos] != '/' && text[pos] != '>') ++pos;
  for (std::int32_t attributes = 1;; ++attributes) {
    while (pos < n && isSpace(text[pos])) ++pos;
    if (pos >= n) return tag;
    if (text[pos] == '>' || text.substr(pos, 2) == "/>") break;
    const std::size_t name = pos;
    while (pos < n && !isSpace(text[pos]) && text[pos] != '=' && text[pos] != '>' &&
           text[pos] != '/') {
      ++pos;
    }
    const std::string_view attribute = text.substr(name, pos - name);
    while (pos < n && isSpace(text[pos])) ++pos;
    if (pos >= n || text[pos] != '=') return tag;
    ++pos;
    while (pos < n && isSpace(text[pos])) ++pos;
    if (pos >= n || (text[pos] != '"' && text[pos] != '\'')) return tag;
    pos = text.find(text[pos], pos + 1);
    if (pos == std::string_view::npos) return tag;
    ++pos;
    if (attribute == "xmlns" || attribute.starts_with("xmlns:")) ++tag.declarations;
    if (inForce + tag.declarations > kMaxNamespaceDeclarations) {
      tag.excess = namespaceDeclarationsMessage;
    } else if (attributes > kMaxAttributes) {
      tag.excess = attributesMessage;
    }
    if (tag.excess != nullptr) return tag;
  }
  tag.end = text[pos] == '>' ? pos : pos + 1;
  return tag;
}

inline AttributeExcess excessAt(std::string_view text, std::size_t offset, std::string message) {
  AttributeExcess excess{offset, 1, 1, std::move(message)};
  // The parser counts from past a byte-order mark.
  const std::size_t begin = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (std::size_t i = begin; i < offset; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '\n' || (b == '\r' && text[i + 1] != '\n')) {
      ++excess.line;
      excess.column = 1;
    } else if (b != '\r' && (b & 0xC0) != 0x80) {
      ++excess.column;
    }
  }
  return excess;
}

// Whether a document type declaration follows the text's XML declaration, processing instructions
// and comments; anywhere else the parser stops at it before its entities take effect.
inline bool hasDocumentType(std::string_view text) {
  std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (;;) {
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    if (text.substr(pos, 2) == "<?") {
      pos = pastMarker(text, pos + 2, "?>");
    } else if (text.substr(pos, 4) == "<!--") {
      pos = pastMarker(text, pos + 4, "-->");
    } else {
      return text.substr(pos, 9) == "<!DOCTYPE";
    }
    if (pos == std::string_view::npos) return false;
  }
}

// Whether the name before the "=" at `at` is that of a namespace declaration.
inline bool declaresBefore(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end > 0 && isSpace(text[end - 1])) --end;
  std::size_t begin = end;
  while (begin > 0 && !isSpace(text[begin - 1]) && text[begin - 1] != '=' &&
         text[begin - 1] != '"' && text[begin - 1] != '\'' && text[begin - 1] != '<') {
    --begin;
  }
  const std::string_view name = text.substr(begin, end - begin);
  return name == "xmlns" || name.starts_with("xmlns:");
}

// Whether the text may go beyond a bound, judged from its "=", which are few. Every attribute of
// a start tag has its "=" between the tag's "<" and the next "<"; the declarations in force are
// those of the open elements, at most kMaxDepth of them, as the parser refuses deeper ones.
inline bool mayExceed(std::string_view text) {
  constexpr std::size_t npos = std::string_view::npos;
  if (hasDocumentType(text)) return true;
  std::int32_t sinceTag = 0;
  std::int32_t declarationsSinceTag = 0;
  std::int32_t mostOfOneTag = 0;
  std::int32_t declarations = 0;
  std::size_t from = 0;
  for (std::size_t eq = text.find('='); eq != npos; eq = text.find('=', from)) {
    if (text.substr(from, eq - from).find('<') != npos) sinceTag = declarationsSinceTag = 0;
    if (++sinceTag > kMaxAttributes) return true;
    if (declaresBefore(text, eq)) {
      ++declarations;
      mostOfOneTag = std::max(mostOfOneTag, ++declarationsSinceTag);
    }
    from = eq + 1;
  }
  return declarations > kMaxNamespaceDeclarations &&
         kMaxDepth * mostOfOneTag > kMaxNamespaceDeclarations;
}

// The walk of findAttributeExcess below over the text's tags; `inLiteral` for the replacement text
// of an entity.
inline std::optional<AttributeExcess> findExcess(std::string_view text, bool inLiteral) {
  constexpr std::size_t npos = std::string_view::npos;
  std::optional<AttributeExcess> excess;
  // The open elements with declarations, by their depth, and how many each declares.
  std::vector<std::pair<std::size_t, std::int32_t>> declaring;
  std::int32_t inForce = 0;
  std::size_t depth = 0;
  const std::size_t n = text.size();
  std::size_t pos = 0;
  // The first "=" from `pos` on, or past it.
  std::size_t equals = text.find('=');
  while ((pos = text.find('<', pos)) != npos && pos + 1 < n) {
    const char next = text[pos + 1];
    if (next == '/') {
      // An end tag holds no "<": the search for the next one passes over it.
      if (depth > 0) --depth;
      while (!declaring.empty() && declaring.back().first > depth) {
        inForce -= declaring.back().second;
        declaring.pop_back();
      }
      pos += 2;
      continue;
    }
    if (next == '?' || next == '!') {
      // The entities a document type declares may hold elements too; a literal of the
      // replacement text of an entity declares no document type of its own.
      pos = skipMarkup(text, pos, [&](std::string_view literal, std::size_t at) {
        if (inLiteral) return true;
        const std::optional<AttributeExcess> inner =
            literal.find("&#") == npos ? findExcess(literal, true)
                                       : findExcess(replacementText(literal), true);
        if (inner) excess = excessAt(text, at, inner->message);
        return !inner;
      });
      if (excess) return excess;
      if (pos == npos) break;
      continue;
    }
    // Most start tags have no attributes: no "=" before their first ">".
    std::size_t end = text.find('>', pos + 1);
    if (end == npos) break;
    if (equals < pos) equals = text.find('=', pos);
    std::int32_t declarations = 0;
    if (equals < end) {
      const StartTag tag = readStartTag(text, pos, inForce);
      if (tag.excess != nullptr) return excessAt(text, pos, tag.excess());
      if (tag.end == npos) break;
      end = tag.end;
      declarations = tag.declarations;
    }
    pos = end + 1;
    if (text[end - 1] == '/') continue;
    ++depth;
    if (declarations > 0) {
      declaring.emplace_back(depth, declarations);
      inForce += declarations;
    }
  }
  return std::nullopt;
}

}  // namespace detail

// Finds, before any parser reads the text, the first start tag beyond the bounds, counting
// attributes as the parser does, in time linear in the text's length: a walk over its tags where
// a look at its "=" alone cannot rule an excess out. A start tag in the replacement text of an
// entity its document type declares counts at the entity's declaration, whether or not the text
// refers to it. For texts whose markup is ASCII (UTF-8 among them). A text that is not
// well-formed is looked at up to its first fault, where the parser stops too.
inline std::optional<AttributeExcess> findAttributeExcess(std::string_view text) {
  if (!detail::mayExceed(text)) return std::nullopt;
  return detail::findExcess(text, false);
}

// Sets the parser to read text from outside: no external entity or DTD is ever fetched, and
// internal entity expansion is bounded. The security manager must outlive the parser's use.
inline void applyLimits(xercesc::SAX2XMLReader& reader, xercesc::SecurityManager& securityManager) {
  using xercesc::XMLUni;
  securityManager.setEntityExpansionLimit(kEntityExpansionLimit);
  reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
  reader.setProperty(XMLUni::fgXercesSecurityManager, &securityManager);
}

// Sets the parser to read text from outside without validating it: namespaces on, no schema
// processed or loaded, and the limits above.
inline void applyPlainReading(xercesc::SAX2XMLReader& reader,
                              xercesc::SecurityManager& securityManager) {
  using xercesc::XMLUni;
  reader.setFeature(XMLUni::fgSAX2CoreValidation, false);
  reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  reader.setFeature(XMLUni::fgXercesSchema, false);
  reader.setFeature(XMLUni::fgXercesLoadSchema, false);
  applyLimits(reader, securityManager);
}

// Counts the open elements of one parse; the element one level beyond the limit ends the parse
// with a parse error at its position.
class DepthGuard {
 public:
  void setLocator(const xercesc::Locator* locator) { locator_ = locator; }

  void enter() {
    if (++depth_ <= kMaxDepth) return;
    XMLCh* message = xercesc::XMLString::transcode(depthMessage().c_str());
    const XMLCh empty[] = {0};
    const xercesc::SAXParseException exception(
        message, locator_ != nullptr ? locator_->getPublicId() : empty,
        locator_ != nullptr ? locator_->getSystemId() : empty,
        locator_ != nullptr ? locator_->getLineNumber() : 0,
        locator_ != nullptr ? locator_->getColumnNumber() : 0);
    xercesc::XMLString::release(&message);
    throw exception;
  }
  void leave() {
    if (depth_ > 0) --depth_;
  }
  std::int32_t depth() const { return depth_; }

 private:
  const xercesc::Locator* locator_ = nullptr;
  std::int32_t depth_ = 0;
};

}  // namespace vopa::xmllimits
