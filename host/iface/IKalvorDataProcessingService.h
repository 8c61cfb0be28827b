#pragma once

#include "host/iface/IDefdaten.h"
#include "host/iface/IHostContext.h"
#include "host/iface/IPrintParameters.h"
#include "host/iface/IPrinter.h"
#include "host/iface/IResultList.h"
#include "host/iface/ITransfer.h"
#include "host/iface/ResultCode.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The data-processing service of one dataset (service type 2). Made by the plug-in's getter;
// the host owns it and deletes it.
class VOPA_PLUGIN2_IFACE_API IKalvorDataProcessingService {
 public:
  virtual ~IKalvorDataProcessingService() = default;

  // Reads the transfer document into blocks and leaves the block list in the transfer.
  virtual ResultCode readNutzdaten(ITransfer& transfer) = 0;
  // The operation the plug-in does not offer; always a failure code.
  virtual ResultCode notSupported() = 0;
  // Prints every block into memory and puts the blocks with their PDFs, as XML, into the
  // transfer. printValue may be null.
  virtual ResultCode transformNutzdaten(ITransfer& transfer, IPrintParameters* printValue,
                                        IPrinter& printer) = 0;
  // Checks, enriches and validates the blocks read before; rule results go to results.
  virtual ResultCode process(ITransfer& transfer, IDefdaten& definitions, IResultList& results) = 0;
  // Prints every block into its own PDF where the request directs. printValue may be null.
  virtual ResultCode print(ITransfer& transfer, IPrintParameters* printValue,
                           IPrinter& printer) = 0;
  // The host context the service was made with; owned by the service.
  virtual const IHostContext* getContext() const = 0;
  virtual IHostContext* getContext() = 0;
};

}  // namespace vopa::plugin2::iface
