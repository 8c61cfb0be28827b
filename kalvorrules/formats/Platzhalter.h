#pragma once

#include <string>

namespace kalvorrules_54_0 {

// Renames the German placeholders of a catalogue text to the runtime's names ("$<FeldName>$" to
// "$<fieldName>$", "<MaxLaenge>" to "<maxLength>", …), which the reporters fill. The enumeration
// text of error 97 becomes the "$Feld$" form that the string format fills.
std::string convertPlatzhalter(const std::string& text);

}  // namespace kalvorrules_54_0
