#include "util/platform/XmlLimits.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <span>
#include <unordered_map>
#include <xercesc/sax/Locator.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/KeyedHash.h"

namespace vopa::xmllimits {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// How many characters two names agree in from their start: what the parser compares of them.
std::size_t agreeing(std::string_view a, std::string_view b) {
  const std::size_t shorter = std::min(a.size(), b.size());
  return static_cast<std::size_t>(
      std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(shorter), b.begin()).first -
      a.begin());
}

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
std::size_t pastMarker(std::string_view text, std::size_t from, std::string_view marker) {
  const std::size_t found = text.find(marker, from);
  return found == npos ? found : found + marker.size();
}

// Just past the processing instruction, comment, CDATA section or declaration at `at`, or npos.
std::size_t skipMarkup(std::string_view text, std::size_t at) {
  if (text[at + 1] == '?') return pastMarker(text, at + 2, "?>");
  if (text.substr(at, 4) == "<!--") return pastMarker(text, at + 4, "-->");
  if (text.substr(at, 9) == "<![CDATA[") return pastMarker(text, at + 9, "]]>");
  return skipDeclaration(text, at, [](std::string_view, std::size_t) {});
}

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

// A literal with every character reference replaced, also those that replaced references form
// with what stands around them: the parser replaces one level of them each time a literal
// declares an entity within the replacement text of another, so this holds every markup
// character and every name any of those levels can show. Linear: each replacement takes
// characters away for good.
std::string withReferencesReplaced(std::string_view literal) {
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
      appendUtf8(text, code < 0x110000 ? code : 'x');
    }
  }
  return text;
}

std::size_t occurrences(std::string_view text, std::string_view part) {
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
bool declaresBefore(std::string_view text, std::size_t at) {
  std::size_t begin = at;
  while (begin > 0) {
    const char c = text[begin - 1];
    if (c == '"' || c == '\'' || c == '<' || c == '>' || c == '=') break;
    --begin;
  }
  return text.substr(begin, at - begin).find("xmlns") != npos;
}

bool isNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == ':' || c == '.' || c == '-' || static_cast<unsigned char>(c) >= 0x80;
}

// The name of an element or attribute list at `at` where it is plain ASCII ended by ASCII white
// space, "/" or ">"; empty where it is not, where it may be any element's name.
std::string_view plainName(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size()) {
    const char c = text[end];
    if (!isNameByte(c) || static_cast<unsigned char>(c) >= 0x80) break;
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
  // The characters they bring each tag: names, values and what stands between them.
  std::size_t characters = 0;

  Defaults& operator+=(const Defaults& other) {
    attributes += other.attributes;
    declarations += other.declarations;
    characters += other.characters;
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
  // Ordered: the names are the sender's, and a tag looks its name up here.
  std::map<std::string_view, Defaults, std::less<>> named;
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
      anyElement.characters += replaced.size();
    }
  }

  // The defaults of the element's lists (empty: any element's).
  Defaults& listOf(std::string_view element) {
    return element.empty() ? anyElement : named[element];
  }

  // One default value of `length` characters of a list, the definition before it in
  // `definition`.
  void addDefault(Defaults& defaults, std::string_view definition, std::size_t length) {
    ++defaults.attributes;
    if (definition.find("xmlns") != npos) ++defaults.declarations;
    std::size_t name = 0;
    while (name < definition.size() && isSpace(definition[name])) ++name;
    const std::size_t nameEnd =
        std::min(definition.find_first_of(" \t\r\n", name), definition.size());
    // A space, the name, "=" and the quotes.
    defaults.characters += nameEnd - name + length + 4;
    if (&defaults != &anyElement) {
      mostNamed.attributes = std::max(mostNamed.attributes, defaults.attributes);
      mostNamed.declarations = std::max(mostNamed.declarations, defaults.declarations);
      mostNamed.characters = std::max(mostNamed.characters, defaults.characters);
    }
  }
};

// The bounds of the document type declaration at `at`; just past it in `end`.
DocumentTypeBounds readDocumentType(std::string_view text, std::size_t at, std::size_t& end) {
  DocumentTypeBounds bounds;
  // The attribute list declaration of the last default, its element and where the definition
  // of the next one begins.
  std::size_t listed = npos;
  Defaults* list = nullptr;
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
      const std::string_view element = plainName(text, name);
      list = &bounds.listOf(element);
      listed = declaration;
      since = name + element.size();
    }
    bounds.addDefault(*list, text.substr(since, begin - 1 - std::min(since, begin - 1)),
                      literal.size());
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

