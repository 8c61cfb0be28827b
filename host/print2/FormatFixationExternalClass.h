#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/print2/BaseObject.h"
#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/FormatState.h"
#include "host/print2/FormatStateVariables.h"
#include "host/print2/Print2Api.h"
#include "host/print2/SimplyTypedMap.h"

namespace vopa::print2 {

// A fixation the template names: the engine runs its execute once per block before it lays
// the block out, then finish after the block.
class VOPA_PRINT2_API FormatFixationExternalClass : public BaseObject {
 public:
  // The parameters the template gives the fixation element, in template order.
  using TemplateParameters = std::vector<std::string>;

  FormatFixationExternalClass();
  ~FormatFixationExternalClass() override;

  // Fills print variables: global ones through state, export ones into exportVariables.
  // fixationVariables is the template's configuration of the fixation. May throw
  // PrintException.
  virtual void execute(FormatState& state, TemplateParameters parameters,
                       SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables) = 0;
  // The block that execute prepared has been laid out.
  virtual void finish() = 0;
  // Exports the value of the data field fieldId as variableName: prefix + value, or "" for an
  // empty value. An absent field sets "" when optional (true) and otherwise logs at level 4 and
  // sets nothing (false); without a data-set service nothing is set (false).
  virtual bool exportDataField(FormatState& state, const std::string& fieldId,
                               SimplyTypedMap& exportVariables, const std::string& variableName,
                               bool optional, const std::string& prefix);

 protected:
  // The store of scope (1 global, 2 local) into out; false and out untouched when none.
  bool getVariables(const FormatState& state, std::int32_t scope,
                    FormatStateVariablesPtr& out) const;
  // The data-set service of the state into out; false and out untouched when none.
  bool getDataSetService(const FormatState& state, DataSetServicePtr& out) const;
};

}  // namespace vopa::print2
