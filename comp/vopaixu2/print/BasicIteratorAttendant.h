#pragma once

#include <cstdint>
#include <string>

#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/FormatStateVariables.h"
#include "host/print2/IteratorAttendant.h"

namespace vopa::print2 {

// The attendant that publishes each field's local print variables: its formatted value,
// Kennzahl and Kennzahl value, Sachbereich, RABE marker and the spacing before the first field
// of a block or multi-line section; and the numbers of forms, Untersachbereiche and sections.
// Holds no state: the spacing flag lives in the local variables.
class BasicIteratorAttendant : public IteratorAttendant {
 public:
  BasicIteratorAttendant();
  ~BasicIteratorAttendant() override;

  void beginBlock(FormatState& state) override;
  void fillFieldContext(FormatState& state, FormatContext* context, DataFieldPtr field) override;
  void beginVordruck(FormatState& state, FormatTemplateInstanceAbstract& instance,
                     std::int32_t number) override;
  void beginUntersachbereich(FormatState& state, FormatTemplateInstanceAbstract* instance,
                             std::int32_t number) override;
  void beginMzi(FormatState& state, FormatTemplateInstanceAbstract* instance,
                std::int32_t number) override;

  // The field's printed text and Kennzahl value through the formatter of its Feldformat.
  // Exceptions of the formatter pass through.
  virtual void computeFieldValue(FormatState& state, DataFieldPtr field, std::string& value,
                                 std::string& kennzahlWert);
  // The legal form of the field's key; "Schlüssel unbekannt" for any other value. The second
  // argument is not read.
  virtual std::string getRechtsformText(DataFieldPtr field, std::int32_t unused);
  // The religion of the field's key in the assessment year; "" without data-set service.
  virtual std::string getReligionText(FormatState& state, DataFieldPtr field, std::int32_t year);

 protected:
  // The store of the scope; false with a level-4 line when the state has none.
  bool getVariables(FormatState& state, std::int32_t scope, FormatStateVariablesPtr& variables);
  // The print's data-set service; false with a level-4 line when there is none.
  bool getDataSetService(FormatState& state, DataSetServicePtr& service);
};

}  // namespace vopa::print2
