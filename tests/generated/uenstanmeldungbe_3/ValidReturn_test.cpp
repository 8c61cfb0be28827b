#include <gtest/gtest.h>

#include <vector>

#include "tests/generated/uenstanmeldungbe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanmeldungbe_3 {
namespace {

using namespace testing;

// The return the rule tests start from passes the formal check and every rule of every kind.
TEST(UenstValidReturn, TheValidReturnGivesNoFinding) {
  for (const int regelart : {0, 1, 3}) {
    SCOPED_TRACE(regelart);
    EXPECT_EQ(Support::check(gueltigeAnmeldung(), regelart).findings, std::vector<Finding>{});
  }
}

}  // namespace
}  // namespace vopa_uenstanmeldungbe_3
