/*
 * Checks the three-valued or/and on the codes 0, 1 and 2 with a full table of the nine pairs, then
 * checks that other codes are refused. In the table the or result equals the smaller code and the
 * and result the larger one, for example 1 and 2 give 1 and 2.
 */
#include "kalvorrules/formats/ConditionResultLogic.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kalvorrules_54_0 {
namespace {

TEST(ConditionResultLogic, ThreeValuedOrAndAnd) {
  struct Case {
    ConditionResult a, b, orResult, andResult;
  };
  const Case cases[] = {
      {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 2, 0, 2}, {1, 0, 0, 1}, {1, 1, 1, 1},
      {1, 2, 1, 2}, {2, 0, 0, 2}, {2, 1, 1, 2}, {2, 2, 2, 2},
  };
  for (const Case& c : cases) {
    // The left operand is the second argument, so c.a is passed last.
    EXPECT_EQ(orConditionResult(c.b, c.a), c.orResult) << c.a << " or " << c.b;
    EXPECT_EQ(andConditionResult(c.b, c.a), c.andResult) << c.a << " and " << c.b;
  }
}

TEST(ConditionResultLogic, RejectsUnknownLeftOperand) {
  for (ConditionResult a : {3, -1}) {
    try {
      orConditionResult(0, a);
      FAIL();
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Invalid validation result type.");
    }
    EXPECT_THROW(andConditionResult(0, a), std::invalid_argument);
  }
  EXPECT_EQ(orConditionResult(7, 2), 7);  // b is not tested
}

}  // namespace
}  // namespace kalvorrules_54_0
