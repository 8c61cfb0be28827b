#pragma once

#include "kalvorrules/base/KalvorRulesException.h"

namespace kalvorrules_54_0 {

// A Nutzdaten document that cannot be read; the reader throws it with the three names empty.
class XMLException final : public KalvorRulesException {
 public:
  using KalvorRulesException::KalvorRulesException;
};

}  // namespace kalvorrules_54_0
