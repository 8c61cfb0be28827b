#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/XPath.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultRecord.h"

namespace vopa::util::xml {

// One request of a parse, compiled: absolute steps, and the record that collects its hits now.
struct RequestNode {
  XPathSteps steps;
  std::string path;
  std::uint64_t maxHits = 0;
  std::vector<RequestNode> children;
  XmlResultRecord* current = nullptr;  // into the parent's record; null when none is open
  RequestNode* parent = nullptr;       // null for the root
};

// The request tree of one parse with the results it collects. Holds links into itself, so it
// is neither copied nor moved.
class RequestTree final {
 public:
  // Throws the conversion error of toInt for a bad position in a path.
  explicit RequestTree(const XmlQuery& query);
  RequestTree(const RequestTree&) = delete;
  RequestTree& operator=(const RequestTree&) = delete;

  // Records a hit for every request whose steps match `current` fully; true when any did.
  bool recordHits(const XPathSteps& current, std::string_view value, std::string_view outer,
                  const NamespaceMap& namespaces);
  // Every request is limited and each holds as many hits as it asked for.
  bool isSatisfied() const;
  // The results per child request of the root; empty when nothing ever hit.
  std::vector<XmlResultRecord> takeRecords();

 private:
  bool recordHits(RequestNode& node, const XPathSteps& current, std::string_view value,
                  std::string_view outer, const NamespaceMap& namespaces);
  void attachRecord(RequestNode& node);

  RequestNode root_;
  XmlResultRecord document_;
  bool allLimited_ = true;
};

}  // namespace vopa::util::xml
