/*
 * Converts UTF-8 to the ANSI code page by way of UTF-16 and falls back to the input when either
 * stage fails. Pure ASCII skips both stages.
 */
#include "comp/vopaixu2/print/AnsiText.h"

#include <cstdint>
#include <string>

#include "comp/vopaixu2/frame/Logger.h"
#include "host/iface/ILogger.h"
#include "util/platform/FileSystem.h"

namespace vopa::ixu2 {
namespace {

// The file functions of this process use the ANSI code page, never the OEM one.
constexpr const char* kCodePage = "ANSI";

}  // namespace

bool isAscii(const std::string& text) {
  for (const char c : text) {
    // Each byte of a multi-byte UTF-8 character is 0x80 or above, so the first one ends the scan.
    if ((static_cast<unsigned char>(c) & 0x80) != 0) return false;
  }
  return true;
}

std::string utf8ToAnsi(const std::string& text) {
  if (isAscii(text)) return text;
  std::u16string wide;
  std::string ansi;
  bool replaced = false;
  std::uint32_t error = 0;
  // The order matters: toAnsiCodePage reads the wide text that toWide has just filled. An empty
  // result counts as a failure, because empty input has already returned as ASCII.
  if (!util::platform::toWide(text, wide, error) || wide.empty() ||
      !util::platform::toAnsiCodePage(wide, '_', ansi, replaced, error) || ansi.empty()) {
    writeLog(plugin2::iface::kLogWarning, std::string("Konvertierung von UTF-8 in die aktuelle ") +
                                              kCodePage +
                                              "-Codepage fehlgeschlagen: Es wird der "
                                              "Originalstring beibehalten");
    return text;
  }
  if (replaced) {
    writeLog(plugin2::iface::kLogWarning,
             std::string("Problem bei der Konvertierung von UTF-8 in die aktuelle ") + kCodePage +
                 "-Codepage: Mindestens ein Zeichen konnte nicht konvertiert werden und wurde "
                 "durch einen Unterstrich ersetzt");
  }
  return ansi;
}

}  // namespace vopa::ixu2
