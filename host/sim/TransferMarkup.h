#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <xercesc/util/XercesDefs.hpp>

#include "util/xml/XmlTextEncoding.h"

namespace vopa::hostsim {

// A transfer's markup as the attribute limits read it, in the encoding the parser finds for the
// document by itself: UTF-8 and the 8-bit encodings based on ASCII as they are, UTF-16 one byte
// per code unit, each beyond ASCII a letter. Any other encoding (UCS-4, EBCDIC, UTF-7, ...) could
// write a markup character in bytes the limits do not see, so such a document is not readable.
class TransferMarkup final {
 public:
  explicit TransferMarkup(std::string_view document) : text_(document) {
    using namespace std::string_view_literals;
    if (document.starts_with("\x00\x00\xFE\xFF"sv) || document.starts_with("\xFF\xFE\x00\x00"sv)) {
      encoding_ = "UCS-4";
      return;
    }
    const bool little = document.starts_with("\xFF\xFE"sv) || document.starts_with("<\0?\0"sv);
    const bool big = document.starts_with("\xFE\xFF"sv) || document.starts_with("\0<\0?"sv);
    if (little || big) {
      const std::size_t begin = document[0] == '<' || document[1] == '<' ? 0 : 2;
      projected_.reserve(document.size() / 2);
      for (std::size_t i = begin; i + 1 < document.size(); i += 2) {
        const auto low = static_cast<unsigned char>(document[little ? i : i + 1]);
        const auto high = static_cast<unsigned char>(document[little ? i + 1 : i]);
        projected_ += high == 0 && low < 0x80 ? static_cast<char>(low) : 'x';
      }
      text_ = projected_;
      unit_ = 2;
      const std::string declared = util::xml::declaredEncoding(text_);
      if (!declared.empty() && !startsWithName(declared, {"UTF-16", "UTF16", "UCS-2"})) {
        encoding_ = declared;
      }
      return;
    }
    // Zero bytes among the first four are a wide encoding other than UTF-16.
    if (document.substr(0, 4).find('\0') != std::string_view::npos) {
      encoding_ = "UCS-4";
      return;
    }
    if (document.starts_with("\x4C\x6F\xA7\x94"sv)) {
      encoding_ = "EBCDIC";
      return;
    }
    first_ = document.starts_with("\xEF\xBB\xBF"sv) ? 3 : 0;
    const std::string declared = util::xml::declaredEncoding(text_.substr(first_));
    if (!declared.empty() &&
        !startsWithName(declared, {"UTF-8", "UTF8", "US-ASCII", "ASCII", "ISO-8859-", "ISO8859-",
                                   "ISO_8859-", "LATIN1", "WINDOWS-125", "CP125"})) {
      encoding_ = declared;
    }
  }
  TransferMarkup(const TransferMarkup&) = delete;
  TransferMarkup& operator=(const TransferMarkup&) = delete;

  bool readable() const { return encoding_.empty(); }
  // The encoding that makes the document not readable.
  const std::string& encoding() const { return encoding_; }
  std::string_view text() const { return text_; }
  // The position in text() of the parser's source offset.
  std::size_t at(XMLFilePos offset) const {
    return first_ + static_cast<std::size_t>(offset) / unit_;
  }

 private:
  static bool startsWithName(std::string_view name,
                             std::initializer_list<std::string_view> starts) {
    std::string upper;
    for (const char c : name) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    for (const std::string_view start : starts) {
      if (std::string_view(upper).starts_with(start)) return true;
    }
    return false;
  }

  std::string projected_;
  std::string_view text_;
  std::string encoding_;
  std::size_t first_ = 0;
  std::size_t unit_ = 1;
};

}  // namespace vopa::hostsim
