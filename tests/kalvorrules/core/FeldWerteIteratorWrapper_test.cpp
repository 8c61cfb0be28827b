/*
 * Checks that the wrapper walks the values of a data block, logs its steps when it has a logger,
 * and throws instead of reading past the end. Callers are expected to ask hasNext() before
 * current().
 */
#include "kalvorrules/core/FeldWerteIteratorWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace kalvorrules_54_0 {
namespace {

TEST(FeldWerteIteratorWrapperTest, WalksEveryValueAndRefusesToReadPastTheEnd) {
  DatenImpl daten;
  daten.addWert(RtExternalIdentifier("/A/B", {1, 1}, -2), "x");
  fakes::RecordingLogger log = fakes::RecordingLogger::allOn();
  FeldWerteIteratorWrapper values(&log, daten.createIterator());
  ASSERT_TRUE(values.hasNext());
  EXPECT_EQ(values.current()->getName(), "/A/B");
  values.next();
  EXPECT_FALSE(values.hasNext());
  try {
    values.current();
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    // The message contains the iterator's address, which differs from run to run, so a pattern
    // matches it.
    EXPECT_THAT(e.what(), ::testing::MatchesRegex("Es wird versucht das aktuelle Element fuer den "
                                                  "FeldWerteIterator @0x[0-9a-f]+ abzufragen, "
                                                  "aber dieser iterator ist nicht gueltig\\."));
  }
  // Construction, the first current(), next() and the failing current() write one line each; the
  // hasNext() calls write none.
  ASSERT_EQ(log.lines.size(), 4u);
  EXPECT_THAT(log.lines[0].text, ::testing::StartsWith("Neuer FeldWerteIteratorWrapper fuer "));
  EXPECT_THAT(log.lines[1].text, ::testing::EndsWith(">."));
  EXPECT_THAT(log.lines[2].text, ::testing::EndsWith(" wird weitergeschaltet."));
  EXPECT_EQ(log.lines[3].level, "error");
}

// A null logger is allowed, and the end of the data still raises the same exception type.
TEST(FeldWerteIteratorWrapperTest, WorksWithoutLogger) {
  DatenImpl daten;
  FeldWerteIteratorWrapper values(nullptr, daten.createIterator());
  EXPECT_FALSE(values.hasNext());
  EXPECT_THROW(values.current(), std::runtime_error);
}

}  // namespace
}  // namespace kalvorrules_54_0
