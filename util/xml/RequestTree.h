#pragma once

#include <cstdint>
#include <memory>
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
  std::size_t pathIndex = 0;  // the place of `steps` in RequestTree::paths
  std::string path;
  std::shared_ptr<const std::string> name;  // `path`, shared by the records of every hit
  std::uint64_t maxHits = 0;
  std::vector<RequestNode> children;
  XmlResultRecord* current = nullptr;  // into the parent's record; null when none is open
  RequestNode* parent = nullptr;       // null for the root
};

// How each request path of a tree relates to the place a parse is at (an XPathMatch), by its
// index in RequestTree::paths.
class PathMatch {
 public:
  virtual int match(std::size_t pathIndex) const = 0;

 protected:
  ~PathMatch() = default;
};

// The request tree of one parse with the results it collects. Holds links into itself, so it
// is neither copied nor moved.
class RequestTree final {
 public:
  // Throws the conversion error of toInt for a bad position in a path.
  explicit RequestTree(const XmlQuery& query);
  RequestTree(const RequestTree&) = delete;
  RequestTree& operator=(const RequestTree&) = delete;

  // The steps of every request below the root, in depth-first order.
  const std::vector<XPathSteps>& paths() const { return paths_; }
  // Records a hit for every request that `match` answers a full match for; true when any did.
  bool recordHits(const PathMatch& match, std::string_view value, std::string_view outer,
                  const NamespaceMap& namespaces);
  // Every request is limited and each holds as many hits as it asked for.
  bool isSatisfied() const;
  // Every request is limited, so that a parse may end before the end of its text.
  bool isLimited() const { return allLimited_; }
  // The results per child request of the root; empty when nothing ever hit.
  std::vector<XmlResultRecord> takeRecords();

 private:
  bool recordHits(RequestNode& node, const PathMatch& match, std::string_view value,
                  std::string_view outer, const NamespaceMap& namespaces);
  void attachRecord(RequestNode& node);

  RequestNode root_;
  std::vector<XPathSteps> paths_;
  XmlResultRecord document_;
  bool allLimited_ = true;
};

}  // namespace vopa::util::xml
