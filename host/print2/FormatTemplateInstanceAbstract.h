#pragma once

#include <boost/intrusive_ptr.hpp>
#include <string>

#include "host/print2/BaseObject.h"
#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// A form template (Vordruck) of the page description, as the engine read it.
class VOPA_PRINT2_API FormatTemplate : public BaseObject {
 public:
  explicit FormatTemplate(std::string name);
  ~FormatTemplate() override;

  // The template's name as the page description gives it.
  const std::string& getName() const { return name_; }

 private:
  std::string name_;
};

// One use of a form template while the engine lays out a block; handed to
// IteratorAttendant::beginVordruck. The engine supplies the concrete class.
class VOPA_PRINT2_API FormatTemplateInstanceAbstract : public BaseObject {
 public:
  FormatTemplateInstanceAbstract();
  ~FormatTemplateInstanceAbstract() override;

  // The form template this is an instance of; owned by the engine, valid during the call.
  virtual const FormatTemplate& getTemplate() const = 0;
};

}  // namespace vopa::print2
