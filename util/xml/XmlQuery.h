#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vopa::util::xml {

// A request of the XML reader and the root of a request tree. Child paths are relative to the
// hits of their parent; the root stands for the document and is never matched itself.
class XmlQuery {
 public:
  static constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();

  // The root request: path "/", unlimited, no children.
  XmlQuery();
  // A request; pass kUnlimited (or -1) to take every hit.
  XmlQuery(std::string path, std::uint64_t maxHits);
  // A root request with one unlimited child of that path.
  explicit XmlQuery(std::string path);
  // A root request with a copy of `child` (and its subtree) as its only child.
  static XmlQuery rootOf(const XmlQuery& child);

  // Appends a copy of the child with its subtree; the returned index addresses its results.
  int add(const XmlQuery& child);

  const std::string& getPath() const { return path_; }
  std::uint64_t getMaxHits() const { return maxHits_; }
  const std::vector<XmlQuery>& getChildren() const { return children_; }

 private:
  std::vector<XmlQuery> children_;
  std::string path_;
  std::uint64_t maxHits_;
};

}  // namespace vopa::util::xml
