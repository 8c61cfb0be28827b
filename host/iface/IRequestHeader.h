#pragma once

#include <string>

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The header that the host sends the transfer with; the plug-in sets its receiver after the
// processing.
class VOPA_PLUGIN2_IFACE_API IRequestHeader {
 public:
  virtual ~IRequestHeader() = default;

  // The receiver ("HH", a tax-office number, ...).
  virtual const std::string& getEmpfaenger() const = 0;
  virtual void setEmpfaenger(const std::string& empfaenger) = 0;
  // The kind of the receiver ("L" for a Landeskuerzel, "F" for a tax office).
  virtual const std::string& getEmpfaengerId() const = 0;
  virtual void setEmpfaengerId(const std::string& id) = 0;
};

}  // namespace vopa::plugin2::iface
