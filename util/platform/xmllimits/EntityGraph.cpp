/*
 * Bounds how much text entity references bring, following the references between entities depth
 * first without building any expansion. Declaring stores a text and the references in it; counting
 * adds the text's own length to the counts of what it refers to and keeps the result per name.
 * Declare everything before the first count, since a kept count is not made again.
 */
#include "util/platform/xmllimits/EntityGraph.h"

#include <algorithm>

#include "util/platform/xmllimits/Markup.h"

namespace vopa::xmllimits {

bool isPredefinedEntity(std::string_view name) {
  return name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot";
}

std::string_view EntityGraph::declare(std::string_view name, std::string text) {
  auto found = entities_.find(name);
  if (found == entities_.end()) found = entities_.emplace(std::string(name), Entity()).first;
  // In place: the references are views into its text.
  Declaration& declaration = found->second.declarations.emplace_back();
  // A deque does not move its elements when it grows at the end, so views hold even into short
  // texts stored inside the string object itself.
  declaration.text = std::move(text);
  const std::string_view view = declaration.text;
  for (std::size_t at = view.find('&'); at != npos; at = view.find('&', at + 1)) {
    const std::size_t end = nameEnd(view, at + 1, Decoding::utf8());
    if (end == at + 1 || end >= view.size() || view[end] != ';') continue;
    const std::string_view reference = view.substr(at + 1, end - at - 1);
    if (!isPredefinedEntity(reference)) declaration.references.push_back(reference);
  }
  return view;
}

std::uint64_t EntityGraph::expansionOf(std::string_view name) {
  if (isPredefinedEntity(name)) return 1;
  const auto found = entities_.find(name);
  return found == entities_.end() ? 0 : count(found->second);
}

// Each declaration may be the one in force: the largest counts.
std::uint64_t EntityGraph::count(Entity& entity) {
  if (entity.state == Entity::kCounted) return entity.expansion;
  if (entity.state == Entity::kCounting) return cap_;
  entity.state = Entity::kCounting;
  std::uint64_t most = 0;
  for (const Declaration& declaration : entity.declarations) {
    // With a = "x&b;" and b = "yz", b counts 2 and a counts 4 + 2 = 6, the reference's own
    // characters included.
    std::uint64_t one = std::min<std::uint64_t>(cap_, declaration.text.size());
    for (const std::string_view reference : declaration.references) {
      // Past the edge cap no reference is followed, which bounds the work.
      one = ++edges_ > edgeCap_ ? cap_ : sum(one, expansionOf(reference));
    }
    most = std::max(most, one);
  }
  entity.expansion = most;
  entity.state = Entity::kCounted;
  return most;
}

}  // namespace vopa::xmllimits
