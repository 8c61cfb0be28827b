#include "util/platform/xmllimits/NameWalk.h"

#include "util/platform/xmllimits/Markup.h"
#include "util/platform/xmllimits/TagCache.h"

namespace vopa::xmllimits {

NameWalk::NameWalk(std::string_view text, const Decoding& decoding, ParserTables* tables)
    : text_(text),
      decoding_(decoding),
      expansionCap_(static_cast<std::uint64_t>(kMaxExpansionFactor) * text.size() +
                    static_cast<std::uint64_t>(kExpansionAllowance)),
      ownTables_(tables == nullptr
                     ? std::optional<ParserTables>(std::in_place, decoding, text.size())
                     : std::nullopt),
      tables_(tables == nullptr ? *ownTables_ : *tables),
      entities_(expansionCap_ + 1, 8 * static_cast<std::uint64_t>(text.size()) + 4096),
      attributes_(decoding, tables_.duplicateCheckPlaces()) {}

std::optional<AttributeExcess> NameWalk::run(DocumentType* documentType) {
  TagCache cache;
  const std::string_view text = text_;
  const char* const data = text.data();
  const std::size_t n = text.size();
  std::size_t pos = 0;
  std::size_t equals = text.find('=');
  bool references = false;
  while (pos < n) {
    const std::size_t open =
        references ? findOpen(text, pos) : passKnownTags(text, pos, cache, walk_);
    if (references && !referencesWithin(pos, std::min(open, n))) return excess_;
    if (open == npos || open + 1 >= n) break;
    if (walk_.stretch() > DeclarationWalk::kAllowance) return fail(open, walksMessage());
    const char next = data[open + 1];
    if (next == '/') {
      walk_.end();
      pos = open + 2;
      continue;
    }
    if (next == '?' || next == '!') {
      if (documentType != nullptr && open == documentType->open) {
        if (!takeOver(*documentType)) {
          excess_->inDocumentType = true;
          return excess_;
        }
        references = !entities_.empty();
        pos = documentType->end;
        documentType = nullptr;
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
        if (!walk_.start(open, 1, 0, data[open + length] == '/')) {
          return fail(open, walksMessage());
        }
        if (cache.find(data + open + 1, length) == nullptr) {
          if (!addElementName(open)) return failNames(open);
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
    if (const TagCache::Walk* known =
            cached ? cache.find(data + open + 1, close - open - 1) : nullptr) {
      if (!walk_.start(open, known->resolved, known->declarations, data[close - 1] == '/')) {
        return fail(open, walksMessage());
      }
      pos = close + 1;
      continue;
    }
    if (equals < open) equals = text.find('=', open);
    TagCache::Walk tagWalk;
    std::size_t end = close;
    if (equals < close) {
      end = readTag(open, references, tagWalk);
      if (excess_) return excess_;
      if (end == npos) break;
    } else if (!addElementName(open)) {
      return failNames(open);
    }
    if (!walk_.start(open, tagWalk.resolved, tagWalk.declarations, data[end - 1] == '/')) {
      return fail(open, walksMessage());
    }
    if (cached) cache.put(data + open + 1, end - open - 1, tagWalk);
    pos = end + 1;
  }
  return std::nullopt;
}

std::optional<AttributeExcess> NameWalk::fail(std::size_t at, std::string message) {
  excess_ = excessAt(text_, at, std::move(message), decoding_);
  return excess_;
}

// An element's name, which the parser's element tables key whole; its prefix it only looks up
// among those declared.
bool NameWalk::addElementName(std::size_t open) {
  const std::size_t end = nameEnd(text_, open + 1, decoding_);
  return tables_.addTagName(text_.substr(open + 1, end - open - 1));
}

// Every name in a text the parser may read as markup: each run of name characters.
bool NameWalk::addAllNames(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (!isNameByte(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && isNameByte(text[end])) ++end;
    if (!tables_.add(text.substr(i, end - i))) return false;
    i = end;
  }
  return true;
}

// The names of the document type in the tables, its entities in the graph; false at the first
// name beyond a bound, refused at the declaration's "<".
bool NameWalk::takeOver(DocumentType& documentType) {
  const std::size_t at = documentType.open;
  if (!documentType.root.empty() && !tables_.add(documentType.root)) {
    failNames(at);
    return false;
  }
  for (DocumentType::Entity& entity : documentType.entities) {
    // The names are views into the text the graph keeps.
    if (!tables_.add(entity.name) ||
        !addAllNames(entities_.declare(entity.name, std::move(entity.text)))) {
      failNames(at);
      return false;
    }
  }
  if (documentType.beyondDeclarations) {
    fail(at, declarationsMessage());
    return false;
  }
  return true;
}

// Counts what the references from `from` to `to` expand to; false beyond the bound.
bool NameWalk::referencesWithin(std::size_t from, std::size_t to) {
  // Within the stretch only: a search on to the next "&" of the text would read the rest of it
  // again at every stretch.
  for (std::size_t at = text_.find('&', from, to); at != npos; at = text_.find('&', at + 1, to)) {
    const std::size_t end = nameEnd(text_, at + 1, decoding_);
    if (end >= text_.size() || text_[end] != ';' || end == at + 1) continue;
    expanded_ = entities_.sum(expanded_, entities_.expansionOf(text_.substr(at + 1, end - at - 1)));
    if (expanded_ > expansionCap_) {
      fail(at, expansionMessage());
      return false;
    }
  }
  return true;
}

// The start tag at `open` with attributes: its names, the prefixes and namespaces it declares,
// and the references in its values. Answers its ">", npos where it has none or it is beyond a
// bound.
std::size_t NameWalk::readTag(std::size_t open, bool references, TagCache::Walk& walk) {
  const std::string_view text = text_;
  if (!addElementName(open)) {
    failNames(open);
    return npos;
  }
  std::size_t last = nameEnd(text, open + 1, decoding_);  // past the last value or name
  attributes_.clear();
  for (std::size_t pos = last; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '>') {
      const auto bound = static_cast<std::uint64_t>(kMaxComparisonsPerCharacter) * (pos - open + 1);
      if (attributes_.within(bound)) return pos;
      fail(open, attributeNamesMessage());
      return npos;
    }
    if (c == '<') return npos;
    if (c != '=') continue;
    // The one beyond the bound: the rest of the tag the parser never reads.
    if (attributes_.size() >= static_cast<std::size_t>(kMaxAttributes)) {
      fail(open, attributesMessage());
      return npos;
    }
    // The name before the "=": back over white space to its run.
    std::size_t end = pos;
    while (end > last && isSpace(text[end - 1])) --end;
    std::size_t begin = end;
    while (begin > last && !isSpace(text[begin - 1])) --begin;
    const std::string_view name = text.substr(begin, end - begin);
    attributes_.add(name);
    if (name == "xmlns" || name.starts_with("xmlns:")) {
      ++walk.declarations;
    } else if (name.find(':') != npos) {
      ++walk.resolved;
    }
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
      if ((colon != npos || name == "xmlns") && !tables_.add(prefix, ParserTables::kPrefix)) {
        failNames(open);
        return npos;
      }
      if (!addNamespace(value)) {
        failNames(open);
        return npos;
      }
    }
    pos = close;
    last = close + 1;
  }
  return npos;
}

// A namespace as the parser keeps it: the value with its line ends and white space made spaces
// and its character and predefined references replaced. One whose text entities bring, or whose
// line ends depend on the version, cannot be told: of those a text may hold as many as names of
// one hash value.
bool NameWalk::addNamespace(std::string_view value) {
  bool plain = value.find_first_of("&\t\r\n") == npos;
  for (std::size_t i = 0; plain && i < value.size(); ++i) {
    plain = static_cast<unsigned char>(value[i]) < 0x80 || decoding_.lineEndAt(value, i) == 0;
  }
  if (plain) return tables_.add(value, ParserTables::kNamespace);
  std::string normal;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
    if (c == '\t' || c == '\r' || c == '\n') {
      normal += ' ';
    } else if (static_cast<unsigned char>(c) >= 0x80 && decoding_.lineEndAt(value, i) > 0) {
      return tables_.addUntold();
    } else if (c == '&') {
      const std::size_t end = value.find(';', i);
      if (end == npos) return true;  // not well-formed
      const std::string_view reference = value.substr(i + 1, end - i - 1);
      if (reference.starts_with('#')) {
        normal += withReferencesReplaced(value.substr(i, end - i + 1));
      } else if (isPredefinedEntity(reference)) {
        normal += reference == "lt"     ? '<'
                  : reference == "gt"   ? '>'
                  : reference == "amp"  ? '&'
                  : reference == "apos" ? '\''
                                        : '"';
      } else {
        return tables_.addUntold();
      }
      i = end;
    } else {
      normal += c;
    }
  }
  return tables_.add(tables_.keep(std::move(normal)), ParserTables::kNamespace);
}

}  // namespace vopa::xmllimits
