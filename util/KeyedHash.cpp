#include "util/KeyedHash.h"

#include <sys/auxv.h>
#include <sys/random.h>

#include <cerrno>
#include <exception>
#include <random>
#include <stdexcept>
#include <system_error>

namespace vopa::util {
namespace {

KeyedHashKey fromRandomDevice() {
  std::random_device device;
  const auto draw = [&device] {
    return (static_cast<std::uint64_t>(device()) << 32) | static_cast<std::uint64_t>(device());
  };
  const std::uint64_t k0 = draw();
  return KeyedHashKey{k0, draw()};
}

// Opens no file, where the device may need one and a process can have run out of them.
KeyedHashKey fromGetrandom() {
  KeyedHashKey key;
  ssize_t got = 0;
  do {
    got = ::getrandom(&key, sizeof key, 0);
  } while (got < 0 && errno == EINTR);
  if (got != static_cast<ssize_t>(sizeof key)) {
    throw std::system_error(got < 0 ? errno : EIO, std::generic_category(), "getrandom");
  }
  return key;
}

// The kernel's random bytes of the process start are also the C library's stack guard, so they
// key the derivation of the key instead of being it: a sender who learns the key learns nothing
// of them.
KeyedHashKey fromProcessStart() {
  const auto* bytes = reinterpret_cast<const char*>(::getauxval(AT_RANDOM));
  if (bytes == nullptr) throw std::runtime_error("no AT_RANDOM");
  KeyedHashKey seed;
  std::memcpy(&seed, bytes, sizeof seed);
  return KeyedHashKey{sipHash13(seed, "k0"), sipHash13(seed, "k1")};
}

}  // namespace

const std::array<HashKeySource, 3> kHashKeySources{fromRandomDevice, fromGetrandom,
                                                   fromProcessStart};

KeyedHashKey drawHashKey(std::span<const HashKeySource> sources, std::size_t* taken) {
  std::exception_ptr failure;
  for (std::size_t index = 0; index < sources.size(); ++index) {
    try {
      const KeyedHashKey key = sources[index]();
      if (taken != nullptr) *taken = index;
      return key;
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  throw std::runtime_error("no source of a hash key");
}

const KeyedHashKey& processHashKey() {
  static const KeyedHashKey key = drawHashKey(kHashKeySources);
  return key;
}

}  // namespace vopa::util
