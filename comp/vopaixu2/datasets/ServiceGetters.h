#pragma once

#include "comp/vopaixu2/datasets/DatasetUnit.h"
#include "host/iface/IHostContext.h"
#include "host/iface/IKalvorDataProcessingService.h"
#include "host/iface/IProcessingInfoService.h"
#include "host/iface/ISchemaResolverServiceTh12.h"
#include "host/iface/ISelectListService.h"
#include "kalvorrules/core/IXRValidator.h"

// What the exported getters of a dataset do. Each takes the host context over and answers a new
// service that the host owns, or null; without a service the context is deleted at once.
namespace vopa::ixu2 {

// The processing information, filled from the dataset's property list.
plugin2::iface::IProcessingInfoService* createProcessingInfoService(
    const DatasetUnit& unit, plugin2::iface::IHostContext* context);

// The schema resolver over the dataset's embedded schemas, in mode 11.
plugin2::iface::ISchemaResolverServiceTh12* createSchemaResolverService(
    const DatasetUnit& unit, plugin2::iface::IHostContext* context);

// The answer for a dataset without validator: logs "Validator kann nicht erstellt werden" and
// gives null. (With a validator the plug-in builds its own data-processing service.)
plugin2::iface::IKalvorDataProcessingService* createDataProcessingService(
    const DatasetUnit& unit, plugin2::iface::IHostContext* context);

// The select lists from the validator's metadata. Without a validator it logs "Validator kann
// nicht erstellt werden" and gives null. The validator must outlive the service.
plugin2::iface::ISelectListService* createSelectListService(
    const DatasetUnit& unit, plugin2::iface::IHostContext* context,
    kalvorrules_54_0::IXRValidator* validator);

}  // namespace vopa::ixu2
