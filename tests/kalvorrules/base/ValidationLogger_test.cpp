/*
 * Checks the logger wrapper used during validation by recording what reaches the logger behind it.
 * Rule messages and durations are written only while trace is enabled, whatever level they carry,
 * whereas the plain level methods pass their text straight on. A duration is measured by taking a
 * start time from now() and handing it back to a logging call, which appends the elapsed
 * microseconds.
 */
#include "kalvorrules/base/ValidationLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/LoggerImpl.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace kalvorrules_54_0 {
namespace {

using fakes::RecordingLogger;
using Line = RecordingLogger::Line;

TEST(ValidationLoggerTest, TracesRulesOnlyWhenTraceIsEnabled) {
  DatenImpl daten;
  const RtExternalIdentifier id("Anmeldung/Zeile", 2, 5, 1);
  for (bool traceOn : {false, true}) {
    RecordingLogger logger = RecordingLogger::allOn();
    // Every other level stays enabled, so an empty record can only come from trace being off. This
    // matters for the messages written at info level, which depend on trace too.
    logger.traceOn = traceOn;
    ValidationLogger log(&logger);
    log.ruleTested("r1");
    log.ruleFires("r1", id, daten);
    log.ruleNotEvaluated("r2", "Bedingung nicht erfuellt.");
    log.logDuration("Die formale Pruefung benoetigt ", log.now());
    log.logRuleDuration("rkz_r1", 1, log.now());

    if (!traceOn) {
      EXPECT_TRUE(logger.lines.empty());
      continue;
    }
    ASSERT_EQ(logger.lines.size(), 5u);
    EXPECT_EQ(logger.lines[0], (Line{"trace", "Regel 'r1' wird geprueft."}));
    EXPECT_EQ(logger.lines[1],
              (Line{"info", "Regel 'r1' feuert fuer '/[1]/Anmeldung[2]/Zeile[5]'"}));
    EXPECT_EQ(logger.lines[2],
              (Line{"info", "Regel <r2> wird nicht ausgewertet. Bedingung nicht erfuellt."}));
    EXPECT_EQ(logger.lines[3].level, "trace");
    EXPECT_THAT(logger.lines[3].text,
                ::testing::MatchesRegex("Die formale Pruefung benoetigt : [0-9]+ microsec"))
        << logger.lines[3].text;
  }
}

TEST(ValidationLoggerTest, RuleDurationShowsIndicesOtherThanOne) {
  const struct {
    int index;
    // MatchesRegex has to match the whole text, so index 1 must leave no brackets behind. The
    // elapsed time varies from run to run, hence any digits are accepted.
    std::string pattern;
  } cases[] = {
      {1, "rkz_r1: [0-9]+ microsec"},
      {3, R"(rkz_r1\(3\): [0-9]+ microsec)"},
      {0, R"(rkz_r1\(0\): [0-9]+ microsec)"},
  };
  for (const auto& c : cases) {
    RecordingLogger logger = RecordingLogger::allOn();
    ValidationLogger log(&logger);
    log.logRuleDuration("rkz_r1", c.index, log.now());
    ASSERT_EQ(logger.lines.size(), 1u);
    EXPECT_THAT(logger.lines[0].text, ::testing::MatchesRegex(c.pattern));
  }
}

TEST(ValidationLoggerTest, NowIsTheZeroTimePointWithoutTrace) {
  RecordingLogger logger = RecordingLogger::allOn();
  logger.traceOn = false;
  // Without trace the start time is a default-constructed time point. Callers may still pass it
  // on, because the duration calls then write nothing.
  EXPECT_EQ(ValidationLogger(&logger).now(), ValidationLogger::TimePoint());
  logger.traceOn = true;
  EXPECT_NE(ValidationLogger(&logger).now(), ValidationLogger::TimePoint());
}

TEST(ValidationLoggerTest, ForwardsPlainLevelsAndQueries) {
  // Only debug and fatal are enabled, yet all six messages are expected: the wrapper does not
  // filter plain messages and leaves that to the logger.
  RecordingLogger logger;
  logger.debugOn = true;
  logger.fatalOn = true;
  ValidationLogger log(&logger);
  log.debug("d");
  log.info("i");
  log.trace("t");
  log.warn("w");
  log.error("e");
  log.fatal("f");
  EXPECT_EQ(logger.lines, (std::vector<Line>{{"debug", "d"},
                                             {"info", "i"},
                                             {"trace", "t"},
                                             {"warn", "w"},
                                             {"error", "e"},
                                             {"fatal", "f"}}));
  EXPECT_TRUE(log.isDebugEnabled());
  EXPECT_FALSE(log.isInfoEnabled());
  EXPECT_FALSE(log.isTraceEnabled());
  EXPECT_FALSE(log.isWarnEnabled());
  EXPECT_FALSE(log.isErrorEnabled());
  EXPECT_TRUE(log.isFatalEnabled());
  EXPECT_EQ(log.getLogger(), &logger);
}

TEST(ValidationLoggerTest, LoggerImplReportsEveryLevelDisabled) {
  LoggerImpl quiet;
  ValidationLogger log(&quiet);
  // One combined check suffices, as a single enabled level would make the whole expression true.
  EXPECT_FALSE(log.isDebugEnabled() || log.isInfoEnabled() || log.isTraceEnabled() ||
               log.isWarnEnabled() || log.isErrorEnabled() || log.isFatalEnabled());
  EXPECT_EQ(log.now(), ValidationLogger::TimePoint());
}

}  // namespace
}  // namespace kalvorrules_54_0
