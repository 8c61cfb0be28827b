#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// Stops a print: a print class throws it when nothing sensible is left to print. The engine
// catches it at its print call and answers the print with an error; being a std::exception,
// anything the engine lets through is caught by the plug-in's print loop too.
class VOPA_PRINT2_API PrintException : public std::exception {
 public:
  // The message and where it was thrown (source file and line, as __FILE__ and __LINE__ give).
  PrintException(std::string message, std::string sourceFile, std::int32_t line);
  ~PrintException() override;

  const char* what() const noexcept override;
  const std::string& getMessage() const { return message_; }
  const std::string& getSourceFile() const { return sourceFile_; }
  std::int32_t getLine() const { return line_; }

 private:
  std::string message_;
  std::string sourceFile_;
  std::int32_t line_;
};

}  // namespace vopa::print2
