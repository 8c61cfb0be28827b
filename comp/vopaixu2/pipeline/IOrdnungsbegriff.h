#pragma once

#include <string>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/services/ProcessingContext.h"
#include "host/iface/IRequestFlags.h"

namespace vopa::ixu2 {

// Tells the Ordnungsbegriff of a block that registers a new case.
class IOrdnungsbegriff {
 public:
  virtual ~IOrdnungsbegriff() = default;

  // The Ordnungsbegriff, "" when the block registers no new case.
  virtual std::string computeOrdnungsbegriff(const plugin2::iface::IRequestFlags& flags,
                                             const IXUDaten& block,
                                             const ProcessingContext& context) const = 0;
};

}  // namespace vopa::ixu2
