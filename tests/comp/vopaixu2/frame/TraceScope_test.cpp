/*
 * Checks that a trace scope logs an opening line on construction and a closing line on
 * destruction, and that tracing falls silent when the level is not kept or the host offers no
 * logger. The lines are read back through CapturedLog, while threshold and availability are set on
 * the shared HostLogger instance.
 */
#include "comp/vopaixu2/frame/TraceScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vopaixu2/frame/Logger.h"
#include "host/sim/HostLogger.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TraceScope, BracketsTheScopeAtItsLevel) {
  testing::CapturedLog log;
  {
    // The inner block ends the scope before the lines are read; otherwise the closing line would
    // not be there yet.
    TraceScope scope(2, "vopa::ixu2::op");
    writeLog(1, "inside");
  }
  EXPECT_THAT(log.lines(),
              ElementsAre("2 {{ >>vopa::ixu2::op<<", "1 inside", "2 }} >>vopa::ixu2::op<<"));
}

TEST(TraceScope, NameIsEmptyUnlessTheLevelIsKept) {
  testing::CapturedLog log;
  hostsim::HostLogger::instance().setThreshold(2);
  EXPECT_EQ(traceName(2, "vopa::ixu2::op"), "vopa::ixu2::op");
  EXPECT_EQ(traceName(1, "vopa::ixu2::op"), "");
}

TEST(TraceScope, WithoutHostLoggerEveryLineIsDropped) {
  testing::CapturedLog log;
  hostsim::HostLogger::instance().setOffered(false);
  EXPECT_EQ(getLogger(), nullptr);
  EXPECT_FALSE(isLogEnabled(4));
  EXPECT_EQ(traceName(4, "vopa::ixu2::op"), "");
  {
    TraceScope scope(4, "x");
    writeLog(4, "dropped");
  }
  // The switch sits in the shared instance, so the test turns it back on itself.
  hostsim::HostLogger::instance().setOffered(true);
  EXPECT_NE(getLogger(), nullptr);
  EXPECT_THAT(log.lines(), IsEmpty());
}

}  // namespace
}  // namespace vopa::ixu2
