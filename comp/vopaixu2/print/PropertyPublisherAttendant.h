#pragma once

#include <cstdint>
#include <string>

#include "host/print2/IteratorAttendant.h"

namespace vopa::print2 {

// The attendant that copies each field's data-item properties into the local print variables:
// under their own names (pass-through) or under "feld." names (mapping, "exportModus"
// "MAPPING"), which the block texts' placeholders rely on.
class PropertyPublisherAttendant : public IteratorAttendant {
 public:
  static constexpr std::int32_t kExportModusDurchreichen = 1;
  static constexpr std::int32_t kExportModusMapping = 2;

  PropertyPublisherAttendant();
  ~PropertyPublisherAttendant() override;

  // Reads the export mode from the configuration parameter "exportModus".
  void initialize() override;
  void fillFieldContext(FormatState& state, FormatContext* context, DataFieldPtr field) override;

  // The variable a property is published under; false when it cannot be published.
  // "wird.nicht.exportiert" marks a property that is deliberately not published.
  virtual bool getExportName(const std::string& propertyName, std::string& variableName) const;

  std::int32_t getExportModus() const { return exportModus_; }

 private:
  std::int32_t exportModus_ = kExportModusDurchreichen;
};

}  // namespace vopa::print2
