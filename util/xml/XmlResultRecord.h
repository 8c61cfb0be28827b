#pragma once

#include <boost/container/small_vector.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vopa::util::xml {

// Prefix to namespace URI; the default namespace has the empty prefix.
using NamespaceMap = std::map<std::string, std::string>;

// Per hit of a record: most requests hit once under each hit of their parent, and the one hit
// needs no storage of its own.
template <typename T>
using PerHit = boost::container::small_vector<T, 1>;

// The hits of one request under one hit of its parent request. Every range points into the
// caller's XML text, raw; values are decoded only when read through XmlResultSet.
struct XmlResultRecord {
  // The request's path; shared by the records of one request under one parent record. Null
  // until the record collects a hit or a child request's hit opens it.
  std::shared_ptr<const std::string> name;
  // One hit: the element content between its tags, or the attribute value between its quotes,
  // and the whole element from "<" to the end of its end tag (empty for an attribute).
  struct Hit {
    std::string_view value;
    std::string_view outer;
  };
  // Together, so that a record kept for every block of a transfer holds one vector for both.
  PerHit<Hit> hits;
  // Per hit: the prefix mappings declared on the hit element, up to the last hit that declares
  // any; the hits after it declare none. Most elements declare none, and the record is kept for
  // every block of a transfer until the blocks are read.
  std::vector<NamespaceMap> namespaces;
  // Shared path texts of the child requests attached below, in order of first attachment.
  std::vector<std::shared_ptr<const std::string>> childNames;
  // Per hit: one record per child request, in child order. A slot is created with its full
  // size and never resized, so a record inside it keeps its address while the parse runs.
  std::vector<std::vector<XmlResultRecord>> hitSlots;
};

}  // namespace vopa::util::xml
