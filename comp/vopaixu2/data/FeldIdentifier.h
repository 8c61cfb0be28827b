#pragma once

#include <string>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"

namespace vopa::ixu2 {

// The field path ("PfadName") of the field with the given name in the dataset metadata. Throws
// std::runtime_error when the metadata does not know the field or answers in another form.
std::string getPfadName(const std::string& feldName,
                        const kalvorrules_54_0::IMetaDatenartVZApp& metadata);

// The identifier of the field's first occurrence: its path, a 1 for every "/" of the path, no
// root index. Throws like getPfadName, and std::invalid_argument for a path without "/".
IXUIdentifier createFeldIdentifier(const std::string& feldName,
                                   const kalvorrules_54_0::IMetaDatenartVZApp& metadata);

}  // namespace vopa::ixu2
