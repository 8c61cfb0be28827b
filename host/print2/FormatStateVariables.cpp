/*
 * Resolves a print variable by walking from one scope's store outwards through the stores that
 * enclose it, each kept alive by its inner one.
 */
#include "host/print2/FormatStateVariables.h"

#include <utility>

namespace vopa::print2 {

FormatStateVariables::FormatStateVariables(std::int32_t scope, std::uint32_t contextId,
                                           FormatStateVariablesPtr enclosing)
    : scope_(scope), contextId_(contextId), enclosing_(std::move(enclosing)) {}

FormatStateVariables::~FormatStateVariables() = default;

const Entry* FormatStateVariables::lookup(const std::string& name) const {
  for (const FormatStateVariables* store = this; store != nullptr;
       store = store->enclosing_.get()) {
    // The innermost definition wins, so a local entry hides an enclosing one.
    if (const Entry* entry = store->get(name)) return entry;
  }
  return nullptr;
}

}  // namespace vopa::print2
