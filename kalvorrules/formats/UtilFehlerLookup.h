#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/formats/DefaultFehlerLookup.h"

namespace kalvorrules_54_0 {

// The catalogue for texts that go inside other messages: a predefined-type text that begins
// with "Feld" and holds a colon loses everything up to the first colon and the white space
// after it ("Feld '$<fieldName>$': Ungültige …" gives "Ungültige …").
class UtilFehlerLookup final : public DefaultFehlerLookup {
 public:
  using DefaultFehlerLookup::getFehlertext;

  std::string getFehlertext(const std::string& errorKey, std::int32_t fehlerId) const override;
};

}  // namespace kalvorrules_54_0
