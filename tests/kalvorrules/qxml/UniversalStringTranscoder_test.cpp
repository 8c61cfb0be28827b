#include "kalvorrules/qxml/UniversalStringTranscoder.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvorrules_54_0 {
namespace {

// ASCII texts are copied as they are, every other text goes through the parser's transcoder;
// both give the UTF-8 form, appended to what the output holds.
TEST(UniversalStringTranscoder, AppendsTheUtf8FormOfEveryText) {
  const struct {
    std::u16string text;
    std::string utf8;
  } rows[] = {
      {u"", ""},
      {u"Anmeldung_der_KTT", "Anmeldung_der_KTT"},
      {u"\u007F ~", "\x7F ~"},
      {u"Stra\u00DFe",
       "Stra\xC3\x9F"
       "e"},
      {u"\u00E4", "\xC3\xA4"},
      {u"x\u20AC", "x\xE2\x82\xAC"},
      {u"\U0001F600!", "\xF0\x9F\x98\x80!"},
  };
  const UniversalStringTranscoder transcoder;
  for (const auto& row : rows) {
    std::string out = "head:";
    transcoder.appendUtf8(row.text.data(), row.text.size(), out);
    EXPECT_EQ(out, "head:" + row.utf8) << row.utf8;
    EXPECT_EQ(transcoder.toUtf8(row.text.c_str()), row.utf8);
  }
  EXPECT_EQ(transcoder.toUtf8(nullptr), "");
}

}  // namespace
}  // namespace kalvorrules_54_0
