#pragma once

#include <array>
#include <boost/any.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "kalvorrules/base/RationalNumber.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "kalvorrules/formats/IFormatDefinition.h"

namespace kalvorrules_54_0 {

// The format of numbers and money amounts (Feldtyp 0). Values are decimal texts, never floating
// point: shape and digit tests work on the text, zero and range tests on exact rationals.
// Lengths count bytes. Immutable after construction.
class FormatDefinitionZahl final : public IFormatDefinition {
 public:
  // Throws std::runtime_error when minValue or maxValue is no decimal number.
  explicit FormatDefinitionZahl(const FormatZahlDef& def);

  // Sign, shape, digits, separator, decimals, zero, leading zeros, length and range, in this
  // order, against the separator of args.options; the first failure is reported.
  std::int32_t check(FormatCheckArgs& args, const IMetaDataValidierung* metadata) const override;
  const boost::any& getWert(const std::string& key) const override;
  // "0", followed by the display separator and the fixed decimals when there are any. Throws
  // UngueltigeDarstellungsInformationException for an unusable "DezimalTrenner".
  std::string getLeerwert(const IMetaDataValidierung* metadata,
                          const DarstellungsInformation* information) const override;
  std::int32_t getTypeCode() const override { return 0; }
  // Swaps the dataset's separator and the display separator; unchanged when the display
  // information sets none.
  std::string convert(const std::string& value, const DarstellungsOptionen* options, bool toDisplay,
                      const IDefdatenSteuernummer* definitions) const override;
  // By exact value; "" counts as 0. Throws std::runtime_error for a text that is no number.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

  // Read by the rule runtime for the number of an absent value.
  bool isNegativeSignAllowed() const { return negativeSignAllowed_; }

 private:
  enum class Finding;
  enum class Feldart { kZahl, kBetragMitCent, kBetragOhneCent };

  std::int32_t fehlerId(Finding finding) const;
  std::string message(Finding finding, char separator, const FormatCheckArgs& args) const;
  std::int32_t report(Finding finding, char separator, const FormatCheckArgs& args) const;

  boost::any feldtypValue_;
  std::int32_t numberOfDigitsBeforeDecimalPoint_;
  std::int32_t numberOfDecimalPlaces_;
  boost::any decimalPlacesValue_;
  std::int32_t maxNumberOfDecimalPlaces_;
  std::int32_t minLength_;
  boost::any minLaengeValue_;
  std::int32_t maxLength_;
  boost::any maxLaengeValue_;
  bool leadingZerosAllowed_;
  bool zeroAllowed_;
  bool negativeSignAllowed_;
  std::int32_t kind_;  // 1 plain number, 0 money amount
  std::optional<RationalNumber> minimum_;
  std::optional<RationalNumber> maximum_;
  std::string minValueText_;
  std::string maxValueText_;
  // Indexed by separator: 0 '.', 1 ','.
  std::array<std::string, 2> fixedDecimalsPattern_;
  std::array<std::string, 2> optionalDecimalsPattern_;
  std::array<std::string, 2> decimalRangePattern_;
  std::string integerPartPattern_;
  std::string zeros_;
};

}  // namespace kalvorrules_54_0
