#include "kalvorrules/base/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kalvorrules_54_0 {
namespace {

// Machine code for the pattern where the library can make it; matching uses it from then on and
// answers as the interpreter does. Without it the interpreter matches.
void compileForSpeed(pcre2_code* code) { pcre2_jit_compile(code, PCRE2_JIT_COMPLETE); }

}  // namespace

Regex::Regex(const std::string& pattern, std::uint32_t options) {
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED,
                        options | PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &errorCode,
                        &errorOffset, nullptr);
  if (code_ == nullptr) {
    throw std::runtime_error("Pattern " + pattern + " nicht valide");
  }
  compileForSpeed(code_);
}

Regex::Regex(const Regex& other)
    : code_(other.code_ == nullptr ? nullptr : pcre2_code_copy(other.code_)) {
  if (other.code_ != nullptr && code_ == nullptr) {
    throw std::bad_alloc();
  }
  // A copy of the code leaves the machine code behind.
  if (code_ != nullptr) compileForSpeed(code_);
}

Regex::Regex(Regex&& other) noexcept : code_(std::exchange(other.code_, nullptr)) {}

Regex& Regex::operator=(Regex other) noexcept {
  std::swap(code_, other.code_);
  return *this;
}

Regex::~Regex() {
  if (code_ != nullptr) {
    pcre2_code_free(code_);
  }
}

RegexMatcher::RegexMatcher(const std::string& text, const Regex& regex)
    : text_(text),
      regex_(regex),
      matchData_(regex.code() == nullptr
                     ? nullptr
                     : pcre2_match_data_create_from_pattern(regex.code(), nullptr)) {}

RegexMatcher::~RegexMatcher() {
  if (matchData_ != nullptr) {
    pcre2_match_data_free(matchData_);
  }
}

bool RegexMatcher::matches() {
  offset_ = 0;
  if (matchData_ == nullptr) {
    return false;
  }
  const auto subject = reinterpret_cast<PCRE2_SPTR>(text_.data());
  int rc = pcre2_match(regex_.code(), subject, text_.size(), offset_, 0, matchData_, nullptr);
  // The machine code has a smaller stack than the interpreter's heap; that text is left to it.
  if (rc == PCRE2_ERROR_JIT_STACKLIMIT) {
    rc = pcre2_match(regex_.code(), subject, text_.size(), offset_, PCRE2_NO_JIT, matchData_,
                     nullptr);
  }
  if (rc < 1) {
    return false;
  }
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
  offset_ = ovector[1];
  return ovector[0] == 0 && ovector[1] == text_.size();
}

std::string RegexMatcher::group(std::uint32_t n) const {
  if (matchData_ == nullptr || n >= pcre2_get_ovector_count(matchData_)) {
    return {};
  }
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
  const PCRE2_SIZE start = ovector[2 * n];
  if (start == PCRE2_UNSET || start >= text_.size()) {
    return {};
  }
  const PCRE2_SIZE end = std::min<PCRE2_SIZE>(ovector[2 * n + 1], text_.size());
  return end > start ? text_.substr(start, end - start) : std::string();
}

}  // namespace kalvorrules_54_0
