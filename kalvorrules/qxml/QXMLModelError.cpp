/*
 * Holds the fixed code and text pairs that QXMLNutzdatenHandler reports for an absent or empty
 * version and for attributes beyond the allowed ones.
 */
#include "kalvorrules/qxml/QXMLModelError.h"

namespace kalvorrules_54_0 {

const QXMLModelError kVersionNotSet{"VersionNotSet",
                                    "The version information for the model is not set."};
const QXMLModelError kAnhaengeVersionNotSet{
    "AnhaengeVersionNotSet", "The version for the root group 'Anhaenge' is not set."};
const QXMLModelError kInvalidAttributesPresent{
    "InvalidAttributesPresent", "There are XML elements with additional invalid attributes."};

}  // namespace kalvorrules_54_0
