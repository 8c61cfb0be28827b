#pragma once

#include "generated/common/AttachmentRules.h"
#include "generated/common/RuleSetFrame.h"
#include "kalvorrules/core/IValidatorIntern.h"
#include "kalvorrules/core/MainValidatorController.h"
#include "kalvorrules/core/ValidationParameters.h"

namespace vopa_wtbanmeldunghb_2 {

class Meta_vopa_wtbanmeldunghb_2;

// The rules of WTBAnmeldungHB_2 (Rules.def) and the lists that run them
// (generated/common/RuleSetFrame.h). Holds no state of a run, so one object serves every run and
// thread. The own rules are defined by family in R_vopa_wtbanmeldunghb_2_<Family>.cpp.
class R_vopa_wtbanmeldunghb_2 final : public kalvorrules_54_0::IValidatorIntern {
 public:
#define LM_RULES_DEF "generated/wtbanmeldunghb_2/Rules.def"
#include "generated/common/RuleSetMembers.inc"

  // The path of the shared file-type rule.
  static constexpr char kFileTypeRulePath[] = "/Anhaenge/Dateitypbeschraenkung_Anh_WTBAnmeldungHB";

  // The metadata is borrowed; it is the process-wide singleton.
  explicit R_vopa_wtbanmeldunghb_2(const Meta_vopa_wtbanmeldunghb_2* meta) : meta_(meta) {}

  const Meta_vopa_wtbanmeldunghb_2* getMeta() const { return meta_; }

 private:
  const Meta_vopa_wtbanmeldunghb_2* meta_;
};

}  // namespace vopa_wtbanmeldunghb_2

#define LM_RULE_SET vopa_wtbanmeldunghb_2::R_vopa_wtbanmeldunghb_2
#define LM_RULES_DEF "generated/wtbanmeldunghb_2/Rules.def"
#include "generated/common/RuleSetTables.inc"
