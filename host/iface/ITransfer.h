#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "host/iface/INutzdaten.h"
#include "host/iface/IRequestFlags.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The host's transfer object: one transfer document and what the plug-in's operations leave in
// it between the host's calls. Owned by the host.
class VOPA_PLUGIN2_IFACE_API ITransfer {
 public:
  virtual ~ITransfer() = default;

  // The whole transfer document; valid while the transfer lives.
  virtual std::string_view getDocument() const = 0;
  // Notes where the data part lies: a range inside getDocument(). Throws std::out_of_range for a
  // range outside the document.
  virtual void setDatenTeil(const char* start, std::size_t length) = 0;
  // The data part as noted, or an empty view before setDatenTeil.
  virtual std::string_view getDatenTeil() const = 0;
  // What the host asks of this transfer.
  virtual IRequestFlags& getRequestFlags() = 0;
  virtual const IRequestFlags& getRequestFlags() const = 0;
  // The block list handed over by the reading, or null.
  virtual INutzdaten* getNutzdaten() = 0;
  virtual const INutzdaten* getNutzdaten() const = 0;
  // Takes the block list over, destroying one held before.
  virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;
  // Takes the transformed Nutzdaten XML (blocks with their PDFs).
  virtual void setTransformedXml(std::string xml) = 0;
};

}  // namespace vopa::plugin2::iface
