#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The print engine's view of one field occurrence. Objects are never deleted through this
// interface (it is a second base of the plug-in's identifier), so it has no public destructor.
class VOPA_PLUGIN2_IFACE_API IPrintIdentifier {
 public:
  // The field path with "/" before every level.
  virtual const std::string& getName() const = 0;
  // One index per path level, 1 for the first occurrence.
  virtual const std::vector<std::int32_t>& getIndizes() const = 0;
  // The root occurrence; -2 for none.
  virtual std::int32_t getRootIndex() const = 0;
  // The delivery index text of the occurrence.
  virtual const std::string& getIndexLieferung() const = 0;

 protected:
  ~IPrintIdentifier() = default;
};

}  // namespace vopa::plugin2::iface
