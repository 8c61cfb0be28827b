#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <string>

#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/IFormatDefinition.h"

namespace kalvorrules_54_0 {

// The format of a tick box (Feldtyp 4): its one true value, or nothing. When the run's display
// options set a text for true ("WertWahr" other than "null"), values are tested and converted
// against that text. Immutable after construction.
class FormatDefinitionJa final : public IFormatDefinition {
 public:
  explicit FormatDefinitionJa(const FormatJaDef& def);

  // Any value other than the expected true text is reported.
  std::int32_t check(FormatCheckArgs& args, const IMetaDataValidierung* metadata) const override;
  const boost::any& getWert(const std::string& key) const override;
  std::string getLeerwert(const IMetaDataValidierung* metadata,
                          const DarstellungsInformation* information) const override;
  std::int32_t getTypeCode() const override { return 4; }
  // With a display text for true, every non-empty value becomes that text (toDisplay) or the
  // true value; otherwise values stay as they are.
  std::string convert(const std::string& value, const DarstellungsOptionen* options, bool toDisplay,
                      const IDefdatenSteuernummer* definitions) const override;
  // All values are equal.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

 private:
  boost::any feldtypValue_;
  std::string trueValue_;
  boost::any trueValueValue_;
  boost::any lengthValue_;
};

}  // namespace kalvorrules_54_0
