/*
 * Passes the results of getAnwendung, getAppVersion and getDatenart to the base exception together
 * with the message.
 */
#include "kalvorrules/base/ValidatorException.h"

#include "kalvorrules/base/IMetaDataValidierung.h"

namespace kalvorrules_54_0 {

ValidatorException::ValidatorException(const IMetaDataValidierung& metadata,
                                       const std::string& message)
    : KalvorRulesException(metadata.getAnwendung(), metadata.getAppVersion(),
                           metadata.getDatenart(), message) {}

}  // namespace kalvorrules_54_0
