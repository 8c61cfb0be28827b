#pragma once

#include "host/iface/ResultCode.h"

namespace vopa::ixu2 {

// The code of a run so far folded with the next step's code: the first code other than 0, hints
// and errors wins and sticks; errors outrank hints; both give way to any later failure code.
plugin2::iface::ResultCode combineResultCodes(plugin2::iface::ResultCode accumulated,
                                              plugin2::iface::ResultCode next);

// True for 0, errors and hints: the codes after which a run goes on.
bool isContinuableResult(plugin2::iface::ResultCode code);

}  // namespace vopa::ixu2
