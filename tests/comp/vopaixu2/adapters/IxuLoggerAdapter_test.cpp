/*
 * Checks the logger adapter that passes the validator's messages on to the host log. One test
 * compares the written lines, with their prefix and level number. The others ask which levels are
 * reported as enabled, which for debug and trace depends on a setting read through the host
 * context. The adapter also works with a null context.
 */
#include "comp/vopaixu2/adapters/IxuLoggerAdapter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "host/iface/FactoryFunc.h"
#include "host/iface/SettingKeys.h"
#include "host/sim/HostEnvironment.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;

TEST(IxuLoggerAdapter, PrefixesEveryLineAndMapsTheLevels) {
  testing::CapturedLog log;
  IxuLoggerAdapter logger(nullptr);
  logger.trace("t");
  logger.debug("d");
  logger.info("i");
  logger.warn("w");
  logger.error("e");
  logger.fatal("f");
  // Debug and info share level 1, error and fatal share level 4. Trace and debug are written
  // although a null context reports them as disabled, so it is up to the caller to ask first.
  EXPECT_THAT(log.lines(),
              ElementsAre("0 IXU  t", "1 IXU  d", "1 IXU  i", "3 IXU  w", "4 IXU  e", "4 IXU  f"));
}

TEST(IxuLoggerAdapter, DebugAndTraceFollowTheLoggingSetting) {
  struct Case {
    std::optional<std::string> setting;
    bool enabled;
  };
  // An unreadable text such as "vielleicht" counts as off, like a setting that is not there.
  const Case cases[] = {
      {"true", true}, {"1", true}, {"false", false}, {"vielleicht", false}, {std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting.value_or("<unset>"));
    hostsim::HostEnvironment environment;
    if (c.setting) environment.settings().set(plugin2::iface::kSettingIxuLogging, *c.setting);
    const auto context = environment.createContext();
    const IxuLoggerAdapter logger(context.get());
    EXPECT_EQ(logger.isDebugEnabled(), c.enabled);
    EXPECT_EQ(logger.isTraceEnabled(), c.enabled);
    EXPECT_TRUE(logger.isInfoEnabled());
    EXPECT_TRUE(logger.isWarnEnabled());
    EXPECT_TRUE(logger.isErrorEnabled());
    EXPECT_TRUE(logger.isFatalEnabled());
  }
}

TEST(IxuLoggerAdapter, WithoutSettingsDebugIsOff) {
  hostsim::HostEnvironment environment;
  // The setting is switched on, so the "off" below can come from nothing but the withdrawn
  // settings factory.
  environment.settings().set(plugin2::iface::kSettingIxuLogging, "true");
  environment.setOffered(plugin2::iface::kFactorySettings, false);
  const auto context = environment.createContext();
  EXPECT_FALSE(IxuLoggerAdapter(context.get()).isDebugEnabled());
  EXPECT_FALSE(IxuLoggerAdapter(nullptr).isTraceEnabled());
}

}  // namespace
}  // namespace vopa::ixu2
