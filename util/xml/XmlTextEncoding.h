#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vopa::util::xml {

// What the first bytes of a text show of its encoding, as the parser tells it before it reads
// any declaration: a byte-order mark, "<" in UCS-4, "<?" in UTF-16 or "<?xm" in EBCDIC, else an
// encoding based on ASCII. kUntold: none of these, but a zero byte among the first four, which
// no text in an encoding based on ASCII has there.
enum class FirstBytes { kAsciiBased, kUtf16Little, kUtf16Big, kUcs4, kEbcdic, kUntold };

FirstBytes firstBytes(std::string_view text);

// The family's name: "UTF-16LE", "UTF-16BE", "UCS-4", "EBCDIC"; empty for the others.
std::string_view familyName(FirstBytes first);

// The encoding a document names in its declaration, else the one its first bytes show (a
// byte-order mark or the UTF-16 form of "<?"); empty when neither tells. Read before the
// parser sees the text, so that a document in another encoding is refused as such instead
// of failing in the middle of the decoding.
std::string announcedEncoding(std::string_view text);

// The value of the encoding pseudo-attribute of an XML declaration at the very start of `head`,
// however long the declaration; empty without one.
std::string declaredEncoding(std::string_view head);

// The name is one of UTF-8's, without regard to case and surrounding white space.
bool isUtf8Encoding(std::string_view name);

// The name is one of an 8-bit encoding based on ASCII (ISO-8859-x, Latin-x, windows-125x),
// without regard to case and surrounding white space: the parser reads each byte as one
// character.
bool isSingleByteEncoding(std::string_view name);

// Where a text stops being UTF-8: the byte offset and the line and column the parser would
// give (both 1-based, columns counted in characters).
struct Utf8Fault {
  std::size_t offset = 0;
  std::size_t line = 1;
  std::size_t column = 1;
};

// The first byte that does not begin or continue a well-formed UTF-8 sequence (overlong forms
// and surrogates included); nullopt for a well-formed text.
std::optional<Utf8Fault> findUtf8Fault(std::string_view text);

}  // namespace vopa::util::xml
