#pragma once

#include <array>
#include <string>

// Texts the runtime builds once at load time and only reads afterwards.
namespace kalvorrules_54_0 {

// Written by the formal check.
inline const std::string FORMAL_CHECK_MARKER = "X";
// The text of a field without a value.
inline const std::string EMPTY_TEXT;
// Decimal forms of the index-layer codes -6, -4 and -2, in that order.
inline const std::array<std::string, 3> LAYER_CODE_TEXTS = {std::to_string(-6), std::to_string(-4),
                                                            std::to_string(-2)};
// Display texts of the pseudo-field "#LfdNr.AnlageNBez" for the occurrence indexes 1 and 2.
inline const std::array<std::string, 2> PERSON_LABELS = {"steuerpflichtige Person/Ehemann/Person A",
                                                         "Ehefrau/Person B"};
// The catalogue's placeholder for the reported field's value, as the catalogue texts carry it.
inline const std::string FIELD_VALUE_PLACEHOLDER = "$<fieldName>.Value$";
// Numbered-field placeholders; compiled where it is used.
inline const std::string NUMBERED_FIELD_PATTERN = R"(#\d+[+-]\d+)";

}  // namespace kalvorrules_54_0
