#pragma once

#include <memory>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::lindmoor {

// The per-block step that validates a block with the dataset's validator (borrowed; it must
// outlive the step).
std::unique_ptr<ixu2::INutzdatenProcessingStep> createValidationStep(
    kalvorrules_54_0::IXRValidator& validator);

}  // namespace vopa::lindmoor
