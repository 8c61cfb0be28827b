/*
 * Turns the block's values into data fields and serves them by id. addDataFieldsOfPrintDaten
 * passes each field it builds to addDataField, which settles duplicates, and getDataField reads
 * the same map. Print classes reach the service through findDataSetService.
 */
#include "host/print2/DataSetServiceVOPADataImpl.h"

#include <utility>

namespace vopa::print2 {

DataSetServiceVOPADataImpl::DataSetServiceVOPADataImpl(plugin2::iface::IPrintDaten* printDaten)
    : printDaten_(printDaten) {}

DataSetServiceVOPADataImpl::~DataSetServiceVOPADataImpl() = default;

const std::string& DataSetServiceVOPADataImpl::getDataSetServiceName() {
  static const std::string name("DataSetServiceVOPAData");
  return name;
}

DataFieldPtr DataSetServiceVOPADataImpl::getDataField(const std::string& id) const {
  const auto it = fields_.find(id);
  return it == fields_.end() ? nullptr : it->second;
}

bool DataSetServiceVOPADataImpl::addDataField(DataFieldPtr field) {
  if (!field) return false;
  const std::string id = field->getKennung();
  // try_emplace leaves a stored field alone: adding id "a" with value 1 and then with value 2
  // keeps 1, and the second call returns false.
  return fields_.try_emplace(id, std::move(field)).second;
}

void DataSetServiceVOPADataImpl::addDataFieldsOfPrintDaten() {
  if (printDaten_ == nullptr) return;
  const auto iterator = printDaten_->createIterator();
  for (; iterator && iterator->hasNext(); iterator->next()) {
    const plugin2::iface::IPrintIdentifier* id = iterator->getIdentifier();
    // continue still runs the loop's next(), so a position without an identifier is skipped, not
    // read again.
    if (id == nullptr) continue;
    addDataField(makeDataField(*printDaten_, *id, iterator->getWert()));
  }
}

void DataSetServiceVOPADataImpl::setCurrentDataField(DataFieldPtr field) {
  current_ = std::move(field);
}

DataSetServicePtr findDataSetService(const FormatState& state) {
  const BaseObjectPtr service =
      state.getService(DataSetServiceVOPADataImpl::getDataSetServiceName());
  // The cast gives null both for a missing service and for one of another type. The new pointer
  // takes its own reference before the local one is released.
  return DataSetServicePtr(dynamic_cast<DataSetServiceVOPADataImpl*>(service.get()));
}

}  // namespace vopa::print2
