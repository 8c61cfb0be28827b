#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "generated/common/PresenceRules.h"

namespace vopa::generated {

// A run of references as a rule's description names them.
struct RefSource {
  const PresenceRule::Ref* begin;
  std::size_t size;
};

// One list per source, each reference built in the order given on the description's first run
// (a reference that cannot be built throws then, and on every later run), kept for the library's
// life and shared by every thread. A description is told by its rule path and its names, layers
// and filters, so a helper that gives one rule path other names gets lists of its own.
const std::vector<RefList>& listsOf(const char* rulePath, std::span<const RefSource> sources);

}  // namespace vopa::generated
