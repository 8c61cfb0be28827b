#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "util/platform/XmlLimits.h"
#include "util/platform/xmllimits/AttributeNames.h"
#include "util/platform/xmllimits/Decoding.h"
#include "util/platform/xmllimits/DocumentType.h"
#include "util/platform/xmllimits/EntityGraph.h"
#include "util/platform/xmllimits/Markup.h"
#include "util/platform/xmllimits/ParserTables.h"
#include "util/platform/xmllimits/TagCache.h"

namespace vopa::xmllimits {

// The walk over a text for the bounds of names and of what entities expand to: every name a
// start tag, a namespace declaration or a document type brings counts in the parser's tables at
// the moment it comes, the attribute names of a start tag as the parser compares them, and each
// entity reference with all it expands to, and the namespace walk at every start tag. A tag with
// more attributes than the bound is refused at the one beyond, before the rest of it enters any
// table.
class NameWalk {
 public:
  // The text of the walk, counting the bytes its searches pass, so that a test can tell a search
  // that reads on past its stretch.
  class SearchedText {
   public:
    explicit SearchedText(std::string_view text) : text_(text) {}
    operator std::string_view() const { return text_; }  // NOLINT: a view of the same text
    std::size_t size() const { return text_.size(); }
    char operator[](std::size_t at) const { return text_[at]; }
    std::string_view substr(std::size_t at, std::size_t count) const {
      return text_.substr(at, count);
    }
    // The first `c` from `from` on and before `to`; npos where there is none.
    std::size_t find(char c, std::size_t from, std::size_t to = npos) const {
      const std::size_t end = std::min(to, text_.size());
      if (from >= end) return npos;
      const void* const found = std::memchr(text_.data() + from, c, end - from);
      const std::size_t at =
          found == nullptr
              ? npos
              : static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
      passed_ += (at == npos ? end : at + 1) - from;
      return at;
    }
    std::uint64_t passed() const { return passed_; }

   private:
    std::string_view text_;
    mutable std::uint64_t passed_ = 0;
  };

  // `tables`: those of the parser that reads the text after others, which the walk's names go
  // to; the walk's own, of a parser that reads the text alone, where null.
  NameWalk(std::string_view text, const Decoding& decoding, ParserTables* tables = nullptr);

  // The first place beyond a bound; `documentType` is the text's admitted document type, if
  // any, whose entities it takes over.
  std::optional<AttributeExcess> run(DocumentType* documentType);

  // The most attribute names of one start tag the walk held.
  std::size_t mostAttributes() const { return attributes_.most(); }
  // The bytes the searches for entity references passed.
  std::uint64_t bytesSearched() const { return text_.passed(); }
  NameTablesAtEnd tablesAtEnd() const { return tables_.atEnd(); }

 private:
  std::optional<AttributeExcess> fail(std::size_t at, std::string message);
  std::optional<AttributeExcess> failNames(std::size_t at) { return fail(at, tables_.refusal()); }

  bool addElementName(std::size_t open);
  bool addAllNames(std::string_view text);
  bool takeOver(DocumentType& documentType);
  bool referencesWithin(std::size_t from, std::size_t to);
  std::size_t readTag(std::size_t open, bool references, TagCache::Walk& walk);
  bool addNamespace(std::string_view value);

  SearchedText text_;
  Decoding decoding_;
  std::uint64_t expansionCap_;
  std::uint64_t expanded_ = 0;
  std::optional<ParserTables> ownTables_;
  ParserTables& tables_;
  EntityGraph entities_;
  AttributeNames attributes_;
  DeclarationWalk walk_;
  std::optional<AttributeExcess> excess_;
};

}  // namespace vopa::xmllimits