StartTag readStartTag(std::string_view text, std::size_t at, std::size_t inForce,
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

AttributeExcess excessAt(std::string_view text, std::size_t offset, std::string message) {
  AttributeExcess excess{offset, 1, 1, std::move(message), false};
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
bool hasDocumentType(std::string_view text) {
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

// Whether the text may go beyond an attribute bound, judged from its "=", which are few. Every
// attribute of a start tag has its "=" between the tag's "<" and the next "<"; the declarations
// in force are those of the open elements, at most kMaxDepth of them, as the parser refuses
// deeper ones.
bool mayExceed(std::string_view text, bool documentType) {
  if (documentType) return true;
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

// The walk over the text's tags for the attribute bounds.
std::optional<AttributeExcess> findAttributeBoundExcess(std::string_view text) {
  // The open elements with declarations, by their depth, and how many each declares.
  std::vector<std::pair<std::size_t, std::size_t>> declaring;
  std::size_t inForce = 0;
  std::size_t depth = 0;
  DocumentTypeBounds types;
  std::size_t entityDeclarations = 0;
  const std::size_t n = text.size();
  // What the defaults bring the tags, against the budget of what entities expand to: each tag
  // may receive many attributes in a few bytes.
  const std::uint64_t budget = static_cast<std::uint64_t>(kMaxExpansionFactor) * n +
                               static_cast<std::uint64_t>(kExpansionAllowance);
  std::uint64_t landed = 0;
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
      std::optional<AttributeExcess> excess;
      if (types.entityAttributes() > static_cast<std::size_t>(kMaxAttributes)) {
        const std::size_t at = types.literalAttributesAt == npos ? pos : types.literalAttributesAt;
        excess = excessAt(text, at, attributesMessage());
      } else if (entityDeclarations > static_cast<std::size_t>(kMaxNamespaceDeclarations)) {
        excess = excessAt(text, pos, namespaceDeclarationsMessage());
      }
      if (excess) {
        excess->inDocumentType = true;
        return excess;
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
    landed += defaults.characters;
    if (landed > budget) return excessAt(text, pos, expansionMessage());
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

// ---------------------------------------------------------------------------------------------
// Names, entities and declarations.

// The length of the UTF-8 sequence at `at` and its code point; a byte that begins none counts
// as the Latin-1 character it is in the 8-bit encodings the host reads.
std::size_t decode(std::string_view text, std::size_t at, std::uint32_t& code) {
  const auto b = static_cast<unsigned char>(text[at]);
  std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  if (b < 0x80 || length == 1 || at + length > text.size()) {
    code = b;
    return 1;
  }
  code = b & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[at + i]);
    if ((c & 0xC0) != 0x80) {
      code = b;
      return 1;
    }
    code = (code << 6) | (c & 0x3F);
  }
  return length;
}

// One table of the parser by its chains: its size follows from its count, as Xerces grows a
// table to twice its size and one more once three quarters of its places are used, and each
// lookup walks the chain of the name's place, comparing it with each name there as far as they
// agree. At every moment each name's walk, and the walk of a name added, stays within
// kMaxComparisonsPerCharacter times its length and a tag's own cost; so a chain holds the
// more names, the less they agree.
class ChainTable {
 public:
  explicit ChainTable(std::uint64_t modulus) : modulus_(modulus), heads_(modulus, kNone) {
    names_.reserve(modulus * 3 / 4);
  }

  enum class Found { kNew, kHeld, kBeyond };

  // Whether the table holds the name, or beyond it as many names of its value as the bound.
  Found find(std::uint64_t hash, std::string_view name) const {
    std::int32_t ofValue = 0;
    for (std::uint32_t other = heads_[hash % modulus_]; other != kNone;
         other = names_[other].next) {
      const Name& walked = names_[other];
      if (walked.hash != hash) continue;
      if (walked.text == name) return Found::kHeld;
      ++ofValue;
    }
    return ofValue < kMaxNamesPerHash ? Found::kNew : Found::kBeyond;
  }

  // Adds a name the table did not hold; false once a walk costs more than the bound.
  bool add(std::uint64_t hash, std::string_view name) {
    bool within = true;
    if (names_.size() >= modulus_ * 3 / 4) within = grow();
    names_.push_back(Name{hash, name, 0, kNone});
    return link(static_cast<std::uint32_t>(names_.size() - 1)) && within;
  }

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  // What comparing with one name costs the parser beyond the characters that agree, and what
  // reading a tag costs beyond its name's characters, both in characters compared.
  static constexpr std::uint64_t kPerName = 4;
  static constexpr std::uint64_t kPerTag = 64;

  struct Name {
    std::uint64_t hash;
    std::string_view text;
    std::uint64_t cost;  // of its walk
    std::uint32_t next;  // the name before in its chain
  };

  static bool within(const Name& name) {
    return name.cost <=
           static_cast<std::uint64_t>(kMaxComparisonsPerCharacter) * (name.text.size() + kPerTag);
  }

  bool link(std::uint32_t index) {
    Name& name = names_[index];
    const std::size_t place = name.hash % modulus_;
    bool all = true;
    for (std::uint32_t other = heads_[place]; other != kNone; other = names_[other].next) {
      Name& walked = names_[other];
      const auto cost = static_cast<std::uint64_t>(agreeing(name.text, walked.text)) + kPerName;
      name.cost += cost;
      walked.cost += cost;
      all = all && within(walked);
    }
    name.next = heads_[place];
    heads_[place] = index;
    return all && within(name);
  }

  // Names of distinct chains may share one of the larger table.
  bool grow() {
    modulus_ = modulus_ * 2 + 1;
    heads_.assign(modulus_, kNone);
    bool all = true;
    for (std::uint32_t index = 0; index < names_.size(); ++index) {
      names_[index].cost = 0;
      all = link(index) && all;
    }
    return all;
  }

  std::uint64_t modulus_;
  std::vector<std::uint32_t> heads_;  // the last name of each place's chain
  std::vector<Name> names_;
};

// The distinct names of one text in the tables of the parser they go to: element names (the
// general scanner's table of undeclared elements begins with 29 places, the well-formedness
// scanner's with 109), prefixes (the SAX2 reader's table, and the namespace stack's, which holds
// "", "xml" and "xmlns" from the start) and namespaces (the pool holds five from the start).
// The names of a document type stand in the tables of element names too, for the element,
// entity, notation and attribute tables it fills. A name is looked for in the chain of a table
// of its own, as the parser looks for it, so that a lookup walks no more than the bounds let the
// parser walk. Names are views into the text or into texts the table keeps.
class NameTable {
 public:
  enum Kind : std::uint8_t { kElement, kPrefix, kNamespace };

  explicit NameTable(Units units) : units_(units) {
    for (const std::string_view prefix : kStackPrefixes) stackPrefixes_.add(hash(prefix), prefix);
    for (const std::string_view uri : kPooledNamespaces) namespaces_.add(hash(uri), uri);
  }

  // Adds a name of a document type; false once its table holds more names of its hash value
  // than the bound, or a walk of the table costs more.
  bool add(std::string_view name) { return add(name, kElement); }

  bool add(std::string_view name, Kind kind) {
    const std::uint64_t value = hash(name);
    ChainTable& own = kind == kElement  ? wellFormedElements_
                      : kind == kPrefix ? readerPrefixes_
                                        : namespaces_;
    const ChainTable::Found found = own.find(value, name);
    if (found == ChainTable::Found::kHeld) return true;
    chained_ = found == ChainTable::Found::kNew;
    if (!chained_) return false;
    bool within = own.add(value, name);
    if (kind == kElement) within = generalElements_.add(value, name) && within;
    if (kind == kPrefix && !among(name, kStackPrefixes)) {
      within = stackPrefixes_.add(value, name) && within;
    }
    return within;
  }

  // A namespace that cannot be told: of those a text may hold as many as names of one value.
  bool addUntold() {
    chained_ = false;
    return ++untold_ <= kMaxNamesPerHash;
  }

  // A name the table keeps, for names made from other text than the scanned one.
  std::string_view keep(std::string text) { return kept_.emplace_back(std::move(text)); }

  // The bound the last refused name went beyond.
  std::string message() const { return chained_ ? chainedNamesMessage() : namesPerHashMessage(); }

 private:
  static constexpr std::string_view kStackPrefixes[] = {"", "xml", "xmlns"};
  static constexpr std::string_view kPooledNamespaces[] = {
      "", "http://apache.org/xml/UnknownNS", "http://www.w3.org/XML/1998/namespace",
      "http://www.w3.org/2000/xmlns/", "http://www.w3.org/2001/XMLSchema-instance"};

  std::uint64_t hash(std::string_view name) const { return detail::parserHash(name, units_); }

  static bool among(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  Units units_;
  bool chained_ = false;
  std::int32_t untold_ = 0;
  std::deque<std::string> kept_;
  ChainTable generalElements_{29};
  ChainTable wellFormedElements_{109};
  ChainTable readerPrefixes_{109};
  ChainTable stackPrefixes_{109};
  ChainTable namespaces_{109};
};

// The bytes of start tags already counted in the scan, so that a tag written again costs a look
// at its bytes only: each place holds the last two tags that came to it. Made per scan, as
// anything the plug-in keeps per thread would keep it loaded while the thread lives.
class TagCache {
 public:
  // Whether the tag's bytes were counted in this scan. At least 32 bytes of the text stand
  // from `bytes` on.
  [[gnu::always_inline]] bool has(const char* bytes, std::size_t length) const {
    const Key key = keyOf(bytes, length);
    const Entry* const set = &entries_[place(key)];
    for (int way = 0; way < 2; ++way) {
      const Entry& entry = set[way];
      if (entry.bytes != nullptr && entry.head == key.head && entry.tail == key.tail &&
          entry.length == length && (length <= 16 || sameMiddle(entry.bytes, bytes, length))) {
        return true;
      }
    }
    return false;
  }

  void put(const char* bytes, std::size_t length) {
    const Key key = keyOf(bytes, length);
    // Two places per key: a tag seen again and again keeps its place against one other.
    Entry* const set = &entries_[place(key)];
    set[1] = set[0];
    set[0] = Entry{bytes, key.head, key.tail, length};
  }

 private:
  static constexpr int kBits = 10;
  struct Entry {
    const char* bytes;  // null where no tag came yet
    std::uint64_t head;
    std::uint64_t tail;
    std::size_t length;
  };
  struct Key {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::size_t length = 0;
  };

  // Whether the bytes between the first and the last eight are the same: in words where they are
  // few, as most tags are short. At least 32 bytes stand from either on.
  [[gnu::always_inline]] static bool sameMiddle(const char* one, const char* other,
                                                std::size_t length) {
    if (length > 32) return std::memcmp(one + 8, other + 8, length - 16) == 0;
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, one + 8, 8);
    std::memcpy(&b, other + 8, 8);
    if (a != b) return false;
    if (length <= 24) return true;
    std::memcpy(&a, one + 16, 8);
    std::memcpy(&b, other + 16, 8);
    return a == b;
  }

  [[gnu::always_inline]] static Key keyOf(const char* bytes, std::size_t length) {
    Key key;
    key.length = length;
    std::memcpy(&key.head, bytes, 8);
    if (length < 8) {
      key.head &= (std::uint64_t{1} << (8 * length)) - 1;
    } else {
      std::memcpy(&key.tail, bytes + length - 8, 8);
    }
    return key;
  }

  // The first of the key's two places.
  static std::size_t place(const Key& key) {
    const std::size_t at = static_cast<std::size_t>(
        ((key.head ^ key.length) * 0x9E3779B97F4A7C15ULL ^ key.tail * 0xC2B2AE3D27D4EB4FULL) >>
        (64 - kBits));
    return at & ~std::size_t{1};
  }

  std::vector<Entry> entries_ = std::vector<Entry>(std::size_t{1} << kBits);
};

// The first "<" from `from` on, or npos.
std::size_t findOpen(std::string_view text, std::size_t from) {
#if defined(__SSE2__)
  const char* const data = text.data();
  const __m128i open = _mm_set1_epi8('<');
  for (; from + 16 <= text.size(); from += 16) {
    const int found = _mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from)), open));
    if (found != 0)
      return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found)));
  }
