#pragma once

#include <boost/intrusive_ptr.hpp>
#include <map>
#include <string>

#include "host/iface/IPrintDaten.h"
#include "host/print2/BaseObject.h"
#include "host/print2/DataField.h"
#include "host/print2/FormatState.h"
#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// The data-set service of a print: the block's PrintDaten and its data fields by id. The engine
// registers it in the print state under getDataSetServiceName(); the print classes look it up
// there (findDataSetService).
class VOPA_PRINT2_API DataSetServiceVOPADataImpl : public BaseObject {
 public:
  // printDaten: the block being printed, not owned; may be null (no data attached).
  explicit DataSetServiceVOPADataImpl(plugin2::iface::IPrintDaten* printDaten);
  ~DataSetServiceVOPADataImpl() override;

  // The name the service is registered under in the print state.
  static const std::string& getDataSetServiceName();

  // The block's PrintDaten; null when the service has none.
  plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }

  // The data field with that id (Kennung); null when none.
  DataFieldPtr getDataField(const std::string& id) const;
  // Adds field under its Kennung; the first field of an id stays. False for null or a taken id.
  bool addDataField(DataFieldPtr field);
  // Adds one data field (makeDataField) per value of the PrintDaten, in identifier order, so
  // that an id finds its field's first occurrence. Nothing without PrintDaten.
  void addDataFieldsOfPrintDaten();

  // The field the engine is filling; null between fields.
  const DataFieldPtr& getCurrentDataField() const { return current_; }
  void setCurrentDataField(DataFieldPtr field);

 private:
  plugin2::iface::IPrintDaten* printDaten_;
  std::map<std::string, DataFieldPtr> fields_;
  DataFieldPtr current_;
};

using DataSetServicePtr = boost::intrusive_ptr<DataSetServiceVOPADataImpl>;

// The data-set service of the print state; null when none is registered or the entry under its
// name is of another type.
VOPA_PRINT2_API DataSetServicePtr findDataSetService(const FormatState& state);

}  // namespace vopa::print2
