#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include "util/platform/xmllimits/Decoding.h"
#include "util/xml/XmlTextEncoding.h"

namespace vopa::hostsim {

// A transfer's markup as the attribute limits read it, in the encoding its first bytes show:
// UTF-8 and the 8-bit encodings based on ASCII as they are, UTF-16 in UTF-8, each code unit on
// its own (a surrogate too), so that names stay as distinct as the parser's hash sees them. Any
// other encoding (UCS-4, EBCDIC, UTF-7, ...) could write a markup
// character in bytes the limits do not see, so such a document is not readable; nor is UTF-16
// declared in a byte order other than its first bytes', which the parser would switch to after
// the declaration. The parser reads source() in encoding() whatever the declaration says, so it
// sees the characters the limits see.
class TransferMarkup final {
 public:
  explicit TransferMarkup(std::string_view document) : text_(document), source_(document) {
    using util::xml::FirstBytes;
    const FirstBytes first = util::xml::firstBytes(document);
    if (first == FirstBytes::kUntold) {
      refusal_ =
          "the transfer is no XML in an encoding the host can tell: a zero byte stands "
          "among its first four bytes";
      return;
    }
    if (first == FirstBytes::kUcs4 || first == FirstBytes::kEbcdic) {
      refuseEncoding(util::xml::familyName(first));
      return;
    }
    if (first == FirstBytes::kUtf16Little || first == FirstBytes::kUtf16Big) {
      const bool little = first == FirstBytes::kUtf16Little;
      little_ = little;
      begin_ = document[0] == '<' || document[1] == '<' ? 0 : 2;
      projected_.reserve(document.size() / 2);
      for (std::size_t i = begin_, unit = 0; i + 1 < document.size(); i += 2, ++unit) {
        if (unit % kStride == 0) strides_.push_back(projected_.size());
        appendUnit(unitAt(i));
      }
      text_ = projected_;
      unit_ = 2;
      encoding_ = util::xml::familyName(first);
      const std::string declared = util::xml::declaredEncoding(text_);
      if (declared.empty()) return;
      if (!startsWithName(declared, {"UTF-16", "UTF16", "UCS-2"})) {
        refusal_ = "the transfer is " + encoding_ +
                   " by its first bytes but declares the encoding '" + declared +
                   "'; the host reads it only where it declares UTF-16 or " + encoding_;
      } else if (!keepsByteOrder(declared, little)) {
        refusal_ = "the host reads no transfer in " + encoding_ + " that declares the encoding '" +
                   declared + "', only one that declares UTF-16 or " + encoding_;
      }
      return;
    }
    // The parser reads what follows a byte-order mark of UTF-8: it would skip the mark only
    // where it reads UTF-8.
    first_ = document.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    source_ = document.substr(first_);
    const std::string declared = util::xml::declaredEncoding(source_);
    if (!declared.empty() &&
        (!isEncodingName(declared) ||
         !startsWithName(declared, {"UTF-8", "UTF8", "US-ASCII", "ASCII", "ISO-8859-", "ISO8859-",
                                    "ISO_8859-", "LATIN1", "WINDOWS-125", "CP125"}))) {
      refuseEncoding(declared);
      return;
    }
    encoding_ = declared.empty() ? "UTF-8" : declared;
    if (util::xml::isSingleByteEncoding(encoding_)) {
      // Names are hashed as the parser's transcoder decodes the bytes; an encoding it has none
      // for, or one that does not keep ASCII, the scan cannot follow.
      const std::optional<xmllimits::Decoding> decoding = xmllimits::Decoding::eightBit(encoding_);
      if (!decoding) {
        refuseEncoding(declared);
        return;
      }
      decoding_ = *decoding;
    }
  }
  TransferMarkup(const TransferMarkup&) = delete;
  TransferMarkup& operator=(const TransferMarkup&) = delete;