#endif
  return text.find('<', from);
}

[[gnu::always_inline]] inline std::size_t firstCloseOrEquals(const char* at);

#if defined(__SSE2__)
// The "<" among the 64 bytes at `at`, one bit each.
[[gnu::always_inline]] inline std::uint64_t opensAt(const char* at) {
  const __m128i open = _mm_set1_epi8('<');
  const auto part = [&](int n) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * n));
    return static_cast<std::uint64_t>(
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, open))));
  };
  return part(0) | part(1) << 16 | part(2) << 32 | part(3) << 48;
}
#endif

// Where the walk goes on past the tag at `open`, an end tag or a start tag that the scan counted
// already; 0 where it is another.
std::size_t tagEnd(std::string_view text, std::size_t at);

[[gnu::always_inline]] inline std::size_t pastKnownTag(std::string_view text, std::size_t open,
                                                       const TagCache& cache) {
  const char* const data = text.data();
  const char next = data[open + 1];
  if (next == '/') return open + 2;
  if (next == '?' || next == '!') return 0;
  std::size_t length = firstCloseOrEquals(data + open + 1);
  if (length == 32 || data[open + 1 + length] != '>') {
    // Attributes, or a long name: the whole tag, past its values.
    const std::size_t close = tagEnd(text, open);
    if (close == npos) return 0;
    length = close - open - 1;
  }
  return cache.has(data + open + 1, length) ? open + length + 2 : 0;
}

