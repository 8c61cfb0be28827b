/*
 * Feeds values one by one into combiners that pick the first text, date or range, or the latest
 * and earliest date, and checks how the missing and invalid flags carry over into the result.
 */
#include "kalvorrules/core/FirstValueCombiners.h"

#include <gtest/gtest.h>

#include "kalvorrules/core/DateCombiner.h"

namespace kalvorrules_54_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

// A day in March 2025 with neither the missing nor the invalid flag set.
IXUDate day(int d) { return IXUDate(ptime(date(2025, 3, d)), false, false); }

// The empty text is skipped, x wins together with its missing flag, and the later y changes
// nothing.
TEST(FirstValueCombinersTest, FirstTextIsTheFirstNonEmptyOneWithItsFlags) {
  FirstValueCombinerString first;
  EXPECT_TRUE(first.result(false).isMissing());
  first.add(IXUString("", false, false), nullptr, false);
  first.add(IXUString("x", true, false), nullptr, false);
  first.add(IXUString("y", false, false), nullptr, false);
  const IXUString result = first.result(true);
  EXPECT_EQ(result.getText(), "x");
  EXPECT_TRUE(result.isMissing());
  EXPECT_TRUE(first.invalidValue().isInvalid());
}

// A doubt counts only if it comes before the first date: the missing entries flag day 5, the
// invalid one after it does not. An invalid date in front makes the whole result invalid, even
// though day 6 follows.
TEST(FirstValueCombinersTest, FirstDateCarriesTheDoubtsMetBeforeIt) {
  FirstValueCombinerDate first;
  first.markUndefined(nullptr);
  IXUDate result = first.result(false);
  EXPECT_FALSE(result.hasValue());
  EXPECT_TRUE(result.isMissing());
  EXPECT_FALSE(result.isInvalid());

  first.add(MISSING_DATE, nullptr, false);
  first.add(day(5), nullptr, false);
  first.add(INVALID_DATE, nullptr, false);  // after the point: ignored
  result = first.result(false);
  EXPECT_EQ(result.getTime(), day(5).getTime());
  EXPECT_TRUE(result.isMissing());
  EXPECT_FALSE(result.isInvalid());

  FirstValueCombinerDate invalidFirst;
  invalidFirst.add(INVALID_DATE, nullptr, false);
  invalidFirst.add(day(6), nullptr, false);
  EXPECT_EQ(invalidFirst.result(false), INVALID_DATE);
}

// The second range is flagged missing but comes too late to affect the first.
TEST(FirstValueCombinersTest, FirstRangeNeedsBothPoints) {
  FirstValueCombinerDateRange first;
  const IXUDateRange range(day(1).getTime(), day(9).getTime(), false, false);
  first.add(range, nullptr, false);
  first.add(IXUDateRange(day(2).getTime(), day(3).getTime(), true, false), nullptr, false);
  EXPECT_EQ(first.result(false), range);
  EXPECT_TRUE(first.result(true).isMissing());
  FirstValueCombinerDateRange none;
  none.markUndefined(nullptr);
  EXPECT_EQ(none.result(false), MISSING_DATE_RANGE);
}

// A missing date keeps the extreme found so far, day 3, and adds the flag. An invalid one is
// final: adding day 10 afterwards does not restore a valid result.
TEST(FirstValueCombinersTest, LatestAndEarliestDateBecomeMissingWhenADateLacks) {
  DateCombiner::MaxValueCombiner latest;
  DateCombiner::MinValueCombiner earliest;
  for (int d : {7, 3, 9}) {
    latest.add(day(d), nullptr, false);
    earliest.add(day(d), nullptr, false);
  }
  EXPECT_EQ(latest.result(false), day(9));
  EXPECT_EQ(earliest.result(false), day(3));
  earliest.markUndefined(nullptr);
  EXPECT_EQ(earliest.result(false), day(3).asMissing());
  latest.add(INVALID_DATE, nullptr, false);
  latest.add(day(10), nullptr, false);
  EXPECT_TRUE(latest.result(false).isInvalid());
}

}  // namespace
}  // namespace kalvorrules_54_0
