/*
 * Checks the two rules for result codes while processing steps run one after the other.
 * combineResultCodes folds the next step's code into the accumulated one, and isContinuableResult
 * tells whether later steps may still run. Both are pure table checks with no shared state.
 */
#include "comp/vopaixu2/pipeline/ResultCodeCombination.h"

#include <gtest/gtest.h>

namespace vopa::ixu2 {
namespace {

constexpr plugin2::iface::ResultCode kOk = 0;
constexpr plugin2::iface::ResultCode kFehler = 610001002;
constexpr plugin2::iface::ResultCode kHinweise = 610001003;
constexpr plugin2::iface::ResultCode kZuGross = 610001026;
constexpr plugin2::iface::ResultCode kEingefuegt = 610301106;

struct Combination {
  plugin2::iface::ResultCode accumulated;
  plugin2::iface::ResultCode next;
  plugin2::iface::ResultCode expected;
};

TEST(ResultCodeCombination, HintsGiveWayErrorsGiveWayToFailuresOtherCodesStick) {
  // Order matters: a hint followed by an error gives the error, and an error followed by a hint
  // keeps it. kZuGross stays even when kEingefuegt follows, whereas kFehler gives way to it.
  const Combination cases[] = {
      {kOk, kOk, kOk},
      {kOk, kHinweise, kHinweise},
      {kOk, kEingefuegt, kEingefuegt},
      {kHinweise, kOk, kHinweise},
      {kHinweise, kFehler, kFehler},
      {kHinweise, kZuGross, kZuGross},
      {kFehler, kOk, kFehler},
      {kFehler, kHinweise, kFehler},
      {kFehler, kEingefuegt, kEingefuegt},
      {kZuGross, kOk, kZuGross},
      {kZuGross, kFehler, kZuGross},
      {kZuGross, kEingefuegt, kZuGross},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(combineResultCodes(c.accumulated, c.next), c.expected)
        << c.accumulated << " then " << c.next;
  }
}

TEST(ResultCodeCombination, OnlyOkErrorsAndHintsLetARunGoOn) {
  // 610001001 has no constant above and stands for codes outside the three continuable ones, which
  // stop a run.
  const std::pair<plugin2::iface::ResultCode, bool> cases[] = {
      {kOk, true},       {kFehler, true},      {kHinweise, true},
      {kZuGross, false}, {kEingefuegt, false}, {610001001, false},
  };
  for (const auto& [code, continuable] : cases) {
    EXPECT_EQ(isContinuableResult(code), continuable) << code;
  }
}

}  // namespace
}  // namespace vopa::ixu2
