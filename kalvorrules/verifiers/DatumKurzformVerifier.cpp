/*
 * Checks two short date forms, first by shape and then by comparing digit characters, with
 * istMonat shared by both. Whatever the cause of a failure, the result is the same error id.
 */
#include "kalvorrules/verifiers/DatumKurzformVerifier.h"

#include <string_view>

#include "kalvorrules/base/Regex.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "kalvorrules/verifiers/MusterTest.h"

namespace kalvorrules_54_0 {

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

// The months with 30 days; a month is looked up as a substring.
const std::string monateMit30Tagen = "04,06,09,11";

// A month "MM" from "00" to "12"; its first digit is '0' or '1' by the pattern.
bool istMonat(char erste, char zweite) {
  return !(erste == '0' && zweite == '0') && !(erste == '1' && zweite > '2');
}

}  // namespace

std::int32_t DatumMMJJVerifier::verify(const std::string& value,
                                       const IDefdatenSteuernummer* /*definitions*/) const {
  static const Regex muster("^[0-1][0-9]\\.[0-9]{2}$");
  // passtGanz has to come first: istMonat reads two characters that only a match guarantees.
  if (!passtGanz(value, muster) || !istMonat(value[0], value[1])) {
    return Ids::DATUM_UNGUELTIG;
  }
  return Ids::KEIN_FEHLER;
}

std::int32_t DatumTTMMJJVerifier::verify(const std::string& value,
                                         const IDefdatenSteuernummer* /*definitions*/) const {
  static const Regex muster("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$");
  if (!passtGanz(value, muster)) {
    return Ids::DATUM_UNGUELTIG;
  }
  const std::string monat = value.substr(3, 2);
  const int jahr = (value[6] - '0') * 10 + (value[7] - '0');
  const char tag1 = value[0];
  const char tag2 = value[1];
  if (tag1 == '0' && tag2 == '0') {
    return Ids::DATUM_UNGUELTIG;
  }
  if (monat == "02") {
    // Days from 30 up fail in each year, 29 only when the year is no multiple of 4: 23 % 4 = 3
    // rejects "29.02.23", while "29.02.24" and "29.02.00" pass.
    if (tag1 > '2' || (tag1 == '2' && jahr % 4 != 0 && tag2 > '8')) {
      return Ids::DATUM_UNGUELTIG;
    }
  } else if (monateMit30Tagen.find(monat) != std::string::npos) {
    if (tag1 == '3' && tag2 > '0') {
      return Ids::DATUM_UNGUELTIG;
    }
  } else if (tag1 == '3' && tag2 > '1') {
    return Ids::DATUM_UNGUELTIG;
  }
  // Months such as "00" or "19" ran through the 31-day branch above and are turned away only here.
  return istMonat(value[3], value[4]) ? Ids::KEIN_FEHLER : Ids::DATUM_UNGUELTIG;
}

}  // namespace kalvorrules_54_0
