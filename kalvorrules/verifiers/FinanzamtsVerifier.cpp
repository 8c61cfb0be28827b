#include "kalvorrules/verifiers/FinanzamtsVerifier.h"

#include "kalvorrules/base/IDefdatenSteuernummer.h"
#include "kalvorrules/base/Regex.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "kalvorrules/verifiers/MusterTest.h"
#include "kalvorrules/verifiers/PruefzifferRoutinen.h"
#include "kalvorrules/verifiers/SteuernummerVerifier.h"

namespace kalvorrules_54_0 {

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

// The check digit of a criminal-case file number from its three number parts. The product
// leaves the 64-bit range for real file numbers; the procedure uses the value wrapped modulo
// 2^64 and read as signed, so it is computed unsigned (signed overflow is undefined) and
// converted, which C++20 defines as modular.
int strafAzPruefziffer(std::int64_t finanzamt, std::int64_t mitte, std::int64_t laufend) {
  const std::int64_t n = (finanzamt * 10000 + mitte) * 10000000 + laufend;
  const auto x = static_cast<std::int64_t>(static_cast<std::uint64_t>(n) * 298765432ULL);
  const auto r = static_cast<int>(x % 11);  // truncating: -10 to 10
  return (11 - r) % 10;
}

}  // namespace

std::int32_t BundessteuernummerVerifier::verify(const std::string& value,
                                                const IDefdatenSteuernummer* definitions) const {
  static const Regex muster("91160[0-9]{8}");
  return SteuernummerVerifier::checkBundeseinheitlich(value, definitions, muster, true) == 0
             ? Ids::KEIN_FEHLER
             : Ids::BUNDESSTEUERNUMMER_UNGUELTIG;
}

std::int32_t BundesfinanzamtsnummerVerifier::verify(
    const std::string& value, const IDefdatenSteuernummer* definitions) const {
  static const Regex muster("[0-9]{4}");
  if (definitions == nullptr) {
    return Ids::KEIN_FEHLER;
  }
  if (!passtGanz(value, muster)) {
    return Ids::BUFANR_FORMAL_UNGUELTIG;
  }
  return definitions->isValidBufaNr(*readInt32(value)) ? Ids::KEIN_FEHLER : Ids::BUFANR_UNGUELTIG;
}

std::int32_t LaenderkuerzelVerifier::verify(const std::string& value,
                                            const IDefdatenSteuernummer* definitions) const {
  if (definitions == nullptr || definitions->isValidLandeskuerzel(value)) {
    return Ids::KEIN_FEHLER;
  }
  return Ids::LAENDERKUERZEL_UNGUELTIG;
}

std::int32_t StrafAzVerifier::verify(const std::string& value,
                                     const IDefdatenSteuernummer* definitions) const {
  static const Regex muster("([0-9]{4})D[0-9]{4}[0-9]{7}[0-9]{1}");
  if (!passtGanz(value, muster)) {
    return Ids::STRAFAZ_FORMAL_UNGUELTIG;
  }
  const std::int32_t finanzamt = *readInt32(value.substr(0, 4));
  if (definitions != nullptr && !definitions->isValidBufaNr(finanzamt)) {
    return Ids::STRAFAZ_FINANZAMT_UNGUELTIG;
  }
  const int erwartet =
      strafAzPruefziffer(finanzamt, *readInt32(value.substr(5, 4)), *readInt32(value.substr(9, 7)));
  return value[16] - '0' == erwartet ? Ids::KEIN_FEHLER : Ids::STRAFAZ_PRUEFZIFFER_UNGUELTIG;
}

}  // namespace kalvorrules_54_0
