#pragma once

#include <cstdint>

#include "comp/vopaixu2/frame/PropertyList.h"
#include "comp/vopaixu2/services/IPrintSupport.h"
#include "comp/vopaixu2/services/KalvorDataProcessingService.h"
#include "host/iface/IHostContext.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::lindmoor {

// Byte limit of the compressed data part: 50 MiB less 8,000.
inline constexpr std::uint64_t kCompressedSizeLimit = 52428800 - 8000;

// The data-processing service of one dataset: reads a transfer into blocks, runs the pipeline
// over them, prints them, and writes them back as XML with their PDFs. It only sequences; the
// work is the reading, the pipeline, the block writer and the print support. No exception leaves
// an operation: what one does not expect is logged and answered with a code (answerServiceCall).
class LindmoorDataProcessingService final : public ixu2::KalvorDataProcessingService {
 public:
  // Borrows the validator and the static template; takes the context over. The print support
  // is the plug-in's own unless one is given (borrowed).
  LindmoorDataProcessingService(
      kalvorrules_54_0::IXRValidator& validator, const unsigned char* templateData,
      std::uint32_t templateCompressedSize, std::uint32_t templateInflatedSize,
      const ixu2::PropertyList& properties, plugin2::iface::IHostContext* context,
      std::uint64_t compressedSizeLimit, const ixu2::IPrintSupport* printSupport = nullptr);
  ~LindmoorDataProcessingService() override;

  // kVopaGlobalUnknown when the metadata holds no reader under "XMLReader".
  plugin2::iface::ResultCode readNutzdaten(plugin2::iface::ITransfer& transfer) override;
  // kVopaGlobalFunktionNichtUnterstuetzt, always.
  plugin2::iface::ResultCode notSupported() override;
  // Prints every block into memory and hands the blocks with their PDFs back as one XML text;
  // the request's print flag is off while a block prints and as before afterwards, on every
  // path.
  plugin2::iface::ResultCode transformNutzdaten(plugin2::iface::ITransfer& transfer,
                                                plugin2::iface::IPrintParameters* printValue,
                                                plugin2::iface::IPrinter& printer) override;
  plugin2::iface::ResultCode process(plugin2::iface::ITransfer& transfer,
                                     plugin2::iface::IDefdaten& definitions,
                                     plugin2::iface::IResultList& results) override;
  plugin2::iface::ResultCode print(plugin2::iface::ITransfer& transfer,
                                   plugin2::iface::IPrintParameters* printValue,
                                   plugin2::iface::IPrinter& printer) override;

 private:
  std::string getPageDescription();
  plugin2::iface::ResultCode printAndWriteBlocks(plugin2::iface::ITransfer& transfer,
                                                 plugin2::iface::IPrintParameters* printValue,
                                                 plugin2::iface::IPrinter& printer,
                                                 print2::ObjectFactory& factory,
                                                 const std::string& pageDescription);

  kalvorrules_54_0::IXRValidator& validator_;
  const unsigned char* templateData_;
  std::uint32_t templateCompressedSize_;
  std::uint32_t templateInflatedSize_;
  std::uint64_t compressedSizeLimit_;
  const ixu2::IPrintSupport* printSupport_;
};

}  // namespace vopa::lindmoor
