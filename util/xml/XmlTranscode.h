#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace vopa::util::xml {

// What to do when the transcoder refuses a text.
enum class TranscodeMode : int {
  kAsciiFallback = 0,  // one byte per character: below 128 the character, else "?"
  kThrow = 1,          // std::runtime_error "Fehler beim Transkodieren von Unicode: ..."
  kEmpty = 2,          // the empty text
};

// Parser text to UTF-8 through `transcoder` (one for "UTF-8"). Null or empty input gives the
// empty text; `length` npos means up to the terminating zero.
std::string transcodeToString(const XMLCh* text, std::size_t length,
                              xercesc::XMLTranscoder& transcoder, TranscodeMode mode);
std::string transcodeToString(const XMLCh* text, xercesc::XMLTranscoder& transcoder,
                              TranscodeMode mode = TranscodeMode::kAsciiFallback);

// Replaces `out` with transcodeToString(text, transcoder, kAsciiFallback), reusing its storage;
// a text of ASCII characters alone is copied without the transcoder.
void assignUtf8(std::string& out, const XMLCh* text, xercesc::XMLTranscoder& transcoder);

// Frees a buffer from Xerces' memory manager.
struct XercesBufferDeleter {
  void operator()(XMLCh* buffer) const;
};
using XercesString = std::unique_ptr<XMLCh[], XercesBufferDeleter>;

// UTF-8 text to a zero-terminated parser text; throws the Xerces exception for bad input.
XercesString transcodeFromString(const std::string& text, xercesc::XMLTranscoder& transcoder);

}  // namespace vopa::util::xml
