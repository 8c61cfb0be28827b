/*
 * Defines the property-name getters, one macro expansion each, so that code filling a data item
 * and code reading it share the same key text.
 */
#include "host/print2/DataItemSetVOPAData2.h"

#include "host/print2/FixedText.h"

namespace vopa::print2 {

// Each expansion is a complete function definition, so no semicolon follows it. The texts serve as
// lookup keys and EntryMap matches names exactly: an entry put under "Mzi" is not found as "mzi",
// so changing a text here also breaks any code that spells the old one out.
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyFeldkennung, "Feldkennung")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyKennzahl, "Kennzahl")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyKennzahl_ignoriert, "Kennzahl_ignoriert")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyLfdnr_vordruck, "Lfdnr_vordruck")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyMzi, "Mzi")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertySachbereich, "Sachbereich")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertySonderdruck, "Sonderdruck")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyUntersachbereich, "Untersachbereich")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyWert, "Wert")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyWertlaenge, "Wertlaenge")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyFormat, "Format")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyAnzahlnachkommastellen,
                     "Anzahlnachkommastellen")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyIndex, "Index")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyFeldformat, "Feldformat")
LM_PRINT2_FIXED_TEXT(DataItemSetVOPAData2::getPropertyReferenzId, "ReferenzId")

}  // namespace vopa::print2
