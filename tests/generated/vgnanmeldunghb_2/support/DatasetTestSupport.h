#pragma once

#include <set>
#include <string>

#include "generated/vgnanmeldunghb_2/Meta_vopa_vgnanmeldunghb_2.h"
#include "generated/vgnanmeldunghb_2/R_vopa_vgnanmeldunghb_2.h"
#include "generated/vgnanmeldunghb_2/XRValidator_vopa_vgnanmeldunghb_2.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for VGNAnmeldungHB_2, with its valid example block.
namespace vopa_vgnanmeldunghb_2::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_vgnanmeldunghb_2, R_vopa_vgnanmeldunghb_2,
                                     Meta_vopa_vgnanmeldunghb_2>;
using Unchecked = UncheckedRun<R_vopa_vgnanmeldunghb_2, Meta_vopa_vgnanmeldunghb_2>;

// A complete return of a firm, without attachments: schedule A1 with one place of two devices
// (takings 123.45 and 10.99, tax 24.69 and 2.19) and schedule A2 with one place of two devices
// set up at 400.00 each; the return states both schedule sums and their total. Tests change or
// drop values of it.
Values validReturn();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return validReturn(); }

// The paths of the values: the return's fields and schedule n's roots.
inline const std::string kReturn = "/VGNAnmeldungHB";
inline const std::string kPerson = kReturn + "/Persoenliche_Angaben/NichtNurNatuerlichePerson";
inline const std::string kSums = kReturn + "/Anmeldung/Vergnuegungssteuer";
// Schedule n's tax as the return states it ("/VGNAnmeldungHB/.../A2") and the schedule's total.
std::string returnSum(int n);
std::string scheduleTotal(int n);

// The ids "VGNAnmeld_HB_<from>" to "VGNAnmeld_HB_<to>".
std::set<std::string> ruleIds(int from, int to);

}  // namespace vopa_vgnanmeldunghb_2::testing
