#pragma once

#include <string>

#include "comp/vopaixu2/services/ProcessingContext.h"
#include "host/iface/IResultList.h"
#include "host/iface/ITransfer.h"
#include "host/iface/ResultCode.h"

namespace vopa::ixu2 {

// A step that sees the whole transfer.
class IProcessingStep {
 public:
  virtual ~IProcessingStep() = default;

  // The step's host result code; exceptions are not caught by any step or composite.
  virtual plugin2::iface::ResultCode run(plugin2::iface::ITransfer& transfer,
                                         const ProcessingContext& context,
                                         plugin2::iface::IResultList& results) = 0;
  // How many steps of the subtree rooted here have the run-time type name typeName.
  virtual int countStepsOfType(const std::string& typeName) const;
};

}  // namespace vopa::ixu2
