#include "util/platform/xmllimits/AttributeWalk.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "util/platform/xmllimits/Markup.h"

namespace vopa::xmllimits {
namespace {

// The general scanner's registry of undeclared attributes: its places at first, and the
// attributes of one tag that grow it (four per place), to eight times and one more.
constexpr std::size_t kRegistryPlaces = 7;
constexpr std::size_t registryGrowsAt(std::size_t places) { return 4 * places + 1; }

// Whether the text may go beyond an attribute bound or the bound of the parser's walks per tag,
// judged from its "=", which are few. Every attribute of a start tag has its "=" between the
// tag's "<" and the next "<"; the declarations in force are those of the open elements, at most
// kMaxDepth of them, as the parser refuses deeper ones; a tag that grows the registry makes
// every later tag with attributes sweep it.
bool mayExceed(std::string_view text) {
  std::int32_t sinceTag = 0;
  std::int32_t declarationsSinceTag = 0;
  std::int32_t mostOfOneTag = 0;
  std::int32_t declarations = 0;
  std::size_t from = 0;
  for (std::size_t eq = text.find('='); eq != npos; eq = text.find('=', from)) {
    if (text.substr(from, eq - from).find('<') != npos) sinceTag = declarationsSinceTag = 0;
    if (++sinceTag > kMaxAttributes ||
        sinceTag >= static_cast<std::int32_t>(registryGrowsAt(kRegistryPlaces))) {
      return true;
    }
    if (declaresBefore(text, eq)) {
      ++declarations;
      mostOfOneTag = std::max(mostOfOneTag, ++declarationsSinceTag);
    }
    from = eq + 1;
  }
  return declarations > kMaxNamespaceDeclarations &&
         kMaxDepth * mostOfOneTag > kMaxNamespaceDeclarations;
}

// The attributes of the start tag at `at`: each "=" outside its values is one.
struct StartTag {
  std::size_t end = npos;  // its ">", npos where it is not well-formed
  std::size_t attributes = 0;
  std::size_t declarations = 0;
  std::string (*excess)() = nullptr;  // the message of a bound it goes beyond, if any
};

// Stops at the first attribute beyond a bound.
StartTag readStartTag(std::string_view text, std::size_t at, std::size_t inForce) {
  StartTag tag;
  const auto beyond = [&] {
    if (inForce + tag.declarations > static_cast<std::size_t>(kMaxNamespaceDeclarations)) {
      tag.excess = namespaceDeclarationsMessage;
    } else if (tag.attributes > static_cast<std::size_t>(kMaxAttributes)) {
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
      ++tag.attributes;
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

}  // namespace

std::optional<AttributeExcess> findAttributeBoundExcess(std::string_view text,
                                                        const DocumentType* documentType,
                                                        const Decoding& decoding,
                                                        std::size_t& mostAttributes) {
  if (documentType == nullptr && !mayExceed(text)) return std::nullopt;
  // Elements in entities may bring as many attributes as the most of one literal, and the
  // declarations of all of them below every element of the text.
  std::size_t entityDeclarations = 0;
  if (documentType != nullptr) {
    entityDeclarations = documentType->entityDeclarations();
    std::optional<AttributeExcess> excess;
    if (documentType->literalElements > 0 &&
        documentType->literalAttributes > static_cast<std::size_t>(kMaxAttributes)) {
      excess = excessAt(text, documentType->literalAttributesAt, attributesMessage(), decoding);
    } else if (entityDeclarations > static_cast<std::size_t>(kMaxNamespaceDeclarations)) {
      excess = excessAt(text, documentType->open, namespaceDeclarationsMessage(), decoding);
    }
    if (excess) {
      excess->inDocumentType = true;
      return excess;
    }
  }
  // The open elements with declarations, by their depth, and how many each declares.
  std::vector<std::pair<std::size_t, std::size_t>> declaring;
  std::size_t inForce = 0;
  std::size_t depth = 0;
  const std::size_t n = text.size();
  // What the parser's walks per tag cost, against their bound: each name whose namespace it
  // resolves (the element's, and each attribute's but the declarations) walks the open levels and
  // compares the declarations in force; each tag with attributes sweeps the registry once a tag
  // of this text grew it.
  // Besides, twice what the deepest nest of declarations costs alone, however short its text.
  const std::uint64_t walkBound =
      static_cast<std::uint64_t>(kMaxComparisonsPerCharacter) * n +
      2 * static_cast<std::uint64_t>(kMaxDepth) * (kMaxDepth + kMaxNamespaceDeclarations);
  std::uint64_t walked = 0;
  std::size_t registryPlaces = kRegistryPlaces;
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
    if (documentType != nullptr && pos == documentType->open) {
      pos = documentType->end;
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
    std::size_t declarations = 0;
    std::size_t resolved = 1;
    if (equals < end || entityDeclarations > 0) {
      const StartTag tag = readStartTag(text, pos, inForce + entityDeclarations);
      mostAttributes = std::max(mostAttributes, tag.attributes);
      if (tag.excess != nullptr) return excessAt(text, pos, tag.excess(), decoding);
      if (tag.end == npos) break;
      end = tag.end;
      declarations = tag.declarations;
      resolved += tag.attributes - tag.declarations;
      if (tag.attributes > 0 && registryPlaces > kRegistryPlaces) walked += registryPlaces;
      while (tag.attributes >= registryGrowsAt(registryPlaces)) {
        registryPlaces = 8 * registryPlaces + 1;
      }
    }
    walked += resolved * (depth + 1 + inForce + declarations + entityDeclarations);
    if (walked > walkBound) return excessAt(text, pos, walksMessage(), decoding);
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

}  // namespace vopa::xmllimits
