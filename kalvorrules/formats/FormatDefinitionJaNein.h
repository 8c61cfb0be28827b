#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <string>

#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/IFormatDefinition.h"

namespace kalvorrules_54_0 {

// The format of a yes/no field (Feldtyp 5): its true value or its false value. Display texts
// for true and false in the run's options ("WertWahr", "WertFalsch" other than "null") take the
// place of the values they stand for. Immutable after construction.
class FormatDefinitionJaNein final : public IFormatDefinition {
 public:
  explicit FormatDefinitionJaNein(const FormatJaNeinDef& def);

  // Any value other than the expected true or false text is reported.
  std::int32_t check(FormatCheckArgs& args, const IMetaDataValidierung* metadata) const override;
  const boost::any& getWert(const std::string& key) const override;
  std::string getLeerwert(const IMetaDataValidierung* metadata,
                          const DarstellungsInformation* information) const override;
  std::int32_t getTypeCode() const override { return 5; }
  // Replaces the true and false values by their display texts (toDisplay) or back, where the
  // options set them; other values stay as they are.
  std::string convert(const std::string& value, const DarstellungsOptionen* options, bool toDisplay,
                      const IDefdatenSteuernummer* definitions) const override;
  // The true value orders before every other value; all others are equal.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

 private:
  boost::any feldtypValue_;
  std::string trueValue_;
  std::string falseValue_;
  boost::any trueValueValue_;
  boost::any falseValueValue_;
  boost::any minLengthValue_;
  boost::any maxLengthValue_;
};

}  // namespace kalvorrules_54_0
