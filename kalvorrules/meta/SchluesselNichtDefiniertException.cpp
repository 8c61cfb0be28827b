/*
 * Builds a message that quotes the key and keeps the key and entity pointer beside it, so a
 * catcher need not parse the text.
 */
#include "kalvorrules/meta/SchluesselNichtDefiniertException.h"

namespace kalvorrules_54_0 {

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& key,
                                                                     const MetaEntity* entity)
    : std::runtime_error("Unbekannter Schluessel '" + key +
                         "' beim Zugriff auf die Metadatenschnittstelle."),
      key_(key),
      entity_(entity) {}

}  // namespace kalvorrules_54_0
