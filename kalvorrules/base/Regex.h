#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// PCRE2's opaque 8-bit types, so that users of the wrapper need not include pcre2.h.
struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace kalvorrules_54_0 {

// A compiled pattern that matches whole UTF-8 texts: always anchored at both ends.
// Read-only while matching, so one object may serve several threads at once.
class Regex {
 public:
  // Compiles pattern (up to its first NUL) with options | ANCHORED | ENDANCHORED | UTF.
  // Throws std::runtime_error "Pattern <pattern> nicht valide" when it does not compile.
  explicit Regex(const std::string& pattern, std::uint32_t options = 0);
  Regex(const Regex& other);
  Regex(Regex&& other) noexcept;
  Regex& operator=(Regex other) noexcept;
  ~Regex();

  // The compiled pattern; null only for a moved-from object.
  const pcre2_real_code_8* code() const { return code_; }

 private:
  pcre2_real_code_8* code_ = nullptr;
};

// One match of one text against one pattern. Borrows both; they must outlive the matcher.
// Belongs to one thread.
class RegexMatcher {
 public:
  RegexMatcher(const std::string& text, const Regex& regex);
  RegexMatcher(const RegexMatcher&) = delete;
  RegexMatcher& operator=(const RegexMatcher&) = delete;
  ~RegexMatcher();

  // True when the whole text matches. Invalid UTF-8 and PCRE2 errors answer false.
  bool matches();

  // After a successful match: capture group n (0 is the whole match), or the empty text when
  // the pattern has no such group or the group did not take part.
  std::string group(std::uint32_t n) const;

 private:
  const std::string& text_;
  const Regex& regex_;
  pcre2_real_match_data_8* matchData_;
  std::size_t offset_ = 0;
};

}  // namespace kalvorrules_54_0
