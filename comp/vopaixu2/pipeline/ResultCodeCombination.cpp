/*
 * Folds result codes by rank so that a later success cannot hide an earlier finding: hints then 0
 * stays hints, hints then errors becomes errors, errors then hints stays errors.
 */
#include "comp/vopaixu2/pipeline/ResultCodeCombination.h"

#include "comp/vopaixu2/frame/ResultCodes.h"

namespace vopa::ixu2 {

ResultCode combineResultCodes(ResultCode accumulated, ResultCode next) {
  switch (accumulated) {
    case kVopaOk:
      return next;
    case kVopaGlobalHinweise:
      return next == kVopaOk ? accumulated : next;
    case kVopaGlobalPruefFehler:
      return next == kVopaOk || next == kVopaGlobalHinweise ? accumulated : next;
    default:
      return accumulated;
  }
}

bool isContinuableResult(ResultCode code) {
  return code == kVopaOk || code == kVopaGlobalPruefFehler || code == kVopaGlobalHinweise;
}

}  // namespace vopa::ixu2
