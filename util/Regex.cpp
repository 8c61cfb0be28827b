#include "util/Regex.h"

#include <new>
#include <stdexcept>

namespace vopa::util {
namespace {

// The subject may have been replaced since the match; never read beyond its end.
std::string slice(const std::string& text, std::size_t begin, std::size_t end) {
  if (begin >= text.size() || end <= begin) return {};
  return text.substr(begin, end - begin);
}

}  // namespace

Regex::Regex(const std::string& pattern, bool utf, int options) {
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  const auto flags = static_cast<std::uint32_t>(options) | (utf ? PCRE2_UTF : 0u);
  code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED, flags,
                        &errorCode, &errorOffset, nullptr);
  if (code_ == nullptr) throw std::runtime_error("Pattern " + pattern + " nicht valide");
}

Regex::~Regex() { pcre2_code_free(code_); }

RegexMatcher::RegexMatcher(const Regex& regex, const std::string& subject)
    : subject_(subject),
      regex_(regex),
      matchData_(pcre2_match_data_create_from_pattern(regex.code(), nullptr)) {
  if (matchData_ == nullptr) throw std::bad_alloc();
}

RegexMatcher::~RegexMatcher() { pcre2_match_data_free(matchData_); }

bool RegexMatcher::find() {
  if (searchOffset_ > subject_.size()) return false;
  const int rc = pcre2_match(regex_.code(), reinterpret_cast<PCRE2_SPTR>(subject_.data()),
                             subject_.size(), searchOffset_, 0, matchData_, nullptr);
  if (rc < 1) return false;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
  // A later failed search may scribble over the match data; keep this match's groups.
  groups_.assign(ovector, ovector + 2 * pcre2_get_ovector_count(matchData_));
  prefixBegin_ = searchOffset_;
  prefixEnd_ = ovector[0];
  suffixBegin_ = ovector[1];
  searchOffset_ = ovector[1];
  return true;
}

bool RegexMatcher::findFirst() {
  searchOffset_ = 0;
  return find();
}

bool RegexMatcher::matches() {
  return findFirst() && prefixEnd_ == 0 && suffixBegin_ == subject_.size();
}

std::string RegexMatcher::group(unsigned n) const {
  if (2 * static_cast<std::size_t>(n) + 1 >= groups_.size()) return {};
  const std::size_t begin = groups_[2 * n];
  const std::size_t end = groups_[2 * n + 1];
  if (begin == PCRE2_UNSET || end == PCRE2_UNSET) return {};
  return slice(subject_, begin, end);
}

std::string RegexMatcher::prefix() const { return slice(subject_, prefixBegin_, prefixEnd_); }

std::string RegexMatcher::suffix() const { return slice(subject_, suffixBegin_, subject_.size()); }

std::string getUnicodeVersion() {
  const int length = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, nullptr);
  if (length < 0) throw std::runtime_error("getUnicodeVersion: Buffersize nicht korrekt");
  std::vector<PCRE2_UCHAR> buffer(static_cast<std::size_t>(length) + 1, 0);
  if (pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, buffer.data()) < 0) {
    throw std::runtime_error("getUnicodeVersion: Fehler in Funktionsaufruf");
  }
  return std::string(reinterpret_cast<const char*>(buffer.data()));
}

}  // namespace vopa::util
