/*
 * Checks three kinds of German identification number, testing the form first because the later
 * steps read digits at fixed places. The personal number then has to pass a digit rule and a check
 * digit, while both business numbers hand the nine digits after "DE" to the shared validator that
 * admits a leading zero.
 */
#include "kalvorrules/verifiers/IdentifikationsnummerVerifier.h"

#include <array>

#include "kalvorrules/base/Regex.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "kalvorrules/verifiers/MusterTest.h"
#include "kalvorrules/verifiers/PruefzifferRoutinen.h"
#include "kalvorrules/verifiers/UstIdNrLaenderValidatoren.h"
#include "kalvorrules/verifiers/UstIdNrValidatorRegistry.h"

namespace kalvorrules_54_0 {

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

// Of the first ten digits exactly one may occur more than once, at most three times and never
// three times in a row.
bool erfuelltZiffernregel(const std::string& zehn) {
  // The characters index this array directly, so the caller must pass digits only; the pattern in
  // IdNrVerifier::verify sees to that.
  std::array<int, 10> anzahl{};
  for (const char c : zehn) {
    ++anzahl[c - '0'];
  }
  int mehrfach = -1;
  for (int ziffer = 0; ziffer < 10; ++ziffer) {
    if (anzahl[ziffer] > 3) {
      return false;
    }
    if (anzahl[ziffer] >= 2) {
      if (mehrfach >= 0) {
        return false;
      }
      mehrfach = ziffer;
    }
  }
  // Ten different digits, as in 0123456789, leave mehrfach at -1 and fail; 1123456789 passes with
  // 1 as the repeated digit.
  return mehrfach >= 0 &&
         zehn.find(std::string(3, static_cast<char>('0' + mehrfach))) == std::string::npos;
}

bool istDeutscheNummerMitNull(const std::string& neunZiffern) {
  return UstIdNrValidatorRegistry::getInstance().getDeutschlandValidatorFuehrendeNull().check(
      neunZiffern);
}

}  // namespace

std::int32_t IdNrVerifier::verify(const std::string& value,
                                  const IDefdatenSteuernummer* /*definitions*/) const {
  static const Regex muster("[0-9]{11}");
  // Tested before the pattern, so that ten digits give the length id and not the form id.
  if (value.size() != 11) {
    return Ids::IDNR_LAENGE_UNGUELTIG;
  }
  if (!passtGanz(value, muster)) {
    return Ids::IDNR_FORMAL_UNGUELTIG;
  }
  if (!erfuelltZiffernregel(value.substr(0, 10))) {
    return Ids::IDNR_ZIFFERNREGEL_VERLETZT;
  }
  if (iso7064Mod11_10Pruefziffer(parseDigitVector(value), 10) != value[10] - '0') {
    return Ids::IDNR_PRUEFZIFFER_UNGUELTIG;
  }
  // Tested last, so the test-number id means that the other tests have passed.
  return value[0] == '0' ? Ids::IDNR_TESTNUMMER : Ids::KEIN_FEHLER;
}

std::int32_t WIdNrVerifier::verify(const std::string& value,
                                   const IDefdatenSteuernummer* /*definitions*/) const {
  static const Regex muster("DE[0-9]{9}");
  if (!passtGanz(value, muster)) {
    return Ids::WIDNR_FORMAL_UNGUELTIG;
  }
  return istDeutscheNummerMitNull(value.substr(2)) ? Ids::KEIN_FEHLER : Ids::WIDNR_UNGUELTIG;
}

std::int32_t WIdNrUVerifier::verify(const std::string& value,
                                    const IDefdatenSteuernummer* /*definitions*/) const {
  // The alternatives fix the place of the first digit other than 0, so 00042 fits the second one
  // and 00000 fits none.
  static const Regex muster(
      "(DE[0-9]{9})-(0000[1-9]|000[1-9][0-9]|00[1-9][0-9]{2}|0[1-9][0-9]{3}|[1-9][0-9]{4})");
  RegexMatcher matcher(value, muster);
  if (!matcher.matches()) {
    return Ids::WIDNRU_FORMAL_UNGUELTIG;
  }
  return istDeutscheNummerMitNull(matcher.group(1).substr(2)) ? Ids::KEIN_FEHLER
                                                              : Ids::WIDNRU_UNGUELTIG;
}

}  // namespace kalvorrules_54_0
