#pragma once

#include "generated/common/AttachmentRules.h"
#include "generated/common/RuleSetFrame.h"
#include "kalvorrules/core/IValidatorIntern.h"
#include "kalvorrules/core/MainValidatorController.h"
#include "kalvorrules/core/ValidationParameters.h"

namespace vopa_vgnanzeigehh_3 {

class Meta_vopa_vgnanzeigehh_3;

// The rules of VGNAnzeigeHH_3 (Rules.def) and the lists that run them
// (generated/common/RuleSetFrame.h). Holds no state of a run, so one object serves every run and
// thread. The own rules are defined by family in R_vopa_vgnanzeigehh_3_<Family>.cpp.
class R_vopa_vgnanzeigehh_3 final : public kalvorrules_54_0::IValidatorIntern {
 public:
#define LM_RULES_DEF "generated/vgnanzeigehh_3/Rules.def"
#include "generated/common/RuleSetMembers.inc"

  // The path of the shared file-type rule.
  static constexpr char kFileTypeRulePath[] = "/Anhaenge/Dateitypbeschraenkung_Anh_VGNAnzeigeHH";

  // The metadata is borrowed; it is the process-wide singleton.
  explicit R_vopa_vgnanzeigehh_3(const Meta_vopa_vgnanzeigehh_3* meta) : meta_(meta) {}

  const Meta_vopa_vgnanzeigehh_3* getMeta() const { return meta_; }

 private:
  const Meta_vopa_vgnanzeigehh_3* meta_;
};

}  // namespace vopa_vgnanzeigehh_3

#define LM_RULE_SET vopa_vgnanzeigehh_3::R_vopa_vgnanzeigehh_3
#define LM_RULES_DEF "generated/vgnanzeigehh_3/Rules.def"
#include "generated/common/RuleSetTables.inc"
