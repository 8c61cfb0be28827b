/*
 * Tests a text value that carries a missing and an invalid flag: its state queries, concatenation
 * and ordering. The constructor takes the text, then the missing flag, then the invalid flag.
 * Concatenation combines the flags of both sides, whereas comparison looks at the text alone.
 */
#include "kalvorrules/base/IXUString.h"

#include <gtest/gtest.h>

#include <set>

#include "kalvorrules/core/RuntimeTexts.h"

namespace kalvorrules_54_0 {
namespace {

IXUString present(const std::string& text) { return IXUString(text, false, false); }

TEST(IXUStringTest, AnswersTheValueQuestionsThroughTheBase) {
  // In these cases hasValue follows the text and not the flags: "0" with both flags set has a
  // value, while an empty text with neither flag has none.
  const struct {
    IXUString value;
    bool invalid, missing, hasValue;
  } cases[] = {
      {MISSING_STRING, false, true, false},
      {INVALID_STRING, true, false, false},
      {IXUString("0", true, true), true, true, true},
      {present("0"), false, false, true},
      {present(""), false, false, false},
  };
  for (const auto& c : cases) {
    const IXUValue& value = c.value;
    EXPECT_EQ(value.isInvalid(), c.invalid) << c.value.getText();
    EXPECT_EQ(value.isMissing(), c.missing) << c.value.getText();
    EXPECT_EQ(value.hasValue(), c.hasValue) << c.value.getText();
  }
}

TEST(IXUStringTest, ConcatenationCombinesFlags) {
  // The sum is missing only if both sides are, but invalid as soon as one side is. In the last
  // case the empty right side adds no text and still passes on its invalid flag.
  const struct {
    IXUString left, right;
    std::string text;
    bool missing, invalid;
  } cases[] = {
      {IXUString("a", true, false), IXUString("b", true, false), "ab", true, false},
      {IXUString("a", true, false), present("b"), "ab", false, false},
      {present("a"), IXUString("b", true, false), "ab", false, false},
      {INVALID_STRING, present("b"), "b", false, true},
      {IXUString("a", true, false), IXUString("", true, true), "a", true, true},
  };
  for (const auto& c : cases) {
    const IXUString sum = c.left + c.right;
    EXPECT_EQ(sum.getText(), c.text);
    EXPECT_EQ(sum.isMissing(), c.missing) << c.text;
    EXPECT_EQ(sum.isInvalid(), c.invalid) << c.text;
  }
}

TEST(IXUStringTest, ConcatenatingPlainTextClearsMissingUnlessEmpty) {
  // Appending empty plain text adds nothing, so the value stays missing; "x" supplies content and
  // clears the flag. The invalid flag survives even then.
  EXPECT_TRUE((MISSING_STRING + std::string()).isMissing());
  const IXUString extended = MISSING_STRING + "x";
  EXPECT_FALSE(extended.isMissing());
  EXPECT_EQ(extended.getText(), "x");
  EXPECT_TRUE((INVALID_STRING + "x").isInvalid());
}

TEST(IXUStringTest, OrdersByUnsignedBytesIgnoringFlags) {
  // Bytes above 0x7F must sort after ASCII. As a signed char, 0xC3 would be -61 and come before
  // "Z" (90); unsigned it is 195 and comes after.
  const struct {
    std::string less, greater;
  } cases[] = {
      {"Z", "\xC3\x84"},
      {"ab", "abc"},
      {"", "a"},
      {"a\x7F", "a\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(present(c.less) < present(c.greater)) << c.less;
    EXPECT_FALSE(present(c.greater) < present(c.less)) << c.less;
  }
  const IXUString plain = present("x");
  const IXUString flagged("x", true, true);
  EXPECT_TRUE(plain == flagged);
  EXPECT_FALSE(plain < flagged);
  EXPECT_FALSE(flagged < plain);
  EXPECT_FALSE(present("x") == present("x "));
  // std::set treats two values as duplicates if neither is less than the other, so the flagged one
  // is not inserted.
  EXPECT_EQ((std::set<IXUString>{plain, flagged}.size()), 1u);
}

TEST(RuntimeTextsTest, LayerCodeTextsAreTheDecimalCodes) {
  EXPECT_EQ(LAYER_CODE_TEXTS[0], "-6");
  EXPECT_EQ(LAYER_CODE_TEXTS[1], "-4");
  EXPECT_EQ(LAYER_CODE_TEXTS[2], "-2");
}

}  // namespace
}  // namespace kalvorrules_54_0
