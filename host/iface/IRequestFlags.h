#pragma once

#include <string>

#include "host/iface/IRequestHeader.h"
#include "host/iface/ITransferHeader.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// What the host asks of one transfer. Owned by the transfer object.
class VOPA_PLUGIN2_IFACE_API IRequestFlags {
 public:
  virtual ~IRequestFlags() = default;

  // The header the transfer is sent with.
  virtual IRequestHeader& getHeader() = 0;
  virtual const IRequestHeader& getHeader() const = 0;
  // The TransferHeader of the document.
  virtual const ITransferHeader& getTransferHeader() const = 0;
  // Whether hints are wanted.
  virtual bool isHinweiseGewuenscht() const = 0;
  // Whether errors are wanted.
  virtual bool isFehlerGewuenscht() const = 0;
  // Whether PDFs are wanted.
  virtual bool isPdfGewuenscht() const = 0;
  // The requested PDF file name or pattern; lives as long as the request.
  virtual const std::string& getPdfName() const = 0;
  // Whether each PDF is named after its block's Nutzdatenticket.
  virtual bool isPdfNachTicketBenannt() const = 0;
  // Whether the release-date checks are asked for.
  virtual bool isFreigabedatumPruefen() const = 0;
  // Whether the release-date checks depend on the manufacturer.
  virtual bool isFreigabedatumHerstellerabhaengig() const = 0;
  // Whether the transfer is a test case.
  virtual bool isTestfall() const = 0;
  // The print flag; its meaning is the host's.
  virtual bool isDruck() const = 0;
  virtual void setDruck(bool druck) = 0;
  // Whether a print is a preview.
  virtual bool isVorschau() const = 0;
  // The footer text of printed pages.
  virtual const std::string& getFusstext() const = 0;
};

}  // namespace vopa::plugin2::iface
