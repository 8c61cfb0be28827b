#pragma once

#include <string>

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The TransferHeader of the transfer document as the host read it.
class VOPA_PLUGIN2_IFACE_API ITransferHeader {
 public:
  virtual ~ITransferHeader() = default;

  // The Datenart without generation ("KTTAnmeldungHH").
  virtual const std::string& getDatenart() const = 0;
  // The manufacturer id; decimal digits when well formed.
  virtual const std::string& getHerstellerId() const = 0;
  // The test mark; empty for a real case.
  virtual const std::string& getTestmerker() const = 0;
  // The header version ("11", "12").
  virtual const std::string& getVersion() const = 0;
  // The transmission time, yyyyMMddHHmmss.
  virtual const std::string& getSendezeitpunkt() const = 0;
  // The hash code of the transmission.
  virtual const std::string& getHashCode() const = 0;
  // The dispatch kind.
  virtual const std::string& getVersandart() const = 0;
  // Whether the dispatch is signed.
  virtual bool isSigniert() const = 0;
};

}  // namespace vopa::plugin2::iface
