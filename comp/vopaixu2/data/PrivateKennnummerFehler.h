#pragma once

#include <stdexcept>
#include <string>

namespace vopa::ixu2 {

// A private identifier registered a second time for the same field.
class PrivateKennnummerFehler final : public std::runtime_error {
 public:
  explicit PrivateKennnummerFehler(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vopa::ixu2
