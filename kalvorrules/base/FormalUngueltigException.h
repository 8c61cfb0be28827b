#pragma once

#include <stdexcept>

namespace kalvorrules_54_0 {

// A field value that fails its format check and so cannot be converted; callers that show
// values catch it and show the empty text.
class FormalUngueltigException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kalvorrules_54_0
