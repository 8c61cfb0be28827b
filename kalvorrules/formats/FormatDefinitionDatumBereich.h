#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/formats/FormatDatumBereichDef.h"
#include "kalvorrules/formats/FormatDefinitionDatum.h"

namespace kalvorrules_54_0 {

// The format of a date-range field (Feldtyp 3): two fully known dates of one pattern joined by a
// separator, the end not before the start. Immutable after construction.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
 public:
  explicit FormatDefinitionDatumBereich(const FormatDatumBereichDef& def);

  // Both dates by the display pattern and range separator of args.options. Throws
  // std::invalid_argument without metadata.
  std::int32_t check(FormatCheckArgs& args, const IMetaDataValidierung* metadata) const override;
  std::int32_t getTypeCode() const override { return 3; }
  std::string convert(const std::string& value, const DarstellungsOptionen* options, bool toDisplay,
                      const IDefdatenSteuernummer* definitions) const override;
  // By the start dates only.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

  const std::string& getBereichTrenner() const { return trenner_; }
  const std::int32_t& getJahreswechsel() const { return jahreswechsel_; }

 private:
  std::string trenner_;
  std::int32_t jahreswechsel_;
};

}  // namespace kalvorrules_54_0
