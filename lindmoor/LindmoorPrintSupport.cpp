/*
 * Connects the services with the print engine by passing their calls to PrintUtils and by building
 * the objects a print run needs. A factory is created empty and filled by registerPrintClasses
 * before it is handed out, so a caller can pass it straight to createPdfs. The chosen
 * PrintClassSet decides which condition class stands behind one of the registered names. No data
 * is kept between calls, which is why one shared instance is enough.
 */
#include "lindmoor/LindmoorPrintSupport.h"

#include "comp/vopaixu2/print/BasicIteratorAttendant.h"
#include "comp/vopaixu2/print/BlockVariableAttendant.h"
#include "comp/vopaixu2/print/PrintClassRegistration.h"
#include "comp/vopaixu2/print/PrintConditions.h"
#include "comp/vopaixu2/print/PrintDaten.h"
#include "comp/vopaixu2/print/PrintUtils.h"
#include "comp/vopaixu2/print/PropertyPublisherAttendant.h"
#include "lindmoor/LindmoorVorbereitung.h"

namespace vopa::lindmoor {

namespace iface = plugin2::iface;

void registerPrintClasses(print2::ObjectFactory& factory, ixu2::PrintClassSet set) {
  using ixu2::registerPrintClass;
  registerPrintClass<LindmoorVorbereitung>(factory, "LindmoorVorbereitung");
  registerPrintClass<print2::BasicIteratorAttendant>(factory, "BasicIteratorAttendant");
  registerPrintClass<print2::PropertyPublisherAttendant>(factory, "PropertyPublisherAttendant");
  // Both branches register the same name, so a template that names this condition finds a class in
  // either set and needs no variant of its own. A new PrintClassSet value would take the else
  // branch and get the constant condition.
  if (set == ixu2::PrintClassSet::kPrint) {
    registerPrintClass<print2::Bedingung_nichtFuerFABestimmt>(factory,
                                                              "Bedingung_nichtFuerFABestimmt");
  } else {
    registerPrintClass<print2::Bedingung_istFalse>(factory, "Bedingung_nichtFuerFABestimmt");
  }
  registerPrintClass<print2::Bedingung_istVorschau>(factory, "Bedingung_istVorschau");
  registerPrintClass<print2::BlockVariableAttendant>(factory, "BlockVariableAttendant");
}

bool LindmoorPrintSupport::getPageDescription(iface::IHostContext* context,
                                              const unsigned char* templateData,
                                              std::uint32_t compressedSize,
                                              std::uint32_t inflatedSize,
                                              std::string& description) const {
  return ixu2::PrintUtils::getPageDescription(context, templateData, compressedSize, inflatedSize,
                                              description);
}

std::shared_ptr<print2::ObjectFactory> LindmoorPrintSupport::createObjectFactory(
    ixu2::PrintClassSet set) const {
  // Each call builds a new factory, so the bindings of a print set and a transform set never meet
  // in one object.
  auto factory = std::make_shared<print2::ObjectFactory>();
  registerPrintClasses(*factory, set);
  return factory;
}

iface::ResultCode LindmoorPrintSupport::createPdfs(
    iface::IHostContext* context, iface::ITransfer& transfer, iface::IPrinter& printer,
    print2::ObjectFactory& factory, iface::IPrintParameters* printValue,
    const ixu2::PropertyList& properties, const std::string& pageDescription,
    kalvorrules_54_0::IXRValidator& validator, bool firstBlockOnly, bool abschluss) const {
  // The last two arguments are both bool, so the compiler would not notice if they were swapped.
  return ixu2::PrintUtils::createPdfs(context, transfer, printer, factory, printValue, properties,
                                      pageDescription, validator, firstBlockOnly, abschluss);
}

std::unique_ptr<iface::IPrintDaten> LindmoorPrintSupport::createPrintDaten(
    ixu2::IXUDaten& block, std::size_t index, std::size_t count,
    kalvorrules_54_0::IXRValidator& validator, iface::IRequestFlags& request,
    const std::string& pdfName, iface::IPrintParameters* printValue) const {
  // The view takes 32-bit numbers, so index and count must stay within 2147483647 for the casts to
  // keep their value. Validator and request are handed on as addresses of the caller's objects.
  return std::make_unique<ixu2::PrintDaten>(block, static_cast<std::int32_t>(index),
                                            static_cast<std::int32_t>(count), &validator, &request,
                                            pdfName, printValue);
}

const LindmoorPrintSupport& LindmoorPrintSupport::instance() {
  // Built on the first call; the language guarantees a single initialisation even when several
  // threads arrive together. Callers get a reference and must not delete it.
  static const LindmoorPrintSupport support;
  return support;
}

}  // namespace vopa::lindmoor
