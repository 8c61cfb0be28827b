#include "util/KeyedHash.h"

#include <random>

namespace vopa::util {

const KeyedHashKey& processHashKey() {
  static const KeyedHashKey key = [] {
    std::random_device device;
    const auto draw = [&device] {
      return (static_cast<std::uint64_t>(device()) << 32) | static_cast<std::uint64_t>(device());
    };
    const std::uint64_t k0 = draw();
    return KeyedHashKey{k0, draw()};
  }();
  return key;
}

}  // namespace vopa::util
