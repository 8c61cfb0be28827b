/*
 * Answers a property query straight from the static header record through a chain of exact key
 * comparisons.
 */
#include "generated/common/DatasetProperty.h"

#include <stdexcept>

namespace vopa::generated {

boost::any getDatasetProperty(const kalvorrules_54_0::MetaDatenartDef& d, const std::string& key) {
  if (key == "Datenart") return std::string(d.datenart);
  // A null version becomes an empty string, since std::string must not be constructed from a null
  // pointer.
  if (key == "AppVersion") return std::string(d.appVersion != nullptr ? d.appVersion : "");
  if (key == "Version") return std::string(d.version);
  if (key == "Anwendung") return std::string(d.anwendung);
  if (key == "BranchUrsprung") return std::string(d.branchUrsprung);
  if (key == "Dezimaltrenner") return d.dezimalTrenner;
  if (key == "VZbasiert") return d.vzBasiert;
  if (key == "B77DV") return d.b77DV;
  // A known key without a value, so it returns empty instead of throwing.
  if (key == "VZ") return boost::any();
  throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace vopa::generated
