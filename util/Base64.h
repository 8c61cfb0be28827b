#pragma once

#include <cstdint>
#include <string>

namespace vopa::util {

// Base64 of RFC 4648 with "=" padding. A line length of 0 (or less) means no line breaks;
// otherwise "\r\n" follows every lineLength characters, also after the last full line.

// Characters of the encoding of `length` bytes, line breaks included.
std::uint64_t base64EncodedLength(std::uint64_t length, int lineLength);

// Writes base64EncodedLength(length, lineLength) characters (no terminating zero) to `out`
// and returns the count without line breaks. Throws std::runtime_error "Invalid parameter"
// for a null buffer or input.
std::uint64_t base64Encode(char* out, const void* input, std::uint64_t length, int lineLength);
std::string base64Encode(const std::string& input, int lineLength);
// Resizes `output` to the encoding and returns the count without line breaks.
std::uint64_t base64Encode(const std::string& input, std::string& output, int lineLength);

// 3 bytes per 4 characters; throws std::runtime_error "Invalid source, size is not a
// multiple of 4" for any other length.
std::uint64_t base64DecodedLength(std::uint64_t length);

// Decoders skip "\r" and "\n" wherever they stand. All throw std::runtime_error "Invalid
// source, size is not a multiple of 4" when the other characters do not form groups of four.
// A character outside the alphabet, or "=" anywhere but at the end, makes the input invalid.

// The decoded bytes; throws std::runtime_error for invalid input.
std::string base64Decode(const std::string& input);
// Appends the decoded bytes to `output` and returns true; for invalid input appends
// nothing and returns false.
bool base64Decode(const std::string& input, std::string& output);
// Writes the decoded bytes to `out` (room for 3 bytes per 4 characters) and returns their
// number. Throws std::runtime_error "Invalid parameter" for a null pointer, and for invalid
// input.
std::uint64_t base64Decode(std::uint8_t* out, const char* input, std::uint64_t length);

}  // namespace vopa::util
