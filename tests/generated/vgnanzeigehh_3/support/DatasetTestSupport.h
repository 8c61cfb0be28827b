#pragma once

#include <string>
#include <vector>

#include "generated/vgnanzeigehh_3/Meta_vopa_vgnanzeigehh_3.h"
#include "generated/vgnanzeigehh_3/R_vopa_vgnanzeigehh_3.h"
#include "generated/vgnanzeigehh_3/XRValidator_vopa_vgnanzeigehh_3.h"
#include "tests/generated/common/support/AttachmentCases.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for VGNAnzeigeHH_3, with its valid example block and
// the paths its tests write.
namespace vopa_vgnanzeigehh_3::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_vgnanzeigehh_3, R_vopa_vgnanzeigehh_3,
                                     Meta_vopa_vgnanzeigehh_3>;
using Unchecked = UncheckedRun<R_vopa_vgnanzeigehh_3, Meta_vopa_vgnanzeigehh_3>;

inline const std::string kRoot = "/VGNAnzeigeHH";
inline const std::string kNotifying =
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter";
inline const std::string kInstaller = "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller";
inline const std::string kSignature = "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift";
inline const std::string kSection1 = "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1";
inline const std::string kSection2 = "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2";

// A complete notification without attachments: a firm notifying the first set-up of two devices
// in one entry of section 1 (old total 10, new total 12), a firm as installer, both with their
// domestic address and tax office, the signature as installer. It gives no finding; tests change
// or drop values of it.
Values validNotification();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return validNotification(); }
// The notification without any device section, for tests that write their own.
Values withoutDevices();

// Path of entry e of a section ("/AngabenSpielgeraet[e]"), and of device d of it, as values and
// findings write them (occurrence 1 without brackets).
std::string entry(const std::string& section, int e);
std::string device(const std::string& section, int e, int d);

// The attachments part with the reply request "true" and no attachment.
Values replyRequested();

}  // namespace vopa_vgnanzeigehh_3::testing
