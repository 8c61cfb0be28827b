#include "util/xml/XmlQuery.h"

#include <utility>

namespace vopa::util::xml {

XmlQuery::XmlQuery() : path_("/"), maxHits_(kUnlimited) {}

XmlQuery::XmlQuery(std::string path, std::uint64_t maxHits)
    : path_(std::move(path)), maxHits_(maxHits) {}

XmlQuery::XmlQuery(std::string path) : XmlQuery() { add(XmlQuery(std::move(path), kUnlimited)); }

XmlQuery XmlQuery::rootOf(const XmlQuery& child) {
  XmlQuery root;
  root.add(child);
  return root;
}

int XmlQuery::add(const XmlQuery& child) {
  children_.push_back(child);
  return static_cast<int>(children_.size() - 1);
}

}  // namespace vopa::util::xml
