/*
 * Checks the exception's text, error code, copying and place in the standard hierarchy.
 */
#include "util/exception/VopaException.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace vopa::exception {
namespace {

TEST(VopaExceptionTest, NullMessageGivesEmptyText) {
  // The cast types the null as a C string; both constructor forms must turn it into empty text.
  const VopaException withCode(610001014, static_cast<const char*>(nullptr));
  const VopaException withoutCode(static_cast<const char*>(nullptr));
  EXPECT_STREQ(withCode.what(), "");
  EXPECT_EQ(withCode.getErrorCode(), 610001014);
  EXPECT_STREQ(withoutCode.what(), "");
}

TEST(VopaExceptionTest, DefaultsToUnknownCode) {
  EXPECT_EQ(VopaException(std::string("x")).getErrorCode(), 610001001);
  EXPECT_EQ(VopaException("x").getErrorCode(), 610001001);
}

TEST(VopaExceptionTest, CopyAndAssignmentOutliveTheSource) {
  auto source = std::make_unique<VopaException>(610001053, "Zugriff verweigert");
  VopaException copy(*source);
  // Starts with another text and the default code, so the assignment must replace both.
  VopaException assigned("vorher");
  assigned = *source;
  // Destroys the source before the checks, so neither object may still rely on its text.
  source.reset();
  for (const auto* e : {&copy, &assigned}) {
    EXPECT_EQ(e->getErrorCode(), 610001053);
    EXPECT_EQ(e->getMessage(), "Zugriff verweigert");
    EXPECT_STREQ(e->what(), "Zugriff verweigert");
  }
}

TEST(VopaExceptionTest, IsNotARuntimeError) {
  try {
    // Handlers are tried in order, so the runtime_error one must precede its base std::exception
    // to be reachable.
    throw VopaException(1, "m");
  } catch (const std::runtime_error&) {
    FAIL() << "must not be a runtime_error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "m");
  }
}

}  // namespace
}  // namespace vopa::exception
