#include "kalvorrules/qxml/UniversalStringTranscoder.h"

#include <stdexcept>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

namespace kalvorrules_54_0 {
namespace {

constexpr XMLSize_t kBlockSize = 4096;

}  // namespace

UniversalStringTranscoder::UniversalStringTranscoder() {
  using xercesc::XMLPlatformUtils;
  // Without an initialised parser library there is no transcoding service to ask.
  if (XMLPlatformUtils::fgTransService != nullptr) {
    try {
      xercesc::XMLTransService::Codes result = xercesc::XMLTransService::Ok;
      transcoder_.reset(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
          "UTF-8", result, kBlockSize, XMLPlatformUtils::fgMemoryManager));
    } catch (const xercesc::OutOfMemoryException&) {
      throw std::runtime_error("Could not create transcoder: Out of memory");
    }
  }
  if (!transcoder_) throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
}

UniversalStringTranscoder::~UniversalStringTranscoder() = default;

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text) const {
  std::string out;
  if (text != nullptr) appendUtf8(text, xercesc::XMLString::stringLen(text), out);
  return out;
}

void UniversalStringTranscoder::appendUtf8(const XMLCh* text, std::size_t length,
                                           std::string& out) const {
  if (text == nullptr || length == 0) return;
  const std::size_t start = out.size();
  // Most texts are ASCII, whose UTF-8 form is the same bytes: copied and checked in one pass,
  // the code units ORed in blocks of eight.
  out.resize(start + length);
  char* bytes = out.data() + start;
  XMLCh bits = 0;
  std::size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    for (std::size_t k = 0; k < 8; ++k) {
      bits |= text[i + k];
      bytes[i + k] = static_cast<char>(text[i + k]);
    }
  }
  for (; i < length; ++i) {
    bits |= text[i];
    bytes[i] = static_cast<char>(text[i]);
  }
  if (bits < 0x80) return;
  // Four bytes per code unit always suffice, so one call converts everything.
  out.resize(start + 4 * length + 1);
  XMLSize_t eaten = 0;
  const XMLSize_t written =
      transcoder_->transcodeTo(text, length, reinterpret_cast<XMLByte*>(out.data() + start),
                               4 * length + 1, eaten, xercesc::XMLTranscoder::UnRep_RepChar);
  out.resize(start + written);
}

}  // namespace kalvorrules_54_0
