#pragma once

#include "generated/uenstanmeldungbe_3/Meta_vopa_uenstanmeldungbe_3.h"
#include "generated/uenstanmeldungbe_3/R_vopa_uenstanmeldungbe_3.h"
#include "generated/uenstanmeldungbe_3/XRValidator_vopa_uenstanmeldungbe_3.h"
#include "tests/generated/common/support/RuleCases.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for UENSTAnmeldungBE_3, with its valid example block.
namespace vopa_uenstanmeldungbe_3::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_uenstanmeldungbe_3, R_vopa_uenstanmeldungbe_3,
                                     Meta_vopa_uenstanmeldungbe_3>;

// A complete return (a firm running one location at the current rate, statistics, the
// computation) without attachments; tests change or drop values of it.
Values gueltigeAnmeldung();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return gueltigeAnmeldung(); }

}  // namespace vopa_uenstanmeldungbe_3::testing
