/*
 * Defines the accessors for the fixed variable names, each line pairing an accessor with its text.
 * That text is the name under which attendants write a value and the layout reads it, so both
 * depend on its spelling.
 */
#include "host/print2/PrintNames.h"

#include "host/print2/FixedText.h"

namespace vopa::print2 {

LM_PRINT2_FIXED_TEXT(getVOPAPRINT2_CONTEXT_PRINT_MODE, "vopaprint2.context.printMode")
LM_PRINT2_FIXED_TEXT(getPrintOutput_VAR_FIELD_VALUE, "printOutput.field.value")
LM_PRINT2_FIXED_TEXT(getPrintOutput_VAR_FIELD_SBKEY, "printOutput.field.sbKey")
LM_PRINT2_FIXED_TEXT(getPrintOutput_VAR_FIELD_SB, "printOutput.field.sb")
LM_PRINT2_FIXED_TEXT(getPrintOutput_VAR_FIELD_RABEMARKIERUNG, "printOutput.field.rabeMarkierung")
LM_PRINT2_FIXED_TEXT(getPrintOutput_VAR_FIELD_KZ, "printOutput.field.kz")
LM_PRINT2_FIXED_TEXT(getPrintOutput_VAR_FIELD_KZVALUE, "printOutput.field.kzValue")
LM_PRINT2_FIXED_TEXT(getContext_KEY_LETZTER_SB, "context.letzterSachbereich")

}  // namespace vopa::print2
