#pragma once

#include <cstddef>
#include <string>

namespace vopa::print2 {

// The UTF-8 text cut after `chars` characters, with "…" when something was cut. Header only: the
// renderer module uses it without the host library.
inline std::string cutText(const std::string& text, std::size_t chars) {
  std::size_t counted = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (starts && counted++ == chars) return text.substr(0, at) + "…";
  }
  return text;
}

}  // namespace vopa::print2
