#pragma once

#include <string>
#include <vector>

#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// The pieces of text between the separators, in order and untrimmed; empty pieces are kept
// ("a,,b" gives "a", "", "b"). An empty text gives no piece, an empty separator the whole text.
VOPA_PRINT2_API std::vector<std::string> PrintUtil_splitStringX(const std::string& text,
                                                                const std::string& separator);

}  // namespace vopa::print2
