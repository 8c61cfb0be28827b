#pragma once

#include <string>
#include <vector>

#include "generated/uenstanzeigebe_3/Meta_vopa_uenstanzeigebe_3.h"
#include "generated/uenstanzeigebe_3/R_vopa_uenstanzeigebe_3.h"
#include "generated/uenstanzeigebe_3/XRValidator_vopa_uenstanzeigebe_3.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for UENSTAnzeigeBE_3, with its valid example block and
// the attachments as its tests write them.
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
// The attachments part with the reply request "true" and one PDF attachment.
Values oneAttachment();

// Attachment n ("/Anhaenge/Anhaenge/Anhang[n]/...") with those of its fields that are not empty.
Values attachment(int n, const std::string& name, const std::string& type,
                  const std::string& content, const std::string& size);
// A field of attachment n as the findings write it (the first occurrence without brackets).
std::string attachmentField(int n, const std::string& name);

// A finding in short: "F" or "H", the id and the reported field path with its occurrences.
std::string brief(const Finding& finding);
// The short findings of a run whose field path begins with the prefix, in the order filed.
std::vector<std::string> briefFindings(const ValidationRun& run, const std::string& prefix = "/");

}  // namespace vopa_uenstanzeigebe_3::testing
