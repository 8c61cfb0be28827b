/*
 * Throws the error for a rule kind the dispatch does not know, with its number.
 */
#include "generated/common/ValidatorFrameRegeln.h"

#include <stdexcept>

namespace vopa::generated {

void throwRegelartNichtUnterstuetzt(int regelart) {
  throw std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
}

}  // namespace vopa::generated
