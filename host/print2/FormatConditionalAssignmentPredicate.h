#pragma once

#include <map>
#include <string>

#include "host/print2/BaseObject.h"
#include "host/print2/FormatState.h"
#include "host/print2/Print2Api.h"

namespace vopa::print2::formatting::finder {

// A condition the template names on a conditional part: the engine creates it by class name,
// may hand it the parameters the template gives, and asks evaluate whether the part applies.
class VOPA_PRINT2_API FormatConditionalAssignmentPredicate : public BaseObject {
 public:
  using Parameters = std::map<std::string, std::string>;

  FormatConditionalAssignmentPredicate();
  ~FormatConditionalAssignmentPredicate() override;

  // Whether the conditional part applies in the current print state. May throw PrintException.
  virtual bool evaluate(FormatState& state) = 0;
  // The parameter of that name: true and value set, or false and value untouched.
  virtual bool getParameter(const std::string& name, std::string& value) const;
  // Replaces all parameters.
  virtual void setParameters(const Parameters& parameters);

 private:
  Parameters parameters_;
};

}  // namespace vopa::print2::formatting::finder
