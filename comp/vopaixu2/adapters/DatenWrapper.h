#pragma once

#include <memory>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"

namespace vopa::ixu2 {

// A read-only view of the block for the result adapter while empty contexts are checked: the
// value of a container's own path reads "x", writes throw std::runtime_error, and iteration
// and ticket come from the block itself. A declaration block (IXUErklDaten) gives a declaration
// wrapper that also takes path texts and private identifiers from the block. Neither the block
// nor the metadata is owned; both must outlive the wrapper.
std::unique_ptr<IXUDaten> createDatenWrapper(const IXUDaten& block,
                                             const kalvorrules_54_0::IMetaDatenartVZApp& metadata);

}  // namespace vopa::ixu2
