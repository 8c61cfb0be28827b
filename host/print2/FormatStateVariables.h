#pragma once

#include <boost/intrusive_ptr.hpp>
#include <cstdint>

#include "host/print2/Print2Api.h"
#include "host/print2/SimplyTypedMap.h"

namespace vopa::print2 {

class FormatStateVariables;
using FormatStateVariablesPtr = boost::intrusive_ptr<FormatStateVariables>;

// The variable store of one scope of the print state: scope 1 holds the global variables of
// the print run, scope 2 the local variables of one format context. A local store may have an
// enclosing store (that of the enclosing context): the getters and hasVariable fall back to it,
// so a variable the page or a form defines is seen in every context inside it; the setters
// always write this store.
class VOPA_PRINT2_API FormatStateVariables final : public SimplyTypedMap {
 public:
  // scope 1 or 2; contextId numbers the context the store belongs to (0 for the global store);
  // enclosing may be null.
  FormatStateVariables(std::int32_t scope, std::uint32_t contextId,
                       FormatStateVariablesPtr enclosing = nullptr);
  ~FormatStateVariables() override;

  std::int32_t getScope() const { return scope_; }
  // The id of the context the store belongs to, unique within one print state.
  std::uint32_t getContextId() const { return contextId_; }
  // The enclosing store; null when none.
  const FormatStateVariablesPtr& getEnclosing() const { return enclosing_; }
  // Whether this store itself, not an enclosing one, holds the variable.
  bool hasOwnVariable(const std::string& name) const { return contains(name); }

 protected:
  const Entry* lookup(const std::string& name) const override;

 private:
  std::int32_t scope_;
  std::uint32_t contextId_;
  FormatStateVariablesPtr enclosing_;
};

}  // namespace vopa::print2
