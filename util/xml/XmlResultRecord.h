#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vopa::util::xml {

// Prefix to namespace URI; the default namespace has the empty prefix.
using NamespaceMap = std::map<std::string, std::string>;

// The hits of one request under one hit of its parent request. Every range points into the
// caller's XML text, raw; values are decoded only when read through XmlResultSet.
struct XmlResultRecord {
  // The request's path; shared by the records of one request under one parent record. Null
  // until the record collects a hit or a child request's hit opens it.
  std::shared_ptr<const std::string> name;
  // Per hit: the element content between its tags, or the attribute value between its quotes.
  std::vector<std::string_view> values;
  // Per hit: the prefix mappings declared on the hit element.
  std::vector<NamespaceMap> namespaces;
  // Shared path texts of the child requests attached below, in order of first attachment.
  std::vector<std::shared_ptr<const std::string>> childNames;
  // Per hit: one record per child request, in child order. A slot is created with its full
  // size and never resized, so a record inside it keeps its address while the parse runs.
  std::vector<std::vector<XmlResultRecord>> hitSlots;
  // Per hit: the whole element from "<" to the end of its end tag; empty for an attribute.
  std::vector<std::string_view> outerRanges;
};

}  // namespace vopa::util::xml
