/*
 * Compiles a query into a tree of requests with absolute steps and files the hits of a parse into
 * nested result records. Each node's `current` points at the record open for it. A hit without one
 * has the missing records opened from the nearest ancestor that has one, and a full match closes
 * those below it, so that the next occurrence starts anew. Parents are linked once the tree is
 * complete, as the nodes must no longer move by then.
 */
#include "util/xml/RequestTree.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <memory>
#include <utility>

namespace vopa::util::xml {

namespace {

void compile(const XmlQuery& query, RequestNode& node, std::vector<XPathSteps>& paths,
             bool& allLimited) {
  node.children.reserve(query.getChildren().size());
  for (const XmlQuery& child : query.getChildren()) {
    RequestNode& compiled = node.children.emplace_back();
    compiled.steps = node.steps;
    const XPathSteps own = parseXPath(child.getPath());
    compiled.steps.insert(compiled.steps.end(), own.begin(), own.end());
    compiled.path = child.getPath();
    compiled.name = std::make_shared<const std::string>(compiled.path);
    compiled.maxHits = child.getMaxHits();
    compiled.pathIndex = paths.size();
    // Added before the recursion, so that pathIndex is right and a parent's path precedes those of
    // its children.
    paths.push_back(compiled.steps);
    // A request with no steps of its own only passes matching on to its children.
    if (!compiled.steps.empty() && compiled.maxHits == XmlQuery::kUnlimited) allLimited = false;
    compile(child, compiled, paths, allLimited);
  }
}

void linkParents(RequestNode& node) {
  for (RequestNode& child : node.children) {
    child.parent = &node;
    linkParents(child);
  }
}

void releaseSubtree(RequestNode& node) {
  for (RequestNode& child : node.children) {
    child.current = nullptr;
    releaseSubtree(child);
  }
}

std::vector<XmlResultRecord> openSlot(const RequestNode& node) {
  return std::vector<XmlResultRecord>(node.children.size());
}

bool holdsAllHits(const RequestNode& node) {
  for (const RequestNode& child : node.children) {
    if (!child.steps.empty() &&
        (child.current == nullptr || child.current->hits.size() < child.maxHits)) {
      return false;
    }
    if (!holdsAllHits(child)) return false;
  }
  return true;
}

}  // namespace

RequestTree::RequestTree(const XmlQuery& query) {
  root_.path = query.getPath();
  root_.maxHits = query.getMaxHits();
  // The root's steps stay empty: its path only names the document record, and the requests below
  // it start from the top of the document.
  compile(query, root_, paths_, allLimited_);
  document_.name = std::make_shared<const std::string>(root_.path);
  root_.current = &document_;
  linkParents(root_);
}

bool RequestTree::recordHits(const PathMatch& match, std::string_view value, std::string_view outer,
                             const NamespaceMap& namespaces) {
  return recordHits(root_, match, value, outer, namespaces);
}

bool RequestTree::recordHits(RequestNode& node, const PathMatch& match, std::string_view value,
                             std::string_view outer, const NamespaceMap& namespaces) {
  bool recorded = false;
  for (RequestNode& child : node.children) {
    const int state = match.match(child.pathIndex);
    if (state == XPATH_DESCEND) {
      // The call stands before `recorded`, as the other order would skip it once a sibling had
      // recorded a hit.
      recorded = recordHits(child, match, value, outer, namespaces) || recorded;
    } else if (state == XPATH_FULL_MATCH) {
      if (child.current == nullptr) attachRecord(child);
      XmlResultRecord& record = *child.current;
      if (record.hits.size() < child.maxHits) {
        if (!namespaces.empty()) {
          // Keeps namespaces[i] with hits[i]: if the third hit is the first to bring any, two
          // empty maps are filled in before it. This relies on the hit itself being added
          // afterwards.
          record.namespaces.resize(record.hits.size());
          record.namespaces.push_back(namespaces);
        }
        record.hits.push_back({value, outer});
      }
      // Slot i holds the children's hits for hit i. Where a child hit came first, attachRecord has
      // already opened the slot; otherwise an empty one keeps the two in step.
      if (!child.children.empty() && record.hitSlots.size() < record.hits.size()) {
        record.hitSlots.push_back(openSlot(child));
      }
      // The next occurrence of this request opens a fresh slot for its children's hits.
      if (!child.children.empty()) child.current = nullptr;
      releaseSubtree(child);
      recorded = true;
    }
  }
  return recorded;
}

void RequestTree::attachRecord(RequestNode& node) {
  boost::container::small_vector<RequestNode*, 8> chain;  // node, then ancestors without a record
  for (RequestNode* n = &node; n->current == nullptr; n = n->parent) chain.push_back(n);
  const RequestNode* top = chain.back()->parent;  // the root at the latest: it always has one
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    RequestNode& x = **it;
    RequestNode& p = *x.parent;
    XmlResultRecord& parentRecord = *p.current;
    auto name = std::find_if(parentRecord.childNames.begin(), parentRecord.childNames.end(),
                             [&](const auto& n) { return *n == x.path; });
    if (name == parentRecord.childNames.end()) {
      parentRecord.childNames.push_back(x.name);
      name = parentRecord.childNames.end() - 1;
    }
    // The top ancestor goes on with its last slot; one further down has only now got its record
    // back and needs a new slot. For a second "a" with a child request "b", "a" finds its old
    // record again and "b" goes into that record's second slot.
    if (&p != top || parentRecord.hitSlots.empty()) parentRecord.hitSlots.push_back(openSlot(p));
    // A slot has one record per child in the order of `children`, so the node's place there is its
    // place in the slot.
    const auto childIndex = static_cast<std::size_t>(&x - p.children.data());
    x.current = &parentRecord.hitSlots.back()[childIndex];
    x.current->name = *name;
  }
}

bool RequestTree::isSatisfied() const { return allLimited_ && holdsAllHits(root_); }

std::vector<XmlResultRecord> RequestTree::takeRecords() {
  // The root always has a record and so is the top of any chain that reaches it; document_ thus
  // gets one slot at most. Nodes may still point into the slot moved out, so no hits may be
  // recorded afterwards.
  if (document_.hitSlots.empty()) return {};
  return std::move(document_.hitSlots.front());
}

}  // namespace vopa::util::xml
