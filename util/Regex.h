#pragma once

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

#include <cstddef>
#include <string>
#include <vector>

namespace vopa::util {

// One compiled PCRE2 pattern; read-only after construction, so threads may share it.
class Regex final {
 public:
  // Compiles the pattern with the option bits, plus PCRE2_UTF when utf is set. Throws
  // std::runtime_error "Pattern <pattern> nicht valide" when it does not compile.
  Regex(const std::string& pattern, bool utf, int options = 0);
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;
  ~Regex();

  const pcre2_code* code() const { return code_; }

 private:
  pcre2_code* code_;
};

// Searches a caller's text with a Regex, one match after the other. Borrows both: the
// subject is read afresh at every search (never copied) and both must outlive the matcher.
// One matcher per thread.
class RegexMatcher final {
 public:
  RegexMatcher(const Regex& regex, const std::string& subject);
  RegexMatcher(const RegexMatcher&) = delete;
  RegexMatcher& operator=(const RegexMatcher&) = delete;
  ~RegexMatcher();

  // Searches from the end of the previous match. False on no match or an engine error
  // (such as invalid UTF-8 under the UTF option); then nothing changes.
  bool find();
  // find from the start of the subject.
  bool findFirst();
  // True when the first match covers the whole subject.
  bool matches();
  // Capture group n of the current match (0 the whole match); empty when the group did not
  // take part or the pattern has no such group.
  std::string group(unsigned n) const;
  // The text between the previous search offset and the current match.
  std::string prefix() const;
  // The text after the current match.
  std::string suffix() const;

 private:
  const std::string& subject_;
  const Regex& regex_;
  pcre2_match_data* matchData_;
  std::vector<std::size_t> groups_;  // start/end pairs of the current match
  std::size_t searchOffset_ = 0;
  std::size_t prefixBegin_ = 0;
  std::size_t prefixEnd_ = 0;
  std::size_t suffixBegin_ = 0;
};

// The Unicode version the engine was built with, as text. Throws std::runtime_error when
// the engine cannot report it.
std::string getUnicodeVersion();

}  // namespace vopa::util
