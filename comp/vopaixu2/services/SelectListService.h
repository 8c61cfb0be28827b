#pragma once

#include <string>

#include "comp/vopaixu2/frame/BasePluginService.h"
#include "host/iface/ISelectListService.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"

namespace vopa::ixu2 {

// Answers the value lists of the dataset's open enumeration fields ("NichtAbgeschlossene
// Enumeration") as one XML document.
class SelectListService final : public BasePluginService<plugin2::iface::ISelectListService> {
 public:
  // Takes the context over; the metadata is the validator's and must outlive the service.
  SelectListService(plugin2::iface::IHostContext* context,
                    const kalvorrules_54_0::IMetaDatenartVZApp& metadata);
  ~SelectListService() override;

  // 0 with the document appended, kVopaGlobalKeineDatenVorhanden when there is nothing to answer,
  // kVopaGlobalInternerFehler for a field without name during the walk over all fields (what was
  // found before it is written). A metadata value of the wrong type answers kVopaGlobalUnknown
  // after the lists found so far are written; no exception leaves the call.
  plugin2::iface::ResultCode getSelectList(const std::string& feldkennung,
                                           std::string& answer) override;

 private:
  plugin2::iface::ResultCode collectSelectList(const std::string& feldkennung,
                                               std::string& answer) const;

  const kalvorrules_54_0::IMetaDatenartVZApp& metadata_;
};

}  // namespace vopa::ixu2
