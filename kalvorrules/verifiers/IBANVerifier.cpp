#include "kalvorrules/verifiers/IBANVerifier.h"

#include <optional>
#include <string_view>

#include "kalvorrules/base/Regex.h"
#include "kalvorrules/base/RegexCache.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "kalvorrules/verifiers/IbanLaenderMuster.h"

namespace kalvorrules_54_0 {

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

// The country code of a value of the general IBAN form; nullopt when the form does not match.
std::optional<std::string> laenderCode(const std::string& value, const Regex& form) {
  RegexMatcher matcher(value, form);
  if (!matcher.matches()) {
    return std::nullopt;
  }
  return matcher.group(1);
}

// The whole value matches the country's pattern, compiled on its first use and shared after, and
// a German IBAN has an account number other than ten zeros.
bool passtZumLand(const std::string& value, const std::string& code, std::string_view muster) {
  const Regex& landesMuster = getCachedRegex(std::string(muster));
  RegexMatcher matcher(value, landesMuster);
  if (!matcher.matches()) {
    return false;
  }
  // The German pattern has fixed the length at 22, so the account number can be read.
  return !(code == "DE" && value.compare(12, 10, "0000000000") == 0);
}

constexpr std::size_t kPruefzifferStart = 4;

// ISO 13616 check digits lie between 02 and 98: 00, 01 and 99 leave the same remainder as 97, 98
// and 02, so the remainder test alone would let them through. Both forms have fixed two digits at
// positions 2 and 3.
bool hatGueltigePruefziffer(const std::string& value) {
  const int pruefziffer = (value[2] - '0') * 10 + (value[3] - '0');
  return pruefziffer >= 2 && pruefziffer <= 98 && hasValidIbanPruefziffer(value, kPruefzifferStart);
}

}  // namespace

std::int32_t IBANVerifier::verify(const std::string& value,
                                  const IDefdatenSteuernummer* /*definitions*/) const {
  static const Regex form("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
  const std::optional<std::string> code = laenderCode(value, form);
  if (!code) {
    return Ids::IBAN_FORMAL_UNGUELTIG;
  }
  const std::optional<std::string_view> muster = findIbanLaenderMuster(ibanLaenderMuster(), *code);
  if (!muster) {
    return Ids::IBAN_LAENDERCODE_UNGUELTIG;
  }
  if (!passtZumLand(value, *code, *muster)) {
    return Ids::IBAN_LANDESFORMAT_UNGUELTIG;
  }
  return hatGueltigePruefziffer(value) ? Ids::KEIN_FEHLER : Ids::IBAN_PRUEFZIFFER_UNGUELTIG;
}

std::int32_t IBANinternationalVerifier::verify(const std::string& value,
                                               const IDefdatenSteuernummer* /*definitions*/) const {
  static const Regex form("([A-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
  const std::optional<std::string> code = laenderCode(value, form);
  if (!code) {
    return Ids::IBANINT_FORMAL_UNGUELTIG;
  }
  std::optional<std::string_view> muster = findIbanLaenderMuster(ibanLaenderMusterSepa(), *code);
  if (!muster) {
    muster = findIbanLaenderMuster(ibanLaenderMusterWeitere(), *code);
  }
  // A country in neither table is tested on its check digits alone.
  if (muster && !passtZumLand(value, *code, *muster)) {
    return Ids::IBANINT_LANDESFORMAT_UNGUELTIG;
  }
  return hatGueltigePruefziffer(value) ? Ids::KEIN_FEHLER : Ids::IBANINT_PRUEFZIFFER_UNGUELTIG;
}

}  // namespace kalvorrules_54_0
