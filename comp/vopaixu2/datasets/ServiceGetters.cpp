#include "comp/vopaixu2/datasets/ServiceGetters.h"

#include <memory>
#include <string>

#include "comp/vopaixu2/datasets/DatasetPropertyLists.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/services/BaseResolverService.h"
#include "comp/vopaixu2/services/ProcessingInfoService.h"
#include "comp/vopaixu2/services/SelectListService.h"

namespace vopa::ixu2 {

namespace iface = plugin2::iface;

namespace {

// A getter whose service needs the dataset's validator, for a dataset that has none yet.
void logMissingValidator() { writeLog(iface::kLogError, "Validator kann nicht erstellt werden"); }

}  // namespace

iface::IProcessingInfoService* createProcessingInfoService(const DatasetUnit& unit,
                                                           iface::IHostContext* context) {
  auto service = std::make_unique<ProcessingInfoService>(context);
  fillProcessingInfo(*service, datasetPropertyList(unit));
  return service.release();
}

iface::ISchemaResolverServiceTh12* createSchemaResolverService(const DatasetUnit& unit,
                                                               iface::IHostContext* context) {
  const std::string roots(unit.rootSchemaList);
  const std::string name(unit.resolverName);
  auto service =
      std::make_unique<BaseResolverService>(context, roots.c_str(), nullptr, name.c_str());
  service->addSchemas(unit.schemas->data, unit.schemaUris.data(), unit.schemas->compressedSizes,
                      unit.schemas->inflatedSizes);
  return service.release();
}

iface::IKalvorDataProcessingService* createDataProcessingService(const DatasetUnit&,
                                                                 iface::IHostContext* context) {
  std::unique_ptr<iface::IHostContext> owned(context);
  logMissingValidator();
  return nullptr;
}

iface::ISelectListService* createSelectListService(const DatasetUnit&, iface::IHostContext* context,
                                                   kalvorrules_54_0::IXRValidator* validator) {
  std::unique_ptr<iface::IHostContext> owned(context);
  if (validator == nullptr) {
    logMissingValidator();
    return nullptr;
  }
  const kalvorrules_54_0::IMetaDatenartVZApp& metadata = *validator->getMetaDatenartVZApp();
  return new SelectListService(owned.release(), metadata);
}

}  // namespace vopa::ixu2
