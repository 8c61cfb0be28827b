/*
 * Reads a whole text as one int32 through readStrictInteger, with "-" as the permitted sign.
 */
#include "kalvorrules/verifiers/Dezimalzahl.h"

#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {

std::optional<std::int32_t> parseDezimalzahl(std::string_view text) {
  return readStrictInteger<std::int32_t>(text, "-");
}

}  // namespace kalvorrules_54_0
