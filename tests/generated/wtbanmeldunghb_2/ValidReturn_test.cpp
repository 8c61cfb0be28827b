#include <gtest/gtest.h>

#include <vector>

#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_wtbanmeldunghb_2 {
namespace {

using namespace testing;

// The return the rule tests start from passes the formal check and every rule of every kind.
TEST(WtbValidReturn, TheValidReturnGivesNoFinding) {
  for (const int regelart : {0, 1, 3}) {
    SCOPED_TRACE(regelart);
    EXPECT_EQ(Support::check(validReturn(), regelart).findings, std::vector<Finding>{});
  }
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
