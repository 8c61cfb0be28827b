#pragma once

#include <string>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/services/ProcessingContext.h"
#include "host/iface/IRequestFlags.h"
#include "host/iface/IResultList.h"
#include "host/iface/ResultCode.h"

namespace vopa::ixu2 {

// A step that runs on one Nutzdaten block of the transfer.
class INutzdatenProcessingStep {
 public:
  virtual ~INutzdatenProcessingStep() = default;

  // The step's host result code for the block; exceptions are not caught.
  virtual plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags,
                                         IXUDaten& block, const ProcessingContext& context,
                                         plugin2::iface::IResultList& results) = 0;
  // How many steps of the subtree rooted here have the run-time type name typeName.
  virtual int countStepsOfType(const std::string& typeName) const;
};

}  // namespace vopa::ixu2
