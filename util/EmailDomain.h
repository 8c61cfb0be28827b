#pragma once

#include <functional>
#include <string>

namespace vopa::util {

// The text with every label of its domain part (after the last "@"; the whole text when it
// has none) replaced by labelFunction's result. Exceptions of the function pass through.
std::string mapEmailDomainLabels(
    const std::string& text, const std::function<std::string(const std::string&)>& labelFunction);

// Decodes the Punycode labels of the domain part. True when the result is well-formed
// UTF-8; otherwise, or when a label does not decode, `result` is the address unchanged.
bool decodeEmailDomain(const std::string& address, std::string& result);

// Encodes the non-ASCII labels of the domain part in Punycode. False, with `result` empty,
// when the address is not well-formed UTF-8 or a label cannot be encoded.
bool encodeEmailDomain(const std::string& address, std::string& result);

}  // namespace vopa::util
