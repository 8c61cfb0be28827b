#pragma once

#include "generated/uenstanzeigebe_3/Meta_vopa_uenstanzeigebe_3.h"
#include "generated/uenstanzeigebe_3/R_vopa_uenstanzeigebe_3.h"
#include "generated/uenstanzeigebe_3/XRValidator_vopa_uenstanzeigebe_3.h"
#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for UENSTAnzeigeBE_3, with its valid example block.
namespace vopa_uenstanzeigebe_3::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_uenstanzeigebe_3, R_vopa_uenstanzeigebe_3,
                                     Meta_vopa_uenstanzeigebe_3>;

// A complete notification without attachments: a firm opening a guest house in Berlin with a
// domestic address, its tax number, the month as tax period for 24 beds, no tax adviser, a
// domestic IBAN. It gives no finding; tests change or drop values of it.
Values validNotification();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return validNotification(); }

}  // namespace vopa_uenstanzeigebe_3::testing
