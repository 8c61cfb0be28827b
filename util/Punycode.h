#pragma once

#include <stdexcept>
#include <string>

namespace vopa::util {
namespace utf8str {

// A Punycode text that cannot be decoded, or a text whose encoding overflows.
class PunycodeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace utf8str

// RFC 3492 decoding of a Punycode text (without "xn--") to UTF-8. Throws PunycodeException.
std::string punycodeDecode(const std::string& punycode);

// RFC 3492 encoding of the code points of a UTF-8 text (bytes that do not decode count as
// U+FFFF). Throws PunycodeException on overflow.
std::string punycodeEncode(const std::string& text);

// A label starting with "xn--" (lower case) decoded; any other label unchanged. Throws
// PunycodeException.
std::string decodePunycodeLabel(const std::string& label);

// A label holding a non-ASCII code point lower-cased, encoded and prefixed with "xn--"; any
// other label unchanged. Throws PunycodeException.
std::string encodePunycodeLabel(const std::string& label);

}  // namespace vopa::util
