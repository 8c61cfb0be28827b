#pragma once

#include <string>

#include "kalvorrules/base/KalvorRulesException.h"

namespace kalvorrules_54_0 {

class IMetaDataValidierung;

// Ends a whole validation run (a missing or failing application condition); the dataset's
// validator logs and rethrows it, the plug-in turns it into an internal error.
class ValidatorException final : public KalvorRulesException {
 public:
  using KalvorRulesException::KalvorRulesException;
  // Named after the dataset of the metadata.
  ValidatorException(const IMetaDataValidierung& metadata, const std::string& message);
};

}  // namespace kalvorrules_54_0
