// The telephone numbers of the three parties, up to two per party.

#include "generated/common/RuleToolkit.h"
#include "generated/vgnanzeigebe_3/R_vopa_vgnanzeigebe_3.h"

namespace vopa_vgnanzeigebe_3 {

using namespace vopa::generated;

#define LM_TELEPHONE_RULE(key, path)                                                         \
  void R_vopa_vgnanzeigebe_3::rkz_##key(Controller& controller, const ContextIndex&) const { \
    RuleScope rule(controller, path, kFehler);                                               \
  }

LM_TELEPHONE_RULE(IntVorw_alleine_0,
                  "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Tel/"
                  "IntVorw_alleine")
LM_TELEPHONE_RULE(
    IntVorw_alleine_1,
    "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation/Tel/IntVorw_alleine")
LM_TELEPHONE_RULE(IntVorw_alleine_2, "/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Tel/IntVorw_alleine")
LM_TELEPHONE_RULE(Tel_vollstaendig_0,
                  "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Tel/"
                  "Tel_vollstaendig")
LM_TELEPHONE_RULE(
    Tel_vollstaendig_1,
    "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation/Tel/Tel_vollstaendig")
LM_TELEPHONE_RULE(Tel_vollstaendig_2, "/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Tel/Tel_vollstaendig")

#undef LM_TELEPHONE_RULE

}  // namespace vopa_vgnanzeigebe_3
