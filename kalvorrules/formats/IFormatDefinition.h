#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <string>

#include "kalvorrules/formats/FormatCheckArgs.h"

namespace kalvorrules_54_0 {

class DarstellungsInformation;
class DarstellungsOptionen;
class IDefdatenSteuernummer;
class IMetaDataValidierung;

// The format of a field: how a value must look, how it is shown, how two values order. Owned by
// the field's metadata; immutable after construction, so shared by all threads.
class IFormatDefinition {
 public:
  virtual ~IFormatDefinition() = default;

  // 0 when the value is valid, 1 for a formal error, 2 for one with the key "testIDNummer". At
  // most one finding, reported to args.sink unless args.suppressReport is set.
  virtual std::int32_t check(FormatCheckArgs& args, const IMetaDataValidierung* metadata) const = 0;

  // A format parameter by its metadata key; the empty value for a key the format does not know.
  virtual const boost::any& getWert(const std::string& key) const = 0;

  // The neutral value of the field in display form.
  virtual std::string getLeerwert(const IMetaDataValidierung* metadata,
                                  const DarstellungsInformation* information) const = 0;

  // The Feldtyp family: 0 number, 1 string forms, 2 date, 3 date range, 4 Ja, 5 JaNein, 6
  // predefined.
  virtual std::int32_t getTypeCode() const = 0;

  // toDisplay: internal form to display form, else back; the options must be given.
  virtual std::string convert(const std::string& value, const DarstellungsOptionen* /*options*/,
                              bool /*toDisplay*/,
                              const IDefdatenSteuernummer* /*definitions*/) const {
    return value;
  }

  // -1, 0 or 1 as a orders before, equal to or after b in the format's sense.
  virtual std::int32_t compare(const std::string& a, const std::string& b) const = 0;

 protected:
  // What getWert answers for a key a format does not know; never assigned.
  const boost::any& emptyWert() const { return empty_; }

 private:
  boost::any empty_;
};

}  // namespace kalvorrules_54_0
