/*
 * Post-processes the text the base class returns: without the leading "Feld" or without any colon
 * it passes unchanged, otherwise the part after the first colon is returned.
 */
#include "kalvorrules/formats/UtilFehlerLookup.h"

#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {

std::string UtilFehlerLookup::getFehlertext(const std::string& errorKey,
                                            std::int32_t fehlerId) const {
  std::string text = DefaultFehlerLookup::getFehlertext(errorKey, fehlerId);
  if (!startsWith(text, "Feld")) {
    return text;
  }
  const auto colon = text.find(':');
  if (colon == std::string::npos) {
    return text;
  }
  // Later colons survive: "Feld 'a': x: y" gives "x: y", and a text that ends at its colon gives
  // an empty string.
  return trimLeft(text.substr(colon + 1), " \t\n\v\f\r");
}

}  // namespace kalvorrules_54_0
