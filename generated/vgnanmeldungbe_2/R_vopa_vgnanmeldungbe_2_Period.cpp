// The return period: year and month, and the year's mandatory check. Every rule looks once at
// the one period, {-2, 1, 1, 1}.

#include "generated/common/AttachmentRules.h"
#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

using namespace vopa::generated;

// The structural check of the year: the shared mandatory-field form.
void R_vopa_vgnanmeldungbe_2::rkz_vk_vkJahr_req(Controller& controller, const ContextIndex&) const {
  attachment_rules::vkPflichtfeld(controller, "/VGNAnmeldungBE/Anmeldezeitraum/vk_vkJahr_req",
                                  "/VGNAnmeldungBE/Anmeldezeitraum", {-2, 1, 1}, "Jahr",
                                  {-2, 1, 1, 1});
}

}  // namespace vopa_vgnanmeldungbe_2
