/*
 * Checks the high-bit test for ASCII and the conversion from UTF-8 to the ANSI code page. The
 * conversion returns text in either outcome, so the tests read the captured log to tell replaced
 * characters from input that was kept unconverted.
 */
#include "comp/vopaixu2/print/AnsiText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::ixu2 {
namespace {

const std::string kReplaced =
    "Problem bei der Konvertierung von UTF-8 in die aktuelle ANSI-Codepage: Mindestens ein "
    "Zeichen konnte nicht konvertiert werden und wurde durch einen Unterstrich ersetzt";
const std::string kFailed =
    "Konvertierung von UTF-8 in die aktuelle ANSI-Codepage fehlgeschlagen: Es wird der "
    "Originalstring beibehalten";

TEST(AnsiText, AsciiIsTextWithoutHighBit) {
  // 0x7F is the last byte with the high bit clear and 0x80 the first with it set; empty text
  // counts as ASCII.
  EXPECT_TRUE(isAscii(""));
  EXPECT_TRUE(isAscii("T-1 ~\x7F"));
  EXPECT_FALSE(isAscii("T\xC3\xA4"));
  EXPECT_FALSE(isAscii("\x80"));
}

struct AnsiCase {
  std::string utf8;
  std::string ansi;
  std::vector<std::string> warnings;
};

TEST(AnsiText, ConvertsToWindows1252WithUnderscoreForWhatItLacks) {
  const AnsiCase cases[] = {
      {"Ticket-1", "Ticket-1", {}},
      {"Gr\xC3\xBC\xC3\x9F", "Gr\xFC\xDF", {}},
      {"\xE2\x82\xAC 5", "\x80 5", {}},  // the euro sign has a place in the code page
      {"a\xC5\x81:\xE4\xB8\xAD", "a_:_", {kReplaced}},
      {"\xF0\x9F\x98\x80", "_", {kReplaced}},  // one character outside the basic plane
      {"a\xC3", "a\xC3", {kFailed}},           // no UTF-8: kept as it was
  };
  for (const AnsiCase& c : cases) {
    SCOPED_TRACE(c.utf8);
    // A new log for each row keeps earlier warnings out. Two replaced characters, as in "a_:_",
    // still give one warning.
    testing::CapturedLog log;
    EXPECT_EQ(utf8ToAnsi(c.utf8), c.ansi);
    EXPECT_EQ(log.lines(3), c.warnings);
  }
}

}  // namespace
}  // namespace vopa::ixu2
