#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "host/print2/PrintException.h"

namespace vopa::print2 {

// Stops the print of a block from inside the plug-in's print view (a uniquely named field the
// metadata does not know). The engine and the print loops catch it as a PrintException.
class AbortPrintException final : public PrintException {
 public:
  AbortPrintException(std::string message, std::string sourceFile, std::int32_t line)
      : PrintException(std::move(message), std::move(sourceFile), line) {}
};

}  // namespace vopa::print2
