#pragma once

#include <string>

#include "host/iface/IPrintDaten.h"
#include "host/print2/DataField.h"
#include "host/print2/FormatState.h"

namespace vopa::print2::businesslogic::formatter {

// The view of one data field that a formatter receives. It holds no reference of its own: it
// lives only while the caller's formatting step runs.
class FieldContext {
 public:
  virtual ~FieldContext() = default;

  const DataField* dataField = nullptr;  // the field being formatted; not owned
  FormatState* formatState = nullptr;    // the current print state; not owned
  std::string veranlagungszeitraum;      // "export.meta.veranlagungszeitraum", "" when absent
  plugin2::iface::IPrintDaten* printDaten = nullptr;  // the block's data; null without service
};

}  // namespace vopa::print2::businesslogic::formatter
