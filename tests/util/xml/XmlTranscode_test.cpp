/*
 * Checks that UTF-8 text survives the trip into Xerces characters and back, and what null and
 * empty input give.
 */
#include "util/xml/XmlTranscode.h"

#include <gtest/gtest.h>

#include <memory>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

namespace vopa::util::xml {
namespace {

std::unique_ptr<xercesc::XMLTranscoder> utf8Transcoder() {
  xercesc::XMLTransService::Codes result = xercesc::XMLTransService::Ok;
  return std::unique_ptr<xercesc::XMLTranscoder>(
      xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor("UTF-8", result, 4096));
}

TEST(XmlTranscodeTest, RoundTripsUtf8) {
  const auto transcoder = utf8Transcoder();
  // Covers sequences of one to four bytes. The literal is split before "e" because that letter
  // would otherwise be read as part of the hex escape.
  const std::string text =
      "Gr\xC3\xBC\xC3\x9F"
      "e \xE2\x82\xAC \xF0\x9F\x98\x80";
  const XercesString wide = transcodeFromString(text, *transcoder);
  EXPECT_EQ(transcodeToString(wide.get(), *transcoder), text);
  EXPECT_EQ(transcodeToString(nullptr, *transcoder), "");
  EXPECT_EQ(transcodeFromString("", *transcoder)[0], 0);
}

}  // namespace
}  // namespace vopa::util::xml
