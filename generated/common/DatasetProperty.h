#pragma once

#include <boost/any.hpp>
#include <string>

#include "kalvorrules/base/MetaDatenartDef.h"

namespace vopa::generated {

// A fixed property of the dataset whose header record is given, without building its metadata:
// "Datenart", "AppVersion" (empty when the header has none), "Version", "Anwendung" and
// "BranchUrsprung" as std::string, "Dezimaltrenner" as char, "VZbasiert" and "B77DV" as bool,
// "VZ" as an empty value. Keys compare exactly; any other throws std::runtime_error
// "Der Schlüssel wird nicht unterstützt!".
boost::any getDatasetProperty(const kalvorrules_54_0::MetaDatenartDef& datenart,
                              const std::string& key);

}  // namespace vopa::generated