// From `from` on, past the end tags and the start tags that the scan counted already: the bulk
// of an ordinary text. Answers the "<" of the first other markup, or
// npos. Not inlined: in the walk it costs more instructions.
[[gnu::noinline]] std::size_t passKnownTags(std::string_view text, std::size_t from,
                                            const TagCache& cache) {
  const char* const data = text.data();
  const std::size_t n = text.size();
#if defined(__SSE2__)
  // The "<" of 64 bytes at a time.
  while (from + 64 + 33 <= n) {
    std::uint64_t opens = opensAt(data + from);
    std::size_t next = from + 64;
    while (opens != 0) {
      const std::size_t open = from + static_cast<std::size_t>(__builtin_ctzll(opens));
      const std::size_t past = pastKnownTag(text, open, cache);
      if (past == 0) return open;
      if (past >= from + 64) {
        next = past;
        break;
      }
      opens &= ~std::uint64_t{0} << (past - from);
    }
    from = next;
  }
#endif
  for (;;) {
    const std::size_t open = findOpen(text, from);
    if (open == npos || open + 33 > n) return open;
    const std::size_t past = pastKnownTag(text, open, cache);
    if (past == 0) return open;
    from = past;
  }
}

// The first ">" or "=" from `at` on within the next 32 bytes, which stand in the text; 32 where
// there is none.
[[gnu::always_inline]] inline std::size_t firstCloseOrEquals(const char* at) {
#if defined(__SSE2__)
  const __m128i close = _mm_set1_epi8('>');
  const __m128i equals = _mm_set1_epi8('=');
  const auto part = [&](int n) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * n));
    return static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, close), _mm_cmpeq_epi8(bytes, equals))));
  };
  const unsigned first = part(0);
  if (first != 0) return static_cast<std::size_t>(__builtin_ctz(first));
  const unsigned second = part(1);
  return second == 0 ? 32 : 16 + static_cast<std::size_t>(__builtin_ctz(second));
#else
  std::size_t i = 0;
  while (i < 32 && at[i] != '>' && at[i] != '=') ++i;
  return i;
#endif
}

// The ">" of the start tag at `at`, past the values of its attributes; npos where it has none.
std::size_t tagEnd(std::string_view text, std::size_t at) {
  const char* const data = text.data();
  std::size_t i = at + 1;
#if defined(__SSE2__)
  const __m128i close = _mm_set1_epi8('>');
  const __m128i open = _mm_set1_epi8('<');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i apostrophe = _mm_set1_epi8('\'');
  while (i + 16 <= text.size()) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, close), _mm_cmpeq_epi8(bytes, open)),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, apostrophe)))));
    if (found == 0) {
      i += 16;
      continue;
    }
    i += static_cast<std::size_t>(__builtin_ctz(found));
    const char c = data[i];
    if (c == '>') return i;
    if (c == '<') return npos;
    i = text.find(c, i + 1);
    if (i == npos) return npos;
    ++i;
  }
#endif
  for (; i < text.size(); ++i) {
    const char c = data[i];
    if (c == '>') return i;
    if (c == '<') return npos;
    if (c == '"' || c == '\'') {
      i = text.find(c, i + 1);
      if (i == npos) return npos;
    }
  }
  return npos;
}

// Whether an XML 1.1 line end beyond ASCII (U+0085, U+2028) stands at `at`.
bool lineEndBeyondAsciiAt(std::string_view text, std::size_t at) {
  return (text[at] == '\xC2' && text.substr(at, 2) == "\xC2\x85") ||
         (text[at] == '\xE2' && text.substr(at, 3) == "\xE2\x80\xA8");
}

// The end of the name at `at`: at white space of any kind the parser knows (XML 1.1 line ends
// among it), markup or the end of a reference.
std::size_t nameEnd(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size()) {
    const char c = text[end];
    if (isSpace(c) || c == '/' || c == '>' || c == '=' || c == '"' || c == '\'' || c == '<' ||
        c == ';' || c == '&' || c == '%') {
      break;
    }
    if (lineEndBeyondAsciiAt(text, end)) break;
    ++end;
  }
  return end;
}

// The end of the run of name bytes at `at`, which stops at the line ends beyond ASCII as
// nameEnd does.
std::size_t nameRunEnd(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && isNameByte(text[end]) && !lineEndBeyondAsciiAt(text, end)) ++end;
  return end;
}

bool isPredefined(std::string_view name) {
  return name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot";
}

// What the entities of a document type expand to and bring, learned in one pass over its
// internal subset: per name, each declaration's own length and the references in its text;
// a reference counts its entity with all the entity's own references, to any depth.
class Entities {
 public:
  // A reference in the text of a literal: to a general entity or a parameter entity.
  struct Reference {
    std::string_view name;
    bool parameter;
  };
  struct Amount {
    std::uint64_t characters = 0;
    std::uint64_t declarations = 0;
  };

  explicit Entities(std::uint64_t cap) : cap_(cap) {}

  // A literal's text with its references and markup declarations at their offsets; answers
  // the literal's index.
  std::size_t addLiteral(std::string text) {
    // In place: the references are views into its text.
    Literal& literal = literals_.emplace_back();
    literal.text = std::move(text);
    const std::string_view view = literal.text;
    for (std::size_t i = 0; i < view.size(); ++i) {
      const char c = view[i];
      if (c == '<' && view.substr(i, 2) == "<!" && view.substr(i, 4) != "<!--") {
        literal.declarations.push_back(i);
      } else if (c == '&' || c == '%') {
        const std::size_t end = nameEnd(view, i + 1);
        if (end > i + 1 && end < view.size() && view[end] == ';') {
          const std::string_view name = view.substr(i + 1, end - i - 1);
          if (c == '%' || !isPredefined(name)) {
            literal.offsets.push_back(i);
            literal.references.push_back(Reference{name, c == '%'});
          }
        }
      }
    }
    return literals_.size() - 1;
  }

  const std::string& text(std::size_t literal) const { return literals_[literal].text; }

