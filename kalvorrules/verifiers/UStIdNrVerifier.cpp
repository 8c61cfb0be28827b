/*
 * Checks VAT ids, either with a country code or as the bare nine German digits. Both verifiers
 * settle form and length first, then pass the national part without its code to the country's
 * validator from the registry. The order of the tests decides which error id a value with several
 * faults gets.
 */
#include "kalvorrules/verifiers/UStIdNrVerifier.h"

#include "kalvorrules/base/Regex.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "kalvorrules/verifiers/MusterTest.h"
#include "kalvorrules/verifiers/UstIdNrValidatorRegistry.h"

namespace kalvorrules_54_0 {

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

}  // namespace

std::int32_t UStIdNrVerifier::verify(const std::string& value,
                                     const IDefdatenSteuernummer* /*definitions*/) const {
  // Only Dutch numbers may hold '+' and '*'; every other country is held to ohneSonderzeichen.
  static const Regex mitSonderzeichen("[A-Z]{2}[a-zA-Z0-9\\+\\*]*");
  static const Regex ohneSonderzeichen("[A-Z]{2}[a-zA-Z0-9]*");
  if (!passtGanz(value, mitSonderzeichen)) {
    return Ids::USTIDNR_FORMAL_UNGUELTIG;
  }
  const std::string code = value.substr(0, 2);
  const std::string national = value.substr(2);
  // German ids need exactly nine characters after the code; the other countries may have 5 to 12.
  if (code == "DE") {
    if (national.size() != 9) {
      return Ids::USTIDNR_LAENGE_DE_UNGUELTIG;
    }
  } else if (national.size() < 5) {
    return Ids::USTIDNR_ZU_KURZ;
  } else if (national.size() > 12) {
    return Ids::USTIDNR_ZU_LANG;
  }
  const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator(code);
  // Tested after the lengths, so a non-Dutch id with '+' or '*' and a wrong length gets the length
  // error.
  if (code != "NL" && !passtGanz(value, ohneSonderzeichen)) {
    return Ids::USTIDNR_UNGUELTIG;
  }
  // A code without a validator counts as invalid, not as unchecked.
  return validator != nullptr && validator->check(national) ? Ids::KEIN_FEHLER
                                                            : Ids::USTIDNR_UNGUELTIG;
}

std::int32_t DeutscheUStIdNrVerifier::verify(const std::string& value,
                                             const IDefdatenSteuernummer* /*definitions*/) const {
  static const Regex muster("[1-9]{1}[0-9]{8}");
  // Length comes before the pattern, which would otherwise report a short value as a form error.
  if (value.size() != 9) {
    return Ids::DE_USTIDNR_LAENGE_UNGUELTIG;
  }
  if (!passtGanz(value, muster)) {
    return Ids::DE_USTIDNR_FORMAL_UNGUELTIG;
  }
  const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator("DE");
  return validator != nullptr && validator->check(value) ? Ids::KEIN_FEHLER
                                                         : Ids::DE_USTIDNR_UNGUELTIG;
}

}  // namespace kalvorrules_54_0
