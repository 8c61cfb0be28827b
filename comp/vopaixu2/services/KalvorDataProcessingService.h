#pragma once

#include "comp/vopaixu2/frame/BasePluginService.h"
#include "comp/vopaixu2/frame/PropertyList.h"
#include "comp/vopaixu2/services/DataProcessingInfo.h"
#include "host/iface/IHostContext.h"
#include "host/iface/IKalvorDataProcessingService.h"

namespace vopa::ixu2 {

// The data-processing service of a dataset without its operations: the host context and the
// dataset's property list as DataProcessingInfo.
class KalvorDataProcessingService
    : public BasePluginService<plugin2::iface::IKalvorDataProcessingService> {
 public:
  // Takes the context over; copies the list.
  KalvorDataProcessingService(const PropertyList& properties,
                              plugin2::iface::IHostContext* context);
  ~KalvorDataProcessingService() override;

  virtual const DataProcessingInfo& getDataProcessingInfo() const { return info_; }
  virtual DataProcessingInfo& getDataProcessingInfo() { return info_; }

 private:
  DataProcessingInfo info_;
};

}  // namespace vopa::ixu2
