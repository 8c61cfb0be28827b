#pragma once

#include <string>
#include <string_view>

namespace vopa::hostsim {

// Appends `text` for a line of the host's output: control characters (C0, DEL and, in UTF-8,
// C1) are written as escapes, so that a value from a document can neither break its line nor
// forge one. Everything else, a backslash too, stays as written: a file is named as the user
// named it. Runs of such bytes are appended whole.
inline void appendPrintable(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  std::size_t plain = 0;  // where the run of bytes not yet appended begins
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != 0x7F && c != 0xC2) continue;
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c == 0xC2 && (next < 0x80 || next > 0x9F)) continue;
    out.append(text.substr(plain, i - plain));
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == 0xC2) {
      out += "\\u00";
      out += kHex[next >> 4];
      out += kHex[next & 0xF];
      ++i;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
    plain = i + 1;
  }
  out.append(text.substr(plain));
}

// `text` as appendPrintable writes it.
inline std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendPrintable(out, text);
  return out;
}

}  // namespace vopa::hostsim
