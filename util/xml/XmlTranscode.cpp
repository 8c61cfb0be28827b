/*
 * Converts between Xerces' 16-bit text and UTF-8 bytes with a transcoder the caller supplies.
 * Towards UTF-8, one transcodeToString does the conversion and settles failures by mode; the
 * shorter overload and assignUtf8's non-ASCII path lead to it. The other direction fills a buffer
 * from Xerces' memory manager, which also takes it back, so Xerces must stay initialised while
 * such a string lives.
 */
#include "util/xml/XmlTranscode.h"

#include <stdexcept>
#include <vector>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/Conversion.h"

namespace vopa::util::xml {

namespace {

// Works per 16-bit unit, so a character stored as a surrogate pair gives two question marks.
std::string asciiFallback(const XMLCh* text, std::size_t length) {
  std::string out;
  out.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    out += text[i] < 128 ? static_cast<char>(text[i]) : '?';
  }
  return out;
}

}  // namespace

std::string transcodeToString(const XMLCh* text, std::size_t length,
                              xercesc::XMLTranscoder& transcoder, TranscodeMode mode) {
  if (text == nullptr) return {};
  if (length == std::string::npos) length = xercesc::XMLString::stringLen(text);
  if (length == 0) return {};
  try {
    const xercesc::TranscodeToStr converted(text, length, &transcoder);
    return std::string(reinterpret_cast<const char*>(converted.str()), converted.length());
  } catch (const xercesc::OutOfMemoryException&) {
    // This type does not derive from XMLException, so it needs its own handler; the result is
    // empty in every mode.
    return {};
  } catch (const xercesc::XMLException& e) {
    switch (mode) {
      case TranscodeMode::kAsciiFallback:
        return asciiFallback(text, length);
      case TranscodeMode::kThrow:
        // The message is transcoded with kEmpty, so a second failure leaves it blank instead of
        // throwing from here again.
        throw std::runtime_error(
            "Fehler beim Transkodieren von Unicode: \"" +
            transcodeToString(e.getMessage(), transcoder, TranscodeMode::kEmpty) +
            "\" Fehlercode: " + toString(static_cast<int>(e.getCode())));
      case TranscodeMode::kEmpty:
        break;
    }
    return {};
  }
}

std::string transcodeToString(const XMLCh* text, xercesc::XMLTranscoder& transcoder,
                              TranscodeMode mode) {
  return transcodeToString(text, std::string::npos, transcoder, mode);
}

void assignUtf8(std::string& out, const XMLCh* text, xercesc::XMLTranscoder& transcoder) {
  out.clear();
  if (text == nullptr) return;
  for (const XMLCh* c = text; *c != 0; ++c) {
    if (*c >= 0x80) {
      // Starts over from the first character: for "aé" the "a" already copied is replaced by the
      // transcoder's whole result.
      out = transcodeToString(text, transcoder, TranscodeMode::kAsciiFallback);
      return;
    }
    out += static_cast<char>(*c);
  }
}

void XercesBufferDeleter::operator()(XMLCh* buffer) const {
  xercesc::XMLPlatformUtils::fgMemoryManager->deallocate(buffer);
}

XercesString transcodeFromString(const std::string& text, xercesc::XMLTranscoder& transcoder) {
  // UTF-8 never yields more 16-bit units than bytes.
  XercesString buffer(static_cast<XMLCh*>(
      xercesc::XMLPlatformUtils::fgMemoryManager->allocate((text.size() + 1) * sizeof(XMLCh))));
  std::vector<unsigned char> charSizes(text.size() + 1);
  const auto* source = reinterpret_cast<const XMLByte*>(text.data());
  std::size_t eaten = 0;
  std::size_t produced = 0;
  while (eaten < text.size()) {
    std::size_t eatenNow = 0;
    const std::size_t producedNow =
        transcoder.transcodeFrom(source + eaten, text.size() - eaten, buffer.get() + produced,
                                 text.size() - produced, eatenNow, charSizes.data());
    // A call that takes no bytes would repeat forever; what was produced so far is kept.
    if (eatenNow == 0) break;
    eaten += eatenNow;
    produced += producedNow;
  }
  // At most text.size() units were produced, so the extra one allocated has room for the zero.
  buffer[produced] = 0;
  return buffer;
}

}  // namespace vopa::util::xml
