#pragma once

#include <string>

#include "generated/vgnanmeldunghh_2/Meta_vopa_vgnanmeldunghh_2.h"
#include "generated/vgnanmeldunghh_2/R_vopa_vgnanmeldunghh_2.h"
#include "generated/vgnanmeldunghh_2/XRValidator_vopa_vgnanmeldunghh_2.h"
#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/common/support/RuleCases.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for VGNAnmeldungHH_2, with its valid example block.
namespace vopa_vgnanmeldunghh_2::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_vgnanmeldunghh_2, R_vopa_vgnanmeldunghh_2,
                                     Meta_vopa_vgnanmeldunghh_2>;

// Paths of the return as the blocks and the findings write them.
inline const std::string kRoot = "/VGNAnmeldungHH";
inline const std::string kPerson = kRoot + "/VGNAnmeldungHH_PersAngaben/NNatPers";
inline const std::string kAddress = kPerson + "/Inlandsadresse";
inline const std::string kTaxes = kRoot + "/VGNAnmeldungHH_BerSteuer";

// A complete return without attachments for March 2025: the Hamburg tax office, a firm with a
// domestic address, Kategorie1 with a stake of 1234.56 and its tax 61.72, Kategorie2 with three
// devices and 240.00, the total 301.72 and the declaration. It gives no finding; tests change or
// drop values of it.
Values validReturn();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return validReturn(); }

}  // namespace vopa_vgnanmeldunghh_2::testing
