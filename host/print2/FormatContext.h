#pragma once

#include <boost/intrusive_ptr.hpp>
#include <cstdint>
#include <string>

#include "host/print2/BaseObject.h"
#include "host/print2/FormatStateVariables.h"
#include "host/print2/Print2Api.h"

namespace vopa::print2 {

class FormatContext;
using FormatContextPtr = boost::intrusive_ptr<FormatContext>;

// One element of the template while the engine lays it out (the page, a form, a block), with
// its local variables. Contexts nest: a context's variables see those of the enclosing one.
// The engine fills the fields of a block in the block's context; it makes no context per field.
class VOPA_PRINT2_API FormatContext final : public BaseObject {
 public:
  // A context with a fresh local store (scope 2) numbered id; enclosing may be null.
  FormatContext(std::uint32_t id, FormatContextPtr enclosing);
  ~FormatContext() override;

  std::uint32_t getId() const { return variables_->getContextId(); }
  // The enclosing context; null for the outermost.
  const FormatContextPtr& getEnclosing() const { return enclosing_; }
  // The context's local store.
  const FormatStateVariablesPtr& getVariables() const { return variables_; }

  // A text variable of this context or an enclosing one; false and value untouched when none.
  bool getStringVariable(const std::string& name, std::string& value) const;
  // Sets a text variable of this context.
  void setStringVariable(const std::string& name, const std::string& value);

  void dump(std::ostream& out) const override;

 private:
  FormatContextPtr enclosing_;
  FormatStateVariablesPtr variables_;
};

}  // namespace vopa::print2
