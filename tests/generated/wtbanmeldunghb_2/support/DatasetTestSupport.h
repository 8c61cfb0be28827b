#pragma once

#include <string>

#include "generated/wtbanmeldunghb_2/Meta_vopa_wtbanmeldunghb_2.h"
#include "generated/wtbanmeldunghb_2/R_vopa_wtbanmeldunghb_2.h"
#include "generated/wtbanmeldunghb_2/XRValidator_vopa_wtbanmeldunghb_2.h"
#include "tests/generated/common/support/RuleCases.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for WTBAnmeldungHB_2, with its valid example block.
namespace vopa_wtbanmeldunghb_2::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_wtbanmeldunghb_2, R_vopa_wtbanmeldunghb_2,
                                     Meta_vopa_wtbanmeldunghb_2>;
using Unchecked = UncheckedRun<R_vopa_wtbanmeldunghb_2, Meta_vopa_wtbanmeldunghb_2>;

// A complete return (a firm with two sites of 3 and 4 screens, the tax at 60 per screen) without
// attachments; tests change or drop values of it.
Values validReturn();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return validReturn(); }

// The values of the sites dropped from a block.
Values withoutSites(const Values& values);

// The path of a field of site n as the block and the findings write it.
std::string atSite(int n, const std::string& field);

}  // namespace vopa_wtbanmeldunghb_2::testing
