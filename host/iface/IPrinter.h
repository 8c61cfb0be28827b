#pragma once

#include <string>
#include <vector>

#include "host/iface/IPrintDaten.h"
#include "host/iface/ITransfer.h"
#include "host/iface/Properties.h"
#include "host/iface/ResultCode.h"
#include "host/iface/Visibility.h"

namespace vopa::print2 {
class ObjectFactory;  // the print engine's registry of print classes by name
}  // namespace vopa::print2

namespace vopa::plugin2::iface {

// The host's print interface, handed to the print operations of the data-processing service.
// Owned by the host.
class VOPA_PLUGIN2_IFACE_API IPrinter {
 public:
  virtual ~IPrinter() = default;

  // Renders one block from the page description. With pdf null the host writes the file that
  // daten names; otherwise the PDF bytes go into *pdf. 0 on success; may throw std::exception.
  virtual ResultCode print(ITransfer& transfer, IPrintDaten& daten,
                           vopa::print2::ObjectFactory& factory, const PropertyList& properties,
                           const std::string& pageDescription, bool mehrereBloecke,
                           std::vector<unsigned char>* pdf, bool abschluss) = 0;
};

}  // namespace vopa::plugin2::iface