  // Declares the entity with the literal's text from `begin` to `end`.
  void declare(std::string_view name, bool parameter, std::size_t literal, std::size_t begin,
               std::size_t end) {
    const Literal& of = literals_[literal];
    const auto first = [](const std::vector<std::size_t>& offsets, std::size_t at) {
      return static_cast<std::size_t>(std::lower_bound(offsets.begin(), offsets.end(), at) -
                                      offsets.begin());
    };
    Declaration declaration;
    declaration.literal = literal;
    declaration.length = end - begin;
    declaration.first = first(of.offsets, begin);
    declaration.last = first(of.offsets, end);
    declaration.declarations = first(of.declarations, end) - first(of.declarations, begin);
    // The literals of one declaration declare one name: looked up once.
    if (last_ == nullptr || lastName_.data() != name.data() || lastName_.size() != name.size() ||
        lastParameter_ != parameter) {
      last_ = &names_[Key{std::string(name), parameter}];
      lastName_ = name;
      lastParameter_ = parameter;
    }
    last_->declarations.push_back(declaration);
    general_ = general_ || !parameter;
  }

  bool hasGeneral() const { return general_; }

  // What a reference to the entity brings: its text with all its references' texts. The cap
  // where they cannot be told (a reference chain back to an entity being counted) or exceed it.
  Amount of(std::string_view name, bool parameter) {
    if (!parameter && isPredefined(name)) return Amount{1, 0};
    const auto it = names_.find(Key{std::string(name), parameter});
    if (it == names_.end()) return Amount{};
    return amount(it->second);
  }

  // What the references of a literal from `first` to `last` bring together.
  Amount ofReferences(std::size_t literal, std::size_t first, std::size_t last) {
    Amount total;
    const Literal& source = literals_[literal];
    for (std::size_t r = first; r < last; ++r) {
      add(total, of(source.references[r].name, source.references[r].parameter));
      if (++edges_ > edgeCap_) return Amount{cap_, cap_};
    }
    return total;
  }
  std::size_t references(std::size_t literal) const { return literals_[literal].offsets.size(); }

  void setEdgeCap(std::uint64_t cap) { edgeCap_ = cap; }

  void add(Amount& total, const Amount& more) const {
    total.characters = std::min(cap_, total.characters + more.characters);
    total.declarations = std::min(cap_, total.declarations + more.declarations);
  }

 private:
  struct Literal {
    std::string text;
    std::vector<std::size_t> offsets;  // of the references
    std::vector<Reference> references;
    std::vector<std::size_t> declarations;  // offsets of "<!"
  };
  struct Declaration {
    std::size_t literal;
    std::size_t length;
    std::size_t first;  // its references in the literal's
    std::size_t last;
    std::size_t declarations;
  };
  struct Name {
    std::vector<Declaration> declarations;
    enum { kOpen, kCounting, kCounted } state = kOpen;
    Amount amount;
  };
  struct Key {
    std::string name;
    bool parameter;
    bool operator==(const Key& other) const {
      return parameter == other.parameter && name == other.name;
    }
  };
  // The names are the sender's.
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return util::KeyedHash()(key.name) ^ static_cast<std::size_t>(key.parameter);
    }
  };

  // Each declaration may be the one in force: the largest counts.
  Amount amount(Name& name) {
    if (name.state == Name::kCounted) return name.amount;
    if (name.state == Name::kCounting) return Amount{cap_, cap_};
    name.state = Name::kCounting;
    Amount most;
    for (const Declaration& declaration : name.declarations) {
      Amount one{declaration.length, declaration.declarations};
      add(one, ofReferences(declaration.literal, declaration.first, declaration.last));
      most.characters = std::max(most.characters, one.characters);
      most.declarations = std::max(most.declarations, one.declarations);
    }
    name.amount = most;
    name.state = Name::kCounted;
    return most;
  }

  std::uint64_t cap_;
  std::uint64_t edges_ = 0;
  std::uint64_t edgeCap_ = 0;
  std::deque<Literal> literals_;
  std::unordered_map<Key, Name, KeyHash> names_;
  Name* last_ = nullptr;  // of the last declaration, whose name is lastName_
  std::string_view lastName_;
  bool lastParameter_ = false;
  bool general_ = false;
};

// The walk over the text for the bounds of names, entities and declarations.
class NameWalk {
 public:
  NameWalk(std::string_view text, Units units)
      : text_(text),
        expansionCap_(static_cast<std::uint64_t>(kMaxExpansionFactor) * text.size() +
                      static_cast<std::uint64_t>(kExpansionAllowance)),
        names_(units),
        entities_(expansionCap_ + 1),
        units_(units) {
    entities_.setEdgeCap(8 * static_cast<std::uint64_t>(text.size()) + 4096);
  }

  std::optional<AttributeExcess> run(bool documentType) {
    TagCache cache;
    const std::string_view text = text_;
    const char* const data = text.data();
    const std::size_t n = text.size();
    std::size_t pos = 0;
    std::size_t equals = text.find('=');
    bool references = false;
    while (pos < n) {
      const std::size_t open = references ? findOpen(text, pos) : passKnownTags(text, pos, cache);
      if (references && !referencesWithin(pos, std::min(open, n))) return excess_;
      if (open == npos || open + 1 >= n) break;
      const char next = data[open + 1];
      if (next == '/') {
        pos = open + 2;
        continue;
      }
      if (next == '?' || next == '!') {
        if (documentType && text.substr(open, 9) == "<!DOCTYPE") {
          documentType = false;
          const std::size_t end = readDocumentType(open);
          if (excess_) {
            excess_->inDocumentType = true;
            return excess_;
          }
          references = entities_.hasGeneral();
          pos = end;
          continue;
        }
        pos = skipMarkup(text, open);
        if (pos == npos) break;
        continue;
      }
      // Most tags are short and have no attributes: the 32 bytes after the "<" hold the ">"
      // and no "=".
      if (!references && open + 33 <= n) {
        const std::size_t length = firstCloseOrEquals(data + open + 1);
        if (length < 32 && data[open + 1 + length] == '>') {
          if (!cache.has(data + open + 1, length)) {
            const std::size_t end = nameEnd(text, open + 1);
            if (!addQualified(text.substr(open + 1, end - open - 1))) return fail(open, names());
            cache.put(data + open + 1, length);
          }
          pos = open + length + 2;
          continue;
        }
      }
      // A longer tag, or one with attributes, written again brings nothing new either; where
      // entities may stand in its values each counts.
      const std::size_t close = tagEnd(text, open);
      if (close == npos) break;
      const bool cached = !references && open + 33 <= n;
      if (cached && cache.has(data + open + 1, close - open - 1)) {
        pos = close + 1;
        continue;
      }
      if (cached) cache.put(data + open + 1, close - open - 1);
      if (equals < open) equals = text.find('=', open);
      if (equals < close) {
        const std::size_t end = readTag(open, references);
        if (excess_) return excess_;
        if (end == npos) break;
        pos = end + 1;
        continue;
      }
      const std::size_t end = nameEnd(text, open + 1);
      if (!addQualified(text.substr(open + 1, end - open - 1))) return fail(open, names());
      pos = close + 1;
    }
    return std::nullopt;
  }

