#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <string>

#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/IFormatDefinition.h"
#include "kalvorrules/verifiers/VordefinierterTyp.h"

namespace kalvorrules_54_0 {

// The format of a field of a predefined type (Feldtyp 6): its verifier tests and converts the
// values; the format turns the verifier's error ids into catalogue findings and tests the length
// of e-mail addresses. Immutable after construction.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
 public:
  explicit FormatDefinitionVordefiniert(const FormatVordefiniertDef& def);
  // The form the rules build for a test of their own; -1 means no limit.
  FormatDefinitionVordefiniert(std::int32_t minLength, std::int32_t maxLength,
                               std::string typeName);

  // 0, 1, or 2 for a finding under "testIDNummer". Throws the verifier factory's errors for an
  // unknown type name and std::runtime_error for a type without catalogue key.
  std::int32_t check(FormatCheckArgs& args, const IMetaDataValidierung* metadata) const override;
  const boost::any& getWert(const std::string& key) const override;
  std::string getLeerwert(const IMetaDataValidierung* metadata,
                          const DarstellungsInformation* information) const override;
  std::int32_t getTypeCode() const override { return 6; }
  // The converted text of the predefined type; its message is dropped.
  std::string convert(const std::string& value, const DarstellungsOptionen* options, bool toDisplay,
                      const IDefdatenSteuernummer* definitions) const override;
  // Texts compare ASCII-case-insensitively.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

  // 0 when the verifier accepts the value, else 1; nothing is reported. Throws as check does.
  std::int32_t verifyValue(const std::string& value,
                           const IDefdatenSteuernummer* definitions) const;

  const std::string& getTypeName() const { return typeName_; }

 private:
  std::string errorKeyOf(std::int32_t errorId) const;
  std::int32_t checkLength(const FormatCheckArgs& args) const;

  boost::any feldtypValue_;
  std::int32_t minLength_;
  boost::any minLengthValue_;
  std::int32_t maxLength_;
  boost::any maxLengthValue_;
  std::string typeName_;
  VordefinierterTyp predefinedType_;
};

}  // namespace kalvorrules_54_0
