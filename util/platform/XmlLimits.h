#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

inline constexpr std::size_t npos = std::string_view::npos;

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Just past the end of the markup declaration at `at`, or the end of the text. A document type
// declaration has an internal subset, whose literals, comments and processing instructions may
// hold any character; `literal` is called with each literal in it and the offset of the
// declaration it stands in.
template <typename Literal>
std::size_t skipDeclaration(std::string_view text, std::size_t at, const Literal& literal) {
  bool subset = false;
  std::size_t declaration = at;
  for (std::size_t i = at + 2; i < text.size(); ++i) {
    const char c = text[i];
    std::size_t end = npos;
    if (c == '"' || c == '\'') {
      end = text.find(c, i + 1);
      if (subset && end != npos) literal(text.substr(i + 1, end - i - 1), declaration);
    } else if (subset && text.substr(i, 4) == "<!--") {
      end = text.find("-->", i + 4);
      if (end != npos) end += 2;
    } else if (subset && text.substr(i, 2) == "<?") {
      end = text.find("?>", i + 2);
      if (end != npos) end += 1;
    } else {
      if (c == '<') declaration = i;
      if (c == '[') subset = true;
      if (c == ']') subset = false;
      if (c == '>' && !subset) return i + 1;
      continue;
    }
    if (end == npos) break;
    i = end;
  }
  return text.size();
}

// Just past `marker` from `from` on, or npos.
inline std::size_t pastMarker(std::string_view text, std::size_t from, std::string_view marker) {
  const std::size_t found = text.find(marker, from);
  return found == npos ? found : found + marker.size();
}

// Just past the processing instruction, comment, CDATA section or declaration at `at`, or npos.
inline std::size_t skipMarkup(std::string_view text, std::size_t at) {
  if (text[at + 1] == '?') return pastMarker(text, at + 2, "?>");
  if (text.substr(at, 4) == "<!--") return pastMarker(text, at + 4, "-->");
  if (text.substr(at, 9) == "<![CDATA[") return pastMarker(text, at + 9, "]]>");
  return skipDeclaration(text, at, [](std::string_view, std::size_t) {});
}

inline bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A literal with every character reference replaced, also those that replaced references form
// with what stands around them: the parser replaces one level of them each time a literal
// declares an entity within the replacement text of another, so this holds every markup
// character any of those levels can show. One of a markup character stands for itself, any
// other for a letter. Linear: each replacement takes characters away for good.
inline std::string withReferencesReplaced(std::string_view literal) {
  std::string text;
  text.reserve(literal.size());
  for (const char c : literal) {
    text += c;
    while (text.back() == ';') {
      std::size_t digits = text.size() - 1;
      while (digits > 0 && isHexDigit(text[digits - 1])) --digits;
      const bool hex = digits > 0 && text[digits - 1] == 'x';
      const std::size_t hash = hex ? digits - 1 : digits;
      if (digits == text.size() - 1 || hash < 2 || text[hash - 1] != '#' || text[hash - 2] != '&') {
        break;
      }
      unsigned long code = 0;
      for (std::size_t i = digits; i + 1 < text.size() && code < 0x110000; ++i) {
        const char d = text[i];
        if (!hex && !(d >= '0' && d <= '9')) code = 0x110000;
        const int digit = d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10;
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
      }
      text.resize(hash - 2);
      text += code < 0x80 ? static_cast<char>(code) : 'x';
    }
  }
  return text;
}

inline std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != npos; at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// Whether the "=" at `at` may end the name of a namespace declaration: the text back to the
// value, tag or "=" before it holds "xmlns". It holds the name and the white space around it,
// of whatever kind the parser takes for white space, so an attribute's count never depends on
// what separates it.
inline bool declaresBefore(std::string_view text, std::size_t at) {
  std::size_t begin = at;
  while (begin > 0) {
    const char c = text[begin - 1];
    if (c == '"' || c == '\'' || c == '<' || c == '>' || c == '=') break;
    --begin;
  }
  return text.substr(begin, at - begin).find("xmlns") != npos;
}

// The name of an element or attribute list at `at` where it is plain ASCII ended by ASCII white
// space, "/" or ">"; empty where it is not, where it may be any element's name.
inline std::string_view plainName(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size()) {
    const char c = text[end];
    const bool nameChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '_' || c == ':' || c == '.' || c == '-';
    if (!nameChar) break;
    ++end;
  }
  if (end == at || end >= text.size()) return {};
  const char next = text[end];
  return isSpace(next) || next == '/' || next == '>' ? text.substr(at, end - at)
                                                     : std::string_view();
}

// Attributes an attribute list declaration gives elements by default, at most.
struct Defaults {
  std::size_t attributes = 0;
  std::size_t declarations = 0;

