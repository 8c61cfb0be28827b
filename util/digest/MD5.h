#pragma once

#include <cstddef>
#include <cstdint>

namespace vopa::digest {

// The MD5 message digest of RFC 1321. Finalising does not reset the object: the padding and
// the last transform stay in the running message, so the first digest after construction is
// the RFC digest of what was appended, and later ones are chained values.
class MD5 {
 public:
  MD5();
  MD5(const MD5&) = default;
  MD5& operator=(const MD5&) = default;
  virtual ~MD5();

  // Appends length bytes from buffer + offset, then finalises. The pointer stays valid while
  // this object lives and holds the 16 digest bytes until the next finalisation.
  const std::uint8_t* update(const void* buffer, std::size_t offset, std::size_t length);
  // Finalises and returns the 16 digest bytes (see update).
  const std::uint8_t* digest();

  friend bool operator==(const MD5& a, const MD5& b);
  friend bool operator!=(const MD5& a, const MD5& b) { return !(a == b); }

 private:
  void append(const std::uint8_t* input, std::size_t length);
  void transform(const std::uint8_t block[64]);

  std::uint32_t count_[2];  // message bits modulo 2^64, low word first
  std::uint32_t state_[4];
  std::uint8_t buffer_[64];
  std::uint8_t digest_[16];
};

}  // namespace vopa::digest
