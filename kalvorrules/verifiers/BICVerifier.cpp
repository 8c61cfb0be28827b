/*
 * Decides a BIC in two steps, its shape by a pattern and then the two captured country letters by
 * binary search in a sorted table, so a malformed text never reaches the lookup.
 */
#include "kalvorrules/verifiers/BICVerifier.h"

#include <algorithm>
#include <array>

#include "kalvorrules/base/Regex.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"

namespace kalvorrules_54_0 {

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

constexpr std::array<std::string_view, 49> kBicLaenderCodes = {
    "AD", "AL", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
    "FI", "FR", "GB", "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI",
    "LT", "LU", "LV", "MC", "MD", "ME", "MF", "MK", "MQ", "MT", "NL", "NO", "PL",
    "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT"};
// binary_search needs ascending order; an entry added out of place stops the build instead of
// being missed at run time.
static_assert(std::is_sorted(kBicLaenderCodes.begin(), kBicLaenderCodes.end()));

}  // namespace

std::span<const std::string_view> bicLaenderCodes() { return kBicLaenderCodes; }

std::int32_t BICVerifier::verify(const std::string& value,
                                 const IDefdatenSteuernummer* /*definitions*/) const {
  static const Regex muster("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
  RegexMatcher matcher(value, muster);
  if (!matcher.matches()) {
    return Ids::BIC_FORMAL_UNGUELTIG;
  }
  // The pattern takes lower case, the table does not: "deutdeff" matches and then fails on "de"
  // with 102.
  const std::string land = matcher.group(1);
  return std::binary_search(kBicLaenderCodes.begin(), kBicLaenderCodes.end(), land)
             ? Ids::KEIN_FEHLER
             : Ids::BIC_LAENDERCODE_UNGUELTIG;
}

}  // namespace kalvorrules_54_0
