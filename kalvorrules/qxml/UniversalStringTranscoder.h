#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <xercesc/util/TransService.hpp>

namespace kalvorrules_54_0 {

// Converts the parser's UTF-16 texts to UTF-8. Needs an initialised Xerces-C.
class UniversalStringTranscoder {
 public:
  // Throws std::runtime_error "Could not create UTF-8-std::string transcoder." when no UTF-8
  // transcoder can be had, "Could not create transcoder: Out of memory" when Xerces runs out of
  // memory.
  UniversalStringTranscoder();
  virtual ~UniversalStringTranscoder();
  UniversalStringTranscoder(const UniversalStringTranscoder&) = delete;
  UniversalStringTranscoder& operator=(const UniversalStringTranscoder&) = delete;

  // The UTF-8 form of a null-terminated text; null counts as empty.
  std::string toUtf8(const XMLCh* text) const;
  // Appends the UTF-8 form of length code units (not null-terminated) to out.
  void appendUtf8(const XMLCh* text, std::size_t length, std::string& out) const;

 private:
  std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

}  // namespace kalvorrules_54_0
