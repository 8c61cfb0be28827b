#pragma once

#include "comp/vopaixu2/datasets/DatasetUnit.h"
#include "host/iface/IHostContext.h"
#include "host/iface/IKalvorDataProcessingService.h"
#include "host/iface/IProcessingInfoService.h"
#include "host/iface/ISchemaResolverServiceTh12.h"
#include "host/iface/ISelectListService.h"

// What the exported getters of a dataset do. Each takes the host context over and answers a new
// service that the host owns, or null; without a service the context is deleted at once.
namespace vopa::ixu2 {

// The processing information, filled from the dataset's property list.
plugin2::iface::IProcessingInfoService* createProcessingInfoService(
    const DatasetUnit& unit, plugin2::iface::IHostContext* context);

// The schema resolver over the dataset's embedded schemas, in mode 11.
plugin2::iface::ISchemaResolverServiceTh12* createSchemaResolverService(
    const DatasetUnit& unit, plugin2::iface::IHostContext* context);

// Null until the dataset's validator exists: logs "Validator kann nicht erstellt werden".
plugin2::iface::IKalvorDataProcessingService* createDataProcessingService(
    const DatasetUnit& unit, plugin2::iface::IHostContext* context);

// Null until the dataset's metadata exists.
plugin2::iface::ISelectListService* createSelectListService(const DatasetUnit& unit,
                                                            plugin2::iface::IHostContext* context);

}  // namespace vopa::ixu2
