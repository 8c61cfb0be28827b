#pragma once

#include "generated/vgnanzeigebe_3/Meta_vopa_vgnanzeigebe_3.h"
#include "generated/vgnanzeigebe_3/R_vopa_vgnanzeigebe_3.h"
#include "generated/vgnanzeigebe_3/XRValidator_vopa_vgnanzeigebe_3.h"
#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for VGNAnzeigeBE_3, with its valid example blocks.
namespace vopa_vgnanzeigebe_3::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_vgnanzeigebe_3, R_vopa_vgnanzeigebe_3,
                                     Meta_vopa_vgnanzeigebe_3>;
using Unchecked = UncheckedRun<R_vopa_vgnanzeigebe_3, Meta_vopa_vgnanzeigebe_3>;

// A complete general notification without attachments: a firm in Berlin-Wedding that sets up
// gaming machines for the first time as operator, with a domestic address, its tax number, a
// domestic bank account, no earlier tax registration and one site with two devices. It gives no
// finding; tests change or drop values of it.
Values validNotification();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return validNotification(); }
// A complete notification under paragraph 8 to add to it: the takeover of one device of category
// "1" as operator at one site, and the stock of that category going from 2 to 3.
Values paragraph8Part();

// checkAll with every rule kind on the reference day 15 March 2026, 10:00, the day the tests'
// "today" and "tomorrow" are told against.
ValidationRun checkOnReferenceDay(const Values& values);

}  // namespace vopa_vgnanzeigebe_3::testing
