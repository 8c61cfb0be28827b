// Rules whose bodies come later: declared, reporting nothing.

#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

// Gives rule methods empty bodies, so that a call returns at once, leaves controller and context
// untouched and produces no finding, whatever the return contains.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1125(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1126(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1127(Controller&, const ContextIndex&) const {}
// The parameters have no names because nothing reads them, which also avoids warnings about unused
// parameters. A body that begins to examine the return has to name the controller first, and the
// context index as well if it works on repeated entries.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1340(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1341(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1342(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1343(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1344(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1334(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1128(Controller&, const ContextIndex&) const {}
// The methods return void and record nothing, so a caller cannot tell this silence from a check
// that ran and found the data in order.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1301(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1302(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1303(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1304(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1305(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1306(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1307(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1308(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1309(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1310(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1311(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1312(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1313(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1314(Controller&, const ContextIndex&) const {}
// The numbers jump from 1314 to 1320 here and go back from 1328 to 1315 further down. The order of
// the lines has no effect, as each is a member definition of its own, so look a rule up by its
// number and not by its position.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1320(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1321(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1322(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1328(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1315(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1316(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1317(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1323(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1324(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1325(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1329(Controller&, const ContextIndex&) const {}
// Name, parameter types and the trailing const must match the declaration in the class; dropping
// the const would name a different member and fail to compile.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1318(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1319(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1326(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1327(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1330(Controller&, const ContextIndex&) const {}
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1331(Controller&, const ContextIndex&) const {}

}  // namespace vopa_vgnanmeldungbe_2
