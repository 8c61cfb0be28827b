#pragma once

#include <boost/any.hpp>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaEntity.h"
#include "util/platform/Types.h"

namespace kalvorrules_54_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

// The metadata of one field, owned by its dataset.
class IMetaFeld : public IMetaEntity {
 public:
  // The descriptive text of the SbKz entry of the occurrence; "" when there is none.
  virtual const std::string& getSbKzText(const std::vector<vopa::Long>& indizes,
                                         const std::string& wert) const = 0;

  // A lookup that needs arguments (value validation, display-dependent lengths).
  virtual boost::any getWertParams(const std::string& key,
                                   const std::vector<boost::any>& parameter) const = 0;

  // The SbKz of the occurrence; "" when there is none.
  virtual const std::string& getSbKz(const std::vector<vopa::Long>& indizes,
                                     const std::string& wert) const = 0;

  // The value in display form (forDisplay) or internal form. A null information counts as an
  // empty one; definitions may be null. Throws FormalUngueltigException for an invalid value.
  virtual std::string convert(const std::string& wert, const DarstellungsInformation* information,
                              bool forDisplay, const IDefdatenSteuernummer* definitions) const = 0;
};

}  // namespace kalvorrules_54_0