  Defaults& operator+=(const Defaults& other) {
    attributes += other.attributes;
    declarations += other.declarations;
    return *this;
  }
};

// What a document type declaration can add to the elements of a document, bounded by what its
// internal subset holds rather than by following how its entities use each other. Every element
// in the replacement text of an entity, at any depth of entities, parameter entities among
// them, has its start tag in the text of one literal of the subset; the elements open at once
// come from the document and from entities that are all different, each from its own literal.
struct DocumentTypeBounds {
  // The most "=" of one literal: the attributes of an element in an entity; and where.
  std::size_t literalAttributes = 0;
  std::size_t literalAttributesAt = npos;
  // The namespace declarations and the elements of all literals together.
  std::size_t literalDeclarations = 0;
  std::size_t literalElements = 0;
  // Defaults of the lists declared in the subset itself, by element; of those in literals,
  // whose element cannot be told, for every element.
  std::unordered_map<std::string_view, Defaults> named;
  Defaults mostNamed;
  Defaults anyElement;

  bool hasDefaults() const { return !named.empty() || anyElement.attributes > 0; }

  // The defaults of an element of the name, empty where its name is not plain.
  Defaults of(std::string_view name) const {
    Defaults found = anyElement;
    if (name.empty()) return found += mostNamed;
    if (const auto it = named.find(name); it != named.end()) found += it->second;
    return found;
  }

  // The declarations in force that elements in entities can add below an element, at most.
  std::size_t entityDeclarations() const {
    if (literalElements == 0) return 0;
    const std::size_t levels = std::min<std::size_t>(literalElements, kMaxDepth);
    return literalDeclarations + levels * (mostNamed.declarations + anyElement.declarations);
  }
  std::size_t entityAttributes() const {
    if (literalElements == 0) return 0;
    return literalAttributes + mostNamed.attributes + anyElement.attributes;
  }

  void addLiteral(std::string_view text, std::size_t declaration) {
    const std::string replaced = withReferencesReplaced(text);
    const auto equals = static_cast<std::size_t>(std::count(replaced.begin(), replaced.end(), '='));
    if (equals > literalAttributes) {
      literalAttributes = equals;
      literalAttributesAt = declaration;
    }
    const std::size_t declarations = occurrences(replaced, "xmlns");
    literalDeclarations += declarations;
    literalElements += static_cast<std::size_t>(std::count(replaced.begin(), replaced.end(), '<'));
    // A parameter entity may declare attribute lists; each default there has its own literal.
    if (replaced.find("ATTLIST") != npos) {
      anyElement.attributes +=
          static_cast<std::size_t>(std::count(replaced.begin(), replaced.end(), '"') +
                                   std::count(replaced.begin(), replaced.end(), '\''));
      anyElement.declarations += declarations;
    }
  }

  // One default value of a list of the element (empty: any element's), the definition before
  // it in `definition`.
  void addDefault(std::string_view element, std::string_view definition) {
    Defaults& defaults = element.empty() ? anyElement : named[element];
    ++defaults.attributes;
    if (definition.find("xmlns") != npos) ++defaults.declarations;
    if (!element.empty()) {
      mostNamed.attributes = std::max(mostNamed.attributes, defaults.attributes);
      mostNamed.declarations = std::max(mostNamed.declarations, defaults.declarations);
    }
  }
};

// The bounds of the document type declaration at `at`; just past it in `end`.
inline DocumentTypeBounds readDocumentType(std::string_view text, std::size_t at,
                                           std::size_t& end) {
  DocumentTypeBounds bounds;
  // The attribute list declaration of the last default, its element and where the definition
  // of the next one begins.
  std::size_t listed = npos;
  std::string_view element;
  std::size_t since = 0;
  end = skipDeclaration(text, at, [&](std::string_view literal, std::size_t declaration) {
    const auto begin = static_cast<std::size_t>(literal.data() - text.data());
    if (text.substr(declaration, 9) != "<!ATTLIST") {
      bounds.addLiteral(literal, declaration);
      return;
    }
    if (listed != declaration) {
      std::size_t name = declaration + 9;
      while (name < text.size() && isSpace(text[name])) ++name;
      element = plainName(text, name);
      listed = declaration;
      since = name + element.size();
    }
    bounds.addDefault(element, text.substr(since, begin - 1 - std::min(since, begin - 1)));
    since = begin + literal.size() + 1;
  });
  return bounds;
}

// The attributes of the start tag at `at`, with the defaults its element has: each "=" outside
// its values is one, whatever white space stands between them.
struct StartTag {
  std::size_t end = npos;  // its ">", npos where it is not well-formed
  std::size_t declarations = 0;
  std::string (*excess)() = nullptr;  // the message of a bound it goes beyond, if any
};

