#pragma once

#include <stdexcept>

namespace kalvorrules_54_0 {

// Display information that the display options cannot use.
class UngueltigeDarstellungsInformationException final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kalvorrules_54_0
