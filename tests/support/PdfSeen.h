#pragma once

#include <zlib.h>

#include <string>

#include "util/Base64.h"

namespace lm_test {

// A PDF as a comparable line: its size and checksum, without its creation time.
inline std::string pdfSeen(std::string bytes) {
  if (bytes.rfind("%PDF-", 0) != 0) return "no PDF";
  const std::string key = "/CreationDate (";
  if (const std::size_t at = bytes.find(key); at != std::string::npos) {
    const std::size_t end = bytes.find(')', at);
    if (end != std::string::npos) bytes.erase(at + key.size(), end - at - key.size());
  }
  return "PDF " + std::to_string(bytes.size()) + " " +
         std::to_string(::crc32(0, reinterpret_cast<const Bytef*>(bytes.data()),
                                static_cast<uInt>(bytes.size())));
}

// The blocks a transform wrote, each PDF in its comparable form.
inline std::string transformedSeen(const std::string& xml) {
  std::string seen;
  std::size_t from = 0;
  for (std::size_t open; (open = xml.find("<Pdf>", from)) != std::string::npos;) {
    const std::size_t close = xml.find("</Pdf>", open);
    if (close == std::string::npos) break;
    seen += xml.substr(from, open + 5 - from) +
            pdfSeen(vopa::util::base64Decode(xml.substr(open + 5, close - open - 5)));
    from = close;
  }
  return seen + xml.substr(from);
}

}  // namespace lm_test
