#pragma once

#include <string>
#include <vector>

#include "comp/vopaixu2/pipeline/IProcessingStep.h"
#include "host/iface/IHostContext.h"
#include "host/iface/IRequestFlags.h"

namespace vopa::ixu2 {

// The PDF of every ticket, named as the request directs, can be written: an existing file is opened
// for writing, a missing one is created and removed again. kVopaGlobalInternerFehler when the host
// has no file system or no name can be given, kVopaPrintUngueltigerDateiPfad when a file cannot be
// written, else 0.
plugin2::iface::ResultCode checkPrintWriteAccess(plugin2::iface::IHostContext* context,
                                                 const plugin2::iface::IRequestFlags& flags,
                                                 const std::vector<std::string>& tickets);

// 0 when the request wants no PDF; else checkPrintWriteAccess.
plugin2::iface::ResultCode checkPrintWriteAccessIfRequested(
    plugin2::iface::IHostContext* context, const plugin2::iface::IRequestFlags& flags,
    const std::vector<std::string>& tickets);

// Before a print request, the PDF files of all blocks must be writable.
class CheckPrintWriteAccess final : public IProcessingStep {
 public:
  // 0 when no PDF is wanted, kVopaGlobalIllegalState for a foreign block list, else
  // checkPrintWriteAccess.
  plugin2::iface::ResultCode run(plugin2::iface::ITransfer& transfer,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;
};

}  // namespace vopa::ixu2
