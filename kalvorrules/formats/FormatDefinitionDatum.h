#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kalvorrules/base/DatumParser.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/IFormatDefinition.h"

namespace kalvorrules_54_0 {

// The format of a date field (Feldtyp 2): a date text by the field's pattern, possibly partially
// known, with the catalogue's date errors 51 to 66. Immutable after construction.
class FormatDefinitionDatum : public IFormatDefinition {
 public:
  using Platzhalter = std::vector<std::pair<std::string, std::string>>;

  explicit FormatDefinitionDatum(const FormatDatumDef& def);

  // The value by the display pattern of args.options; day-month patterns in the metadata's base
  // year. Throws std::invalid_argument without metadata, std::runtime_error for an unknown kind
  // of partial knowledge.
  std::int32_t check(FormatCheckArgs& args, const IMetaDataValidierung* metadata) const override;
  // "MinLaenge", "MaxLaenge", "Feldtyp" and "Format"; the empty value for every other key.
  const boost::any& getWert(const std::string& key) const override;
  std::string getLeerwert(const IMetaDataValidierung* metadata,
                          const DarstellungsInformation* information) const override;
  std::int32_t getTypeCode() const override { return 2; }
  // Between internal and display form by the options' date display; unchanged without options.
  std::string convert(const std::string& value, const DarstellungsOptionen* options, bool toDisplay,
                      const IDefdatenSteuernummer* definitions) const override;
  // By day; an open part sorts at the end of its period.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

  const std::string& getMuster() const { return muster_; }
  bool isTeilbekannt() const { return teilbekanntheit_ != 0; }

  // The pattern as messages show it: TT.MM.JJJJ for "dd.MM.yyyy".
  static std::string getAnzeigeFormat(const std::string& pattern);
  // The partial-knowledge finding of the parser's value, reported; 0 when there is none.
  std::int32_t checkTeilbekannt(const DatumParser& parser, FormatCheckArgs& args,
                                const std::string& anzeigeFormat) const;
  // Reports why the parser's value did not parse. mode 2 for a date, 0 and 1 for the start and
  // the end of a range whose display format is bereichFormat.
  std::int32_t reportParseError(const DatumParser& parser, const std::string& anzeigeFormat,
                                FormatCheckArgs& args, const std::string& bereichFormat,
                                std::int32_t mode) const;
  // Reports catalogue text fehlerId, placeholders filled in list order, under errorKey.
  static std::int32_t reportWithPlaceholders(FormatCheckArgs& args, const Platzhalter& platzhalter,
                                             std::int32_t fehlerId, const std::string& errorKey);
  // -1, 0 or 1 by the ordering points of a and b read by pattern.
  static std::int32_t compareTeilbekannt(const std::string& pattern, const std::string& a,
                                         const std::string& b);

 protected:
  // The metadata's base year. Throws std::invalid_argument without metadata.
  static std::int32_t basisjahr(const IMetaDataValidierung* metadata);
  // Date values must not lie before 16 October 1583.
  static bool isVor1583(const boost::posix_time::ptime& time);

  boost::any feldtypValue_;
  boost::any formatValue_;
  boost::any laengeValue_;
  std::string muster_;
  bool zusatzPruefung_;
  std::int32_t teilbekanntheit_;
};

}  // namespace kalvorrules_54_0
