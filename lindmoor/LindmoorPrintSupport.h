#pragma once

#include <memory>

#include "comp/vopaixu2/services/IPrintSupport.h"
#include "host/print2/ObjectFactory.h"

namespace vopa::lindmoor {

// Registers the six print classes the templates name, in the order of their bindings; the
// transform set binds "Bedingung_nichtFuerFABestimmt" to the condition that is always false.
void registerPrintClasses(print2::ObjectFactory& factory, ixu2::PrintClassSet set);

// The print support of the plug-in: the print entry (PrintUtils), the print classes and the
// print view PrintDaten. Stateless.
class LindmoorPrintSupport final : public ixu2::IPrintSupport {
 public:
  bool getPageDescription(plugin2::iface::IHostContext* context, const unsigned char* templateData,
                          std::uint32_t compressedSize, std::uint32_t inflatedSize,
                          std::string& description) const override;
  std::shared_ptr<print2::ObjectFactory> createObjectFactory(
      ixu2::PrintClassSet set) const override;
  plugin2::iface::ResultCode createPdfs(
      plugin2::iface::IHostContext* context, plugin2::iface::ITransfer& transfer,
      plugin2::iface::IPrinter& printer, print2::ObjectFactory& factory,
      plugin2::iface::IPrintParameters* printValue, const ixu2::PropertyList& properties,
      const std::string& pageDescription, kalvorrules_54_0::IXRValidator& validator,
      bool firstBlockOnly, bool abschluss) const override;
  // Throws exception::VopaException when the block cannot be re-numbered for print.
  std::unique_ptr<plugin2::iface::IPrintDaten> createPrintDaten(
      ixu2::IXUDaten& block, std::size_t index, std::size_t count,
      kalvorrules_54_0::IXRValidator& validator, plugin2::iface::IRequestFlags& request,
      const std::string& pdfName, plugin2::iface::IPrintParameters* printValue) const override;

  // The one instance the services share.
  static const LindmoorPrintSupport& instance();
};

}  // namespace vopa::lindmoor
