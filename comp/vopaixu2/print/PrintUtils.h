#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comp/vopaixu2/frame/PropertyList.h"
#include "host/iface/IHostContext.h"
#include "host/iface/IPrintDaten.h"
#include "host/iface/IPrintParameters.h"
#include "host/iface/IPrinter.h"
#include "host/iface/ITransfer.h"
#include "host/iface/ResultCode.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::print2 {
class ObjectFactory;
}  // namespace vopa::print2

namespace vopa::ixu2 {

// What a print logs before the text of an exception it caught.
inline constexpr std::string_view kPrintExceptionPrefix =
    "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ";

// The print entry of the data-processing service: the page description the host's print
// engine renders and the loop that has the host print one PDF per block.
class PrintUtils final {
 public:
  // Fills description with the external template that the host setting "vopa.print.druckvorlage"
  // names (its XML text, or the text of the file it names), else with the embedded zlib stream
  // inflated. A setting that yields no template text is logged and the embedded template used.
  // True for an external template or an inflation to exactly inflatedSize bytes.
  static bool getPageDescription(plugin2::iface::IHostContext* context,
                                 const unsigned char* templateData, std::uint32_t compressedSize,
                                 std::uint32_t inflatedSize, std::string& description);

  // Prints every block of the transfer (only the first with firstBlockOnly) into the PDF file
  // that the request's naming gives it, in order, and stops at the first failure. 0, the
  // printer's code, or kVopaGlobalUnknown for a foreign block list, a ticket that cannot be
  // part of a file name, or a std::exception while the block's print view is built or printed.
  static plugin2::iface::ResultCode createPdfs(
      plugin2::iface::IHostContext* context, plugin2::iface::ITransfer& transfer,
      plugin2::iface::IPrinter& printer, print2::ObjectFactory& factory,
      plugin2::iface::IPrintParameters* printParameters, const PropertyList& properties,
      const std::string& pageDescription, kalvorrules_54_0::IXRValidator& validator,
      bool firstBlockOnly, bool abschluss);

  // Makes the print view of one block; may throw, may answer null.
  using PrintViewMaker = std::function<std::unique_ptr<plugin2::iface::IPrintDaten>()>;

  // One block's print, as both print loops run it: builds the block's view, has the printer
  // render it (into *pdf, or into the file the view names when pdf is null) and logs the start
  // and the outcome. The printer's code; kVopaGlobalUnknown (logged) when the view cannot be
  // made or a std::exception comes out of its making or of the printer.
  static plugin2::iface::ResultCode printBlock(
      std::size_t index, const PrintViewMaker& makeView, plugin2::iface::ITransfer& transfer,
      plugin2::iface::IPrinter& printer, print2::ObjectFactory& factory,
      const PropertyList& properties, const std::string& pageDescription, bool mehrereBloecke,
      std::vector<unsigned char>* pdf, bool abschluss);
};

}  // namespace vopa::ixu2
