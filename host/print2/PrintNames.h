#pragma once

#include <cstdint>
#include <string>

#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// The print modes the engine stores in the global int variable getVOPAPRINT2_CONTEXT_PRINT_MODE.
inline constexpr std::int32_t kPrintModeUnknown = 0;
inline constexpr std::int32_t kPrintModePreview = 1;
inline constexpr std::int32_t kPrintModeLive = 2;
inline constexpr std::int32_t kPrintModeDebug = 3;

// Names of print variables that the engine fixes. The print mode is global (int); the field
// variables are local (text), written per field by the attendants and read by the layout.
VOPA_PRINT2_API const std::string& getVOPAPRINT2_CONTEXT_PRINT_MODE();
VOPA_PRINT2_API const std::string& getPrintOutput_VAR_FIELD_VALUE();
VOPA_PRINT2_API const std::string& getPrintOutput_VAR_FIELD_SBKEY();
VOPA_PRINT2_API const std::string& getPrintOutput_VAR_FIELD_SB();
VOPA_PRINT2_API const std::string& getPrintOutput_VAR_FIELD_RABEMARKIERUNG();
VOPA_PRINT2_API const std::string& getPrintOutput_VAR_FIELD_KZ();
VOPA_PRINT2_API const std::string& getPrintOutput_VAR_FIELD_KZVALUE();
// The global text variable that holds the Sachbereich of the field printed last.
VOPA_PRINT2_API const std::string& getContext_KEY_LETZTER_SB();

}  // namespace vopa::print2
