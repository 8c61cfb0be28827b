#pragma once

#include <cstdint>

#include "host/print2/DataField.h"
#include "host/print2/FormatContext.h"
#include "host/print2/FormatState.h"
#include "host/print2/FormatTemplateInstanceAbstract.h"
#include "host/print2/Print2Api.h"
#include "host/print2/XMLConfigComponent.h"

namespace vopa::print2 {

// An attendant the template names: the engine calls it while it walks the data fields of a
// block, so that it can publish print variables. Every event does nothing by default.
//
// Order of the calls within one block: initialize once after the configuration is set;
// contextCreated for each context opened; beginBlock; beginVordruck, beginUntersachbereich and
// beginMzi as the layout reaches them; fillFieldContext per field, in the block's context.
class VOPA_PRINT2_API IteratorAttendant : public XMLConfigComponent {
 public:
  IteratorAttendant();
  ~IteratorAttendant() override;

  // The template's configuration parameters are set; read them now.
  virtual void initialize();
  // A block of fields begins.
  virtual void beginBlock(FormatState& state);
  // Fill the print variables of field; context is the context the field is filled in (may be
  // null). field is shared for the call.
  virtual void fillFieldContext(FormatState& state, FormatContext* context, DataFieldPtr field);
  // A form begins: instance is the form template instance, number the form number.
  virtual void beginVordruck(FormatState& state, FormatTemplateInstanceAbstract& instance,
                             std::int32_t number);
  // An Untersachbereich begins; instance is the enclosing form instance (may be null).
  virtual void beginUntersachbereich(FormatState& state, FormatTemplateInstanceAbstract* instance,
                                     std::int32_t number);
  // A multi-line section begins; instance is the enclosing form instance (may be null).
  virtual void beginMzi(FormatState& state, FormatTemplateInstanceAbstract* instance,
                        std::int32_t number);
  // A format context was opened; context is shared for the call (keep a copy to hold it).
  virtual void contextCreated(FormatContextPtr context);
};

}  // namespace vopa::print2
