/*
 * Counts how many different values were added, for numbers, texts and dates. What counts as
 * different depends on the type: numbers compare by value, texts by their characters and dates by
 * their flags as well. Absent or incomplete input shows in the flags of the count.
 */
#include "kalvorrules/core/NumberOfDifferentValuesCombiner.h"

#include <gtest/gtest.h>

#include "kalvorrules/base/IXUString.h"
#include "kalvorrules/core/IXUDate.h"
#include "tests/kalvorrules/core/NumberFlags.h"

namespace kalvorrules_54_0 {
namespace {

using test_support::flagsOf;

TEST(NumberOfDifferentValuesCombinerTest, CountsNumbersByValueAndTextsByBytes) {
  NumberOfDifferentValuesCombiner<IXURationalNumber> numbers;
  // 1.0 and 1 are the same number and count once, whereas the texts below keep them apart.
  numbers.add(IXURationalNumber("1.0"), nullptr, true);
  numbers.add(IXURationalNumber("1"), nullptr, true);
  EXPECT_EQ(numbers.result(false).getInt(), 1);
  EXPECT_EQ(flagsOf(numbers.result(false)), "");
  numbers.add(MISSING_NUMBER, nullptr, true);  // no value: counted as lacking
  EXPECT_EQ(numbers.result(false).getInt(), 1);
  EXPECT_EQ(flagsOf(numbers.result(false)), "L");

  NumberOfDifferentValuesCombiner<IXUString> texts;
  for (const char* t : {"a", "b", "a", "1.0", "1"})
    texts.add(IXUString(t, false, false), nullptr, true);
  // a, b, 1.0 and 1; the second a is a duplicate.
  EXPECT_EQ(texts.result(false).getInt(), 4);
  // Passing true marks the input as incomplete, so the same count becomes doubtful both ways.
  EXPECT_EQ(flagsOf(texts.result(true)), "LS");
}

TEST(NumberOfDifferentValuesCombinerTest, DatesDifferByTheirFlagsToo) {
  const IXUDate day(boost::posix_time::ptime(boost::gregorian::date(2025, 1, 1)), false, false);
  NumberOfDifferentValuesCombiner<IXUDate> dates;
  dates.add(day, nullptr, true);
  dates.add(day.asMissing(), nullptr, true);
  // Equal to the first date, flags included, so it does not raise the count of two.
  dates.add(day, nullptr, true);
  const IXURationalNumber count = dates.result(false);
  EXPECT_EQ(count.getInt(), 2);
  EXPECT_EQ(flagsOf(count), "LS");  // one of them is missing
}

}  // namespace
}  // namespace kalvorrules_54_0
