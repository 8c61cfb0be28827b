#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "comp/vopaixu2/frame/PropertyList.h"
#include "host/iface/IHostContext.h"
#include "host/iface/IPrintDaten.h"
#include "host/iface/IPrintParameters.h"
#include "host/iface/IPrinter.h"
#include "host/iface/IRequestFlags.h"
#include "host/iface/ITransfer.h"
#include "host/iface/ResultCode.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::ixu2 {

class IXUDaten;

// The classes a print template names, as the two print operations register them.
enum class PrintClassSet {
  kPrint,      // print: "Bedingung_nichtFuerFABestimmt" is the real condition
  kTransform,  // transformNutzdaten: "Bedingung_nichtFuerFABestimmt" is always false
};

// What the print operations of the data-processing service need of the print support: the page
// description, the print classes, the printable view of a block and the printing of all blocks.
class IPrintSupport {
 public:
  virtual ~IPrintSupport() = default;

  // Fills description from the external template the host settings name, else from the
  // embedded zlib stream; answers whether that succeeded.
  virtual bool getPageDescription(plugin2::iface::IHostContext* context,
                                  const unsigned char* templateData, std::uint32_t compressedSize,
                                  std::uint32_t inflatedSize, std::string& description) const = 0;
  // A new print-engine factory with the six print classes of the set registered by name.
  virtual std::shared_ptr<print2::ObjectFactory> createObjectFactory(PrintClassSet set) const = 0;
  // Prints every block of the transfer into its own PDF where the request directs; 0 or the
  // first failing code (kVopaGlobalUnknown for a foreign block list or a caught exception).
  virtual plugin2::iface::ResultCode createPdfs(
      plugin2::iface::IHostContext* context, plugin2::iface::ITransfer& transfer,
      plugin2::iface::IPrinter& printer, print2::ObjectFactory& factory,
      plugin2::iface::IPrintParameters* printValue, const PropertyList& properties,
      const std::string& pageDescription, kalvorrules_54_0::IXRValidator& validator,
      bool firstBlockOnly, bool abschluss) const = 0;
  // The printable view of block index (from 0) of count; the caller owns it.
  virtual std::unique_ptr<plugin2::iface::IPrintDaten> createPrintDaten(
      IXUDaten& block, std::size_t index, std::size_t count,
      kalvorrules_54_0::IXRValidator& validator, plugin2::iface::IRequestFlags& request,
      const std::string& pdfName, plugin2::iface::IPrintParameters* printValue) const = 0;
};

}  // namespace vopa::ixu2