  // How far the walk read before it found the excess: a reading that stops there sees nothing
  // beyond it.
  std::size_t reached() const { return reached_; }

 private:
  std::string names() const { return names_.message(); }

  std::optional<AttributeExcess> fail(std::size_t at, std::string message) {
    reached_ = std::max(reached_, at);
    excess_ = excessAt(text_, at, std::move(message));
    return excess_;
  }

  // An element's name, which the parser's element tables key whole; its prefix it only looks
  // up among those declared.
  bool addQualified(std::string_view name) { return names_.add(name, NameTable::kElement); }

  // Every name in a text the parser may read as markup: each run of name characters.
  bool addAllNames(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
      if (!isNameByte(text[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < text.size() && isNameByte(text[end])) ++end;
      if (!names_.add(text.substr(i, end - i))) return false;
      i = end;
    }
    return true;
  }

  // Counts what the references from `from` to `to` expand to; false beyond the bound.
  bool referencesWithin(std::size_t from, std::size_t to) {
    // Within the stretch only: a search on to the next "&" of the text would read the rest of
    // it again at every stretch.
    const std::string_view stretch = text_.substr(0, to);
    for (std::size_t at = stretch.find('&', from); at != npos; at = stretch.find('&', at + 1)) {
      const std::size_t end = nameEnd(text_, at + 1);
      if (end >= text_.size() || text_[end] != ';' || end == at + 1) continue;
      if (!expand(entities_.of(text_.substr(at + 1, end - at - 1), false), at)) return false;
    }
    return true;
  }

  bool expand(const Entities::Amount& amount, std::size_t at) {
    entities_.add(expanded_, amount);
    if (expanded_.characters > expansionCap_) {
      fail(at, expansionMessage());
      return false;
    }
    return true;
  }

  // The start tag at `open` with attributes: its names, the prefixes and namespaces it
  // declares, and the references in its values. Answers its ">", npos where it has none.
  std::size_t readTag(std::size_t open, bool references) {
    const std::string_view text = text_;
    const std::size_t nameStop = nameEnd(text, open + 1);
    if (!addQualified(text.substr(open + 1, nameStop - open - 1))) {
      fail(open, names());
      return npos;
    }
    std::size_t last = nameStop;  // where the text since the last value or "=" begins
    attributes_.clear();
    for (std::size_t pos = nameStop; pos < text.size(); ++pos) {
      const char c = text[pos];
      if (c == '>') {
        const auto bound =
            static_cast<std::uint64_t>(kMaxComparisonsPerCharacter) * (pos - open + 1);
        if (attributesCompared() <= bound) return pos;
        fail(open, attributeNamesMessage());
        return npos;
      }
      if (c == '<') return npos;
      if (c != '=') continue;
      // The name before the "=": back over white space to its run.
      std::size_t end = pos;
      while (end > last && isSpace(text[end - 1])) --end;
      std::size_t begin = end;
      while (begin > last && !isSpace(text[begin - 1])) --begin;
      const std::string_view name = text.substr(begin, end - begin);
      attributes_.push_back(name);
      std::size_t quote = pos + 1;
      while (quote < text.size() && text[quote] != '"' && text[quote] != '\'') {
        if (text[quote] == '<' || text[quote] == '>') return npos;
        ++quote;
      }
      if (quote >= text.size()) return npos;
      const std::size_t close = text.find(text[quote], quote + 1);
      if (close == npos) return npos;
      const std::string_view value = text.substr(quote + 1, close - quote - 1);
      if (references && !referencesWithin(quote + 1, close)) return npos;
      if (name.find("xmlns") != npos) {
        const std::size_t colon = name.find(':');
        const std::string_view prefix = colon == npos ? std::string_view() : name.substr(colon + 1);
        if ((colon != npos || name == "xmlns") && !names_.add(prefix, NameTable::kPrefix)) {
          fail(open, names());
          return npos;
        }
        if (!addValue(value)) {
          fail(open, names());
          return npos;
        }
      }
      pos = close;
      last = close + 1;
    }
    return npos;
  }

  // The characters the parser compares to tell the names of the tag's attributes apart, at
  // most, as far as every two names it compares agree. The well-formedness scanner compares
  // the qualified names of one hash value modulo 109; both scanners then compare the local
  // parts, each with all others of up to 100 attributes, beyond that with those of one place
  // of a table of twice and one more places than the first such tag of the text has
  // attributes. Up to 2 * kMaxComparisonsPerCharacter + 1 names stay within the bound
  // whatever they are.
  std::uint64_t attributesCompared() {
    const std::size_t count = attributes_.size();
    if (count <= static_cast<std::size_t>(2 * kMaxComparisonsPerCharacter + 1)) return 0;
    const std::uint64_t qualified = sharedBeginnings(attributes_, 109);
    for (std::string_view& name : attributes_) {
      const std::size_t colon = name.find(':');
      if (colon != npos) name.remove_prefix(colon + 1);
    }
    if (count > 100 && duplicatePlaces_ == 0) duplicatePlaces_ = 2 * count + 1;
    return std::max(qualified, sharedBeginnings(attributes_, count > 100 ? duplicatePlaces_ : 1));
  }

  // What comparing every two of the names of one place of a table of `places` costs, each as
  // far as they agree: of the names of a place in order, two agree as far as the least of the
  // neighbours between them.
  std::uint64_t sharedBeginnings(const std::vector<std::string_view>& names, std::uint64_t places) {
    placed_.clear();
    for (const std::string_view name : names) {
      placed_.emplace_back(places == 1 ? 0 : detail::parserHash(name, units_) % places, name);
    }
    std::sort(placed_.begin(), placed_.end());
    // The agreements of the pairs that end at the current name, by their least neighbour.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> least;
    std::uint64_t ending = 0;
    std::uint64_t total = 0;
    for (std::size_t k = 1; k < placed_.size(); ++k) {
      if (placed_[k].first != placed_[k - 1].first) {
        least.clear();
        ending = 0;
        continue;
      }
      const auto agree =
          static_cast<std::uint64_t>(agreeing(placed_[k - 1].second, placed_[k].second));
      std::uint64_t pairs = 1;
      while (!least.empty() && least.back().first >= agree) {
        ending -= least.back().first * least.back().second;
        pairs += least.back().second;
        least.pop_back();
      }
      least.emplace_back(agree, pairs);
      ending += agree * pairs;
      total += ending;
    }
    return total;
  }

  // A namespace as the parser keeps it: the value with its line ends and white space made
  // spaces and its character and predefined references replaced. One whose text other
  // entities bring, or whose line ends depend on the version, cannot be told: of those a text
  // may hold as many as names of one hash value.
  bool addValue(std::string_view value) {
    if (value.find_first_of("&\t\r\n\xC2\xE2") == npos)
      return names_.add(value, NameTable::kNamespace);
    std::string normal;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const char c = value[i];
      if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
      if (c == '\t' || c == '\r' || c == '\n') {
        normal += ' ';
      } else if (lineEndBeyondAsciiAt(value, i)) {
        return names_.addUntold();
      } else if (c == '&') {
        const std::size_t end = value.find(';', i);
        if (end == npos) return true;  // not well-formed
        const std::string_view reference = value.substr(i + 1, end - i - 1);
        if (reference.starts_with('#')) {
          const std::string replaced = withReferencesReplaced(value.substr(i, end - i + 1));
          normal += replaced;
        } else if (reference == "lt" || reference == "gt" || reference == "amp" ||
                   reference == "apos" || reference == "quot") {
          normal += reference == "lt"     ? '<'
                    : reference == "gt"   ? '>'
                    : reference == "amp"  ? '&'
                    : reference == "apos" ? '\''
                                          : '"';
        } else {
          return names_.addUntold();
        }
        i = end;
      } else {
        normal += c;
      }
    }
    return names_.add(names_.keep(std::move(normal)), NameTable::kNamespace);
  }