inline StartTag readStartTag(std::string_view text, std::size_t at, std::size_t inForce,
                             const Defaults& defaults) {
  StartTag tag;
  std::size_t attributes = defaults.attributes;
  tag.declarations = defaults.declarations;
  const auto beyond = [&] {
    if (inForce + tag.declarations > static_cast<std::size_t>(kMaxNamespaceDeclarations)) {
      tag.excess = namespaceDeclarationsMessage;
    } else if (attributes > static_cast<std::size_t>(kMaxAttributes)) {
      tag.excess = attributesMessage;
    }
    return tag.excess != nullptr;
  };
  if (beyond()) return tag;
  for (std::size_t pos = at + 1; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '"' || c == '\'') {
      pos = text.find(c, pos + 1);
      if (pos == npos) return tag;
    } else if (c == '=') {
      ++attributes;
      if (declaresBefore(text, pos)) ++tag.declarations;
      if (beyond()) return tag;
    } else if (c == '>') {
      tag.end = pos;
      return tag;
    } else if (c == '<') {
      // Not well-formed: the parser stops here.
      return tag;
    }
  }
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

// Whether a document type declaration may follow the text's XML declaration, processing
// instructions and comments; anywhere else the parser stops at it before its entities take
// effect. What stands between them is white space to the parser, of any kind, or a fault it
// stops at.
inline bool hasDocumentType(std::string_view text) {
  for (std::size_t pos = text.find('<'); pos != npos; pos = text.find('<', pos)) {
    if (text.substr(pos, 2) == "<?") {
      pos = pastMarker(text, pos + 2, "?>");
    } else if (text.substr(pos, 4) == "<!--") {
      pos = pastMarker(text, pos + 4, "-->");
    } else {
      return text.substr(pos, 9) == "<!DOCTYPE";
    }
    if (pos == npos) return false;
  }
  return false;
}

// Whether the text may go beyond a bound, judged from its "=", which are few. Every attribute of
// a start tag has its "=" between the tag's "<" and the next "<"; the declarations in force are
// those of the open elements, at most kMaxDepth of them, as the parser refuses deeper ones.
inline bool mayExceed(std::string_view text) {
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

// The walk of findAttributeExcess below over the text's tags.
inline std::optional<AttributeExcess> findExcess(std::string_view text) {
  // The open elements with declarations, by their depth, and how many each declares.
  std::vector<std::pair<std::size_t, std::size_t>> declaring;
  std::size_t inForce = 0;
  std::size_t depth = 0;
  DocumentTypeBounds types;
  std::size_t entityDeclarations = 0;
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
    if (text.substr(pos, 9) == "<!DOCTYPE") {
      std::size_t end = 0;
      types = readDocumentType(text, pos, end);
      entityDeclarations = types.entityDeclarations();
      if (types.entityAttributes() > static_cast<std::size_t>(kMaxAttributes)) {
        const std::size_t at = types.literalAttributesAt == npos ? pos : types.literalAttributesAt;
        return excessAt(text, at, attributesMessage());
      }
      if (entityDeclarations > static_cast<std::size_t>(kMaxNamespaceDeclarations)) {
        return excessAt(text, pos, namespaceDeclarationsMessage());
      }
      pos = end;
      continue;
    }
    if (next == '?' || next == '!') {
      pos = skipMarkup(text, pos);
      if (pos == npos) break;
      continue;
    }
    // Most start tags have no attributes: no "=" before their first ">".
    std::size_t end = text.find('>', pos + 1);
    if (end == npos) break;
    if (equals < pos) equals = text.find('=', pos);
    const Defaults defaults = types.hasDefaults() ? types.of(plainName(text, pos + 1)) : Defaults();
    std::size_t declarations = 0;
    if (equals < end || defaults.attributes > 0 || entityDeclarations > 0) {
      const StartTag tag = readStartTag(text, pos, inForce + entityDeclarations, defaults);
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

// Finds, before any parser reads the text, the first start tag beyond the bounds, in time linear
// in the text's length: a walk over its tags where a look at its "=" alone cannot rule an excess
// out. What it counts is never below what the parser sees: every "=" outside the values of a
// tag is an attribute, whatever white space separates them, and a document type declaration
// adds at every element all that its internal subset could bring (see DocumentTypeBounds),
// reported at the declaration where it alone goes beyond a bound. For texts whose markup is
// ASCII (UTF-8 among them). A text that is not well-formed is looked at up to its first fault,
// where the parser stops too.
inline std::optional<AttributeExcess> findAttributeExcess(std::string_view text) {
  if (!detail::mayExceed(text)) return std::nullopt;
  return detail::findExcess(text);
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
