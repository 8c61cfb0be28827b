#include "kalvorrules/core/SubVector.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kalvorrules_54_0 {
namespace {

TEST(SubVectorTest, CutsAndPadsWithZeros) {
  const std::vector<int> source{1, 2, 3};
  const struct {
    int from, to;
    std::vector<int> result;
  } cases[] = {
      {1, 5, {2, 3, 0, 0}}, {3, 3, {}}, {3, 5, {}}, {1, 1, {}}, {0, 2, {1, 2}}, {0, 3, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(subVector(source, c.from, c.to), c.result) << c.from << ".." << c.to;
  }
}

TEST(SubVectorTest, RefusesIncompatibleBounds) {
  const std::vector<int> source{1, 2, 3};
  try {
    subVector(source, 4, 5);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "Value for params i_from (4), i_to (5) and the size of input vector i_source (3) "
                 "are incompatible.");
  }
  EXPECT_THROW(subVector(source, 2, 1), std::invalid_argument);
  EXPECT_THROW(subVector(source, -1, 2), std::invalid_argument);
}

}  // namespace
}  // namespace kalvorrules_54_0
