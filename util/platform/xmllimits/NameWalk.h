#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/platform/XmlLimits.h"
#include "util/platform/xmllimits/AttributeNames.h"
#include "util/platform/xmllimits/Decoding.h"
#include "util/platform/xmllimits/DocumentType.h"
#include "util/platform/xmllimits/EntityGraph.h"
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
  NameWalk(std::string_view text, const Decoding& decoding);

  // The first place beyond a bound; `documentType` is the text's admitted document type, if
  // any, whose entities it takes over.
  std::optional<AttributeExcess> run(DocumentType* documentType);

  // The most attributes of one start tag the walk read.
  std::size_t mostAttributes() const { return mostAttributes_; }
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

  std::string_view text_;
  Decoding decoding_;
  std::uint64_t expansionCap_;
  std::uint64_t expanded_ = 0;
  ParserTables tables_;
  EntityGraph entities_;
  AttributeNames attributes_;
  DeclarationWalk walk_;
  std::size_t mostAttributes_ = 0;
  std::optional<AttributeExcess> excess_;
};

}  // namespace vopa::xmllimits