  // A literal of the internal subset: its names count, its text is kept for the entities.
  std::size_t readLiteral(std::string_view literal) {
    const std::size_t index = entities_.addLiteral(withReferencesReplaced(literal));
    const std::string& text = entities_.text(index);
    if (!addAllNames(text)) return npos;
    // Entities declared in the literal, for a parameter entity that brings them.
    for (std::size_t at = text.find("<!ENTITY"); at != npos; at = text.find("<!ENTITY", at + 8)) {
      std::size_t i = at + 8;
      while (i < text.size() && isSpace(text[i])) ++i;
      bool parameter = false;
      if (i < text.size() && text[i] == '%') {
        parameter = true;
        ++i;
        while (i < text.size() && isSpace(text[i])) ++i;
      }
      const std::size_t end = nameEnd(text, i);
      const std::string_view name = std::string_view(text).substr(i, end - i);
      std::size_t quote = end;
      while (quote < text.size() && isSpace(text[quote])) ++quote;
      if (name.empty() || quote >= text.size() || (text[quote] != '"' && text[quote] != '\'')) {
        continue;
      }
      std::size_t close = text.find(text[quote], quote + 1);
      if (close == npos) close = text.size();
      entities_.declare(name, parameter, index, quote + 1, close);
    }
    return index;
  }

  // What a markup declaration of the subset is, read once from its head up to `literal`, however
  // many literals follow.
  struct Head {
    enum Kind { kOther, kEntity, kAttributeList } kind = kOther;
    std::size_t of = npos;  // the declaration's "<"
    std::string_view name;  // an entity's
    bool parameter = false;
  };

  Head readHead(std::size_t declaration, std::size_t literal) const {
    const std::string_view head = text_.substr(declaration, literal - declaration);
    Head read;
    read.of = declaration;
    if (head.starts_with("<!ATTLIST")) {
      read.kind = Head::kAttributeList;
    } else if (head.starts_with("<!ENTITY")) {
      read.kind = Head::kEntity;
      std::size_t at = 8;
      while (at < head.size() && isSpace(head[at])) ++at;
      read.parameter = at < head.size() && head[at] == '%';
      if (read.parameter) {
        ++at;
        while (at < head.size() && isSpace(head[at])) ++at;
      }
      read.name = head.substr(at, nameEnd(head, at) - at);
    }
    return read;
  }

