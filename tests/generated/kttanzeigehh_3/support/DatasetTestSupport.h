#pragma once

#include "generated/kttanzeigehh_3/Meta_vopa_kttanzeigehh_3.h"
#include "generated/kttanzeigehh_3/R_vopa_kttanzeigehh_3.h"
#include "generated/kttanzeigehh_3/XRValidator_vopa_kttanzeigehh_3.h"
#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/common/support/RuleCases.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for KTTAnzeigeHH_3, with its valid example block.
namespace vopa_kttanzeigehh_3::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_kttanzeigehh_3, R_vopa_kttanzeigehh_3,
                                     Meta_vopa_kttanzeigehh_3>;

// A complete notification without attachments: a firm as operator with a domestic address, one
// business and the start date. Tests change or drop values of it.
Values validNotification();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return validNotification(); }

}  // namespace vopa_kttanzeigehh_3::testing