  bool readable() const { return refusal_.empty(); }
  // Why the document is not readable.
  const std::string& refusal() const { return refusal_; }
  std::string_view text() const { return text_; }
  // What the parser is to read, and in which encoding.
  std::string_view source() const { return source_; }
  const std::string& encoding() const { return encoding_; }
  // How the parser decodes text(): UTF-8 (UTF-16 is projected to it), or an 8-bit encoding.
  const xmllimits::Decoding& decoding() const { return decoding_; }
  // The position in text() of the parser's source offset in source().
  std::size_t at(XMLFilePos offset) const {
    if (unit_ == 1) return first_ + static_cast<std::size_t>(offset);
    const auto bytes = static_cast<std::size_t>(offset);
    const std::size_t units = bytes > begin_ ? (bytes - begin_) / 2 : 0;
    const std::size_t stride = units / kStride;
    if (stride >= strides_.size()) return projected_.size();
    std::size_t at = strides_[stride];
    for (std::size_t unit = stride * kStride;
         unit < units && begin_ + 2 * unit + 1 < source_.size(); ++unit) {
      at += width(unitAt(begin_ + 2 * unit));
    }
    return at;
  }

 private:
  // Every so many code units the position of the next in the markup, for at().
  static constexpr std::size_t kStride = 64;

  char16_t unitAt(std::size_t i) const {
    const auto low = static_cast<unsigned char>(source_[little_ ? i : i + 1]);
    const auto high = static_cast<unsigned char>(source_[little_ ? i + 1 : i]);
    return static_cast<char16_t>(high << 8 | low);
  }

  static std::size_t width(char16_t unit) { return unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3; }

  void appendUnit(char16_t unit) {
    if (unit < 0x80) {
      projected_ += static_cast<char>(unit);
    } else if (unit < 0x800) {
      projected_ += static_cast<char>(0xC0 | unit >> 6);
      projected_ += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      projected_ += static_cast<char>(0xE0 | unit >> 12);
      projected_ += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
      projected_ += static_cast<char>(0x80 | (unit & 0x3F));
    }
  }

  static std::string upper(std::string_view name) {
    std::string upper;
    for (const char c : name) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
  }

  static bool startsWithName(std::string_view name,
                             std::initializer_list<std::string_view> starts) {
    const std::string upperName = upper(name);
    for (const std::string_view start : starts) {
      if (std::string_view(upperName).starts_with(start)) return true;
    }
    return false;
  }

  // Whether the name has the form of an encoding's name, which the parser checks before it looks
  // for the encoding; the transcoding service is not safe from a name of another form (one of
  // many characters beyond ASCII overruns its buffer).
  static bool isEncodingName(std::string_view name) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(name.front())) return false;
    for (const char c : name) {
      if (!letter(c) && !(c >= '0' && c <= '9') && c != '.' && c != '_' && c != '-') return false;
    }
    return true;
  }

  // Whether the parser, left to itself, would go on in the byte order of the first bytes after
  // a declaration of the name: it keeps that order for its names of UTF-16 as such and of that
  // order, and hands any other name to the transcoding service, which may read the other order.
  static bool keepsByteOrder(std::string_view name, bool little) {
    using xercesc::XMLUni;
    const std::string upperName = upper(name);
    const std::u16string wide(upperName.begin(), upperName.end());
    for (const XMLCh* kept :
         {XMLUni::fgUTF16EncodingString, XMLUni::fgUTF16EncodingString2,
          XMLUni::fgUTF16EncodingString3, XMLUni::fgUTF16EncodingString4,
          XMLUni::fgUTF16EncodingString5, XMLUni::fgUTF16EncodingString6,
          XMLUni::fgUTF16EncodingString7,
          little ? XMLUni::fgUTF16LEncodingString : XMLUni::fgUTF16BEncodingString,
          little ? XMLUni::fgUTF16LEncodingString2 : XMLUni::fgUTF16BEncodingString2}) {
      if (wide == std::u16string_view(kept)) return true;
    }
    return false;
  }

  void refuseEncoding(std::string_view encoding) {
    refusal_ = "the host reads no transfer in the encoding '" + std::string(encoding) +
               "', only in UTF-8, UTF-16 or an 8-bit encoding based on ASCII";
  }

  xmllimits::Decoding decoding_ = xmllimits::Decoding::utf8();
  std::string projected_;
  std::string_view text_;
  std::string_view source_;
  std::string encoding_;
  std::string refusal_;
  std::size_t first_ = 0;
  std::size_t unit_ = 1;
  // UTF-16: its byte order, where its first unit stands, the positions every kStride units.
  bool little_ = true;
  std::size_t begin_ = 0;
  std::vector<std::size_t> strides_;
};

}  // namespace vopa::hostsim