  // The document type at `open`: the names of its subset, its entities and declarations; what
  // its parameter entity references and attribute defaults expand to. Answers its end.
  std::size_t readDocumentType(std::size_t open) {
    const std::string_view text = text_;
    std::size_t declarations = 0;       // written in the subset
    Entities::Amount brought;           // by the subset's parameter entity references
    std::vector<std::size_t> defaults;  // literals of attribute lists
    bool subset = false;
    std::size_t declaration = open;
    Head head;
    std::size_t end = text.size();
    const auto beyond = [&](std::string message) {
      fail(open, std::move(message));
      return text.size();
    };
    for (std::size_t i = open + 2; i < text.size(); ++i) {
      reached_ = i;
      const char c = text[i];
      if (c == '"' || c == '\'') {
        std::size_t close = text.find(c, i + 1);
        if (close == npos) close = text.size();
        if (subset) {
          const std::size_t index = readLiteral(text.substr(i + 1, close - i - 1));
          if (index == npos) return beyond(names());
          // The declarations of a literal count where an entity reference brings them.
          if (head.of != declaration) head = readHead(declaration, i);
          if (head.kind == Head::kEntity && !head.name.empty()) {
            entities_.declare(head.name, head.parameter, index, 0, entities_.text(index).size());
          } else if (head.kind == Head::kAttributeList) {
            defaults.push_back(index);
            // A default may declare a namespace, which the parser pools whole.
            if (!addValue(text.substr(i + 1, close - i - 1))) return beyond(names());
          }
        } else if (!names_.add(text.substr(i + 1, close - i - 1))) {
          return beyond(names());
        }
        i = close;
        continue;
      }
      if (subset && text.substr(i, 4) == "<!--") {
        const std::size_t close = text.find("-->", i + 4);
        if (close == npos) break;
        i = close + 2;
        continue;
      }
      if (subset && text.substr(i, 2) == "<?") {
        const std::size_t close = text.find("?>", i + 2);
        if (close == npos) break;
        i = close + 1;
        continue;
      }
      if (c == '<') {
        declaration = i;
        if (++declarations > static_cast<std::size_t>(kMaxDeclarations)) {
          return beyond(declarationsMessage());
        }
      } else if (c == '[') {
        subset = true;
      } else if (c == ']') {
        subset = false;
      } else if (c == '>' && !subset) {
        end = i + 1;
        break;
      } else if (c == '%' && subset) {
        const std::size_t stop = nameEnd(text, i + 1);
        if (stop > i + 1 && stop < text.size() && text[stop] == ';') {
          references_.push_back(text.substr(i + 1, stop - i - 1));
        }
      } else if (isNameByte(c)) {
        const std::size_t run = nameRunEnd(text, i);
        // A line end beyond ASCII is no name: passed over, as the parser stops at it.
        if (run == i) continue;
        if (!names_.add(text.substr(i, run - i))) return beyond(names());
        i = run - 1;
      }
    }
    if (declarations > static_cast<std::size_t>(kMaxDeclarations)) {
      return beyond(declarationsMessage());
    }
    for (const std::string_view name : references_)
      entities_.add(brought, entities_.of(name, true));
    for (const std::size_t index : defaults) {
      entities_.add(brought, entities_.ofReferences(index, 0, entities_.references(index)));
    }
    if (!expand(brought, open)) return text.size();
    if (declarations + brought.declarations > static_cast<std::uint64_t>(kMaxDeclarations)) {
      return beyond(declarationsMessage());
    }
    return end;
  }

  std::string_view text_;
  std::uint64_t expansionCap_;
  NameTable names_;
  Entities entities_;
  Entities::Amount expanded_;
  std::vector<std::string_view> references_;  // the subset's parameter entity references
  std::vector<std::string_view> attributes_;  // names of the tag being read
  std::vector<std::pair<std::uint64_t, std::string_view>> placed_;  // and their places
  std::uint64_t duplicatePlaces_ = 0;
  Units units_;
  std::optional<AttributeExcess> excess_;
  std::size_t reached_ = 0;
};

}  // namespace

namespace detail {

std::uint64_t parserHash(std::string_view name, Units units) {
  if (units == Units::kBytes) {
    std::uint64_t hash = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
      const auto unit = static_cast<unsigned char>(name[i]);
      hash = i == 0 ? unit : hash * 38 + (hash >> 24) + unit;
    }
    return hash;
  }
  std::uint64_t hash = 0;
  bool first = true;
  const auto add = [&](std::uint32_t unit) {
    hash = first ? unit : hash * 38 + (hash >> 24) + unit;
    first = false;
  };
  for (std::size_t i = 0; i < name.size();) {
    const auto b = static_cast<unsigned char>(name[i]);
    if (b < 0x80) {
      add(b);
      ++i;
      continue;
    }
    std::uint32_t code = 0;
    i += decode(name, i, code);
    if (code >= 0x10000) {
      code -= 0x10000;
      add(0xD800 + (code >> 10));
      add(0xDC00 + (code & 0x3FF));
    } else {
      add(code);
    }
  }
  return hash;
}

}  // namespace detail

namespace {

std::optional<AttributeExcess> findExcess(std::string_view text, bool names, Units units) {
  const bool documentType = hasDocumentType(text);
  std::optional<AttributeExcess> namesExcess;
  // Beyond a bound in the document type the attribute walk looks no further than the names'
  // walk read, so that a long internal subset is not read to its end.
  std::string_view before = text;
  if (names || documentType) {
    NameWalk walk(text, units);
    namesExcess = walk.run(documentType);
    if (namesExcess && namesExcess->inDocumentType) before = text.substr(0, walk.reached() + 1);
  }
  // The first place beyond any bound, as a reading that stops there sees it.
  std::optional<AttributeExcess> attributes;
  if (mayExceed(text, documentType)) attributes = findAttributeBoundExcess(before);
  if (!namesExcess) return attributes;
  if (attributes && attributes->offset <= namesExcess->offset) return attributes;
  return namesExcess;
}

}  // namespace

std::optional<AttributeExcess> findAttributeExcess(std::string_view text, Units units) {
  return findExcess(text, true, units);
}

std::optional<AttributeExcess> findAttributeExcessInPart(std::string_view part) {
  return findExcess(part, false, Units::kUtf8);
}

void applyLimits(xercesc::SAX2XMLReader& reader, xercesc::SecurityManager& securityManager) {
  using xercesc::XMLUni;
  securityManager.setEntityExpansionLimit(kEntityExpansionLimit);
  reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
  reader.setProperty(XMLUni::fgXercesSecurityManager, &securityManager);
}

void applyPlainReading(xercesc::SAX2XMLReader& reader, xercesc::SecurityManager& securityManager) {
  using xercesc::XMLUni;
  reader.setFeature(XMLUni::fgSAX2CoreValidation, false);
  reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  reader.setFeature(XMLUni::fgXercesSchema, false);
  reader.setFeature(XMLUni::fgXercesLoadSchema, false);
  applyLimits(reader, securityManager);
}

void DepthGuard::refuse() const {
  XMLCh* message = xercesc::XMLString::transcode(depthMessage().c_str());
  const XMLCh empty[] = {0};
  const xercesc::SAXParseException exception(message,
                                             locator_ != nullptr ? locator_->getPublicId() : empty,
                                             locator_ != nullptr ? locator_->getSystemId() : empty,
                                             locator_ != nullptr ? locator_->getLineNumber() : 0,
                                             locator_ != nullptr ? locator_->getColumnNumber() : 0);
  xercesc::XMLString::release(&message);
  throw exception;
}

}  // namespace vopa::xmllimits
