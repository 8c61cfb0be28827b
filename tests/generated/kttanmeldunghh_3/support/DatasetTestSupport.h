#pragma once

#include "generated/kttanmeldunghh_3/Meta_vopa_kttanmeldunghh_3.h"
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"
#include "generated/kttanmeldunghh_3/XRValidator_vopa_kttanmeldunghh_3.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for KTTAnmeldungHH_3, with its valid example block.
namespace vopa_kttanmeldunghh_3::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_kttanmeldunghh_3, R_vopa_kttanmeldunghh_3,
                                     Meta_vopa_kttanmeldunghh_3>;

// A complete return (a non-natural person with a domestic address, one band, the totals)
// without attachments; tests change or drop values of it.
Values gueltigeAnmeldung();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return gueltigeAnmeldung(); }

}  // namespace vopa_kttanmeldunghh_3::testing
