#include "host/sim/PublicKeyChecker.h"

namespace vopa::hostsim {
namespace {

constexpr unsigned char kSequenceTag = 0x30;

// Length of a DER SEQUENCE (tag, length, contents) that exactly fills the buffer.
bool isWholeDerSequence(const unsigned char* data, std::size_t size) {
  if (data == nullptr || size < 2 || data[0] != kSequenceTag) return false;
  std::size_t header = 2;
  std::size_t length = data[1];
  if (length & 0x80) {
    const std::size_t octets = length & 0x7f;
    // Long form: 1 to 4 length octets, no leading zero, and only for lengths above 127.
    if (octets == 0 || octets > 4 || size < 2 + octets || data[2] == 0) return false;
    length = 0;
    for (std::size_t i = 0; i < octets; ++i) length = (length << 8) | data[2 + i];
    if (length < 0x80) return false;
    header += octets;
  }
  return length > 0 && size - header == length;
}

}  // namespace

PublicKeyChecker::PublicKeyChecker() = default;
PublicKeyChecker::~PublicKeyChecker() = default;

vopa::plugin2::iface::ResultCode PublicKeyChecker::check(const unsigned char* data,
                                                         std::size_t size) const {
  return isWholeDerSequence(data, size)
             ? vopa::plugin2::iface::kVopaOk
             : vopa::plugin2::iface::kVopaGlobalOeffentlicherSchluesselUngueltig;
}

}  // namespace vopa::hostsim
