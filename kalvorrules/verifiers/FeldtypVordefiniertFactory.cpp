/*
 * Maps predefined type names to their verifiers through one constant table. A lookup goes from the
 * name to its row in findTyp, and getVerifier then calls the row's function to obtain the
 * singleton. The rows hold only addresses of functions and error keys, so the table itself
 * constructs no verifier.
 */
#include "kalvorrules/verifiers/FeldtypVordefiniertFactory.h"

#include <stdexcept>

#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/verifiers/BICVerifier.h"
#include "kalvorrules/verifiers/DatumKurzformVerifier.h"
#include "kalvorrules/verifiers/EMailVerifier.h"
#include "kalvorrules/verifiers/EWAzVerifier.h"
#include "kalvorrules/verifiers/FinanzamtsVerifier.h"
#include "kalvorrules/verifiers/IBANVerifier.h"
#include "kalvorrules/verifiers/IdentifikationsnummerVerifier.h"
#include "kalvorrules/verifiers/SteuernummerVerifier.h"
#include "kalvorrules/verifiers/UStIdNrVerifier.h"

namespace kalvorrules_54_0 {

namespace {

// Converts each getInstance result to the common base reference, which gives all rows the same
// function-pointer type whatever the verifier's own return type is.
template <class Verifier>
const IFeldtypVordefiniert& singleton() {
  return Verifier::getInstance();
}

using K = FehlerKeys;

// One row per type.
constexpr VordefinierterTypEintrag kTypen[] = {
    {"IDNr", &singleton<IdNrVerifier>, &K::ungueltigeIDNummer, false},
    {"Steuernummer", &singleton<SteuernummerVerifier>, &K::ungueltigeSteuernummer, true},
    {"Bundesfinanzamtsnummer", &singleton<BundesfinanzamtsnummerVerifier>,
     &K::ungueltigeBundesfinanzamtsnummer, false},
    {"Laenderkuerzel", &singleton<LaenderkuerzelVerifier>, &K::ungueltigesLaenderkuerzel, false},
    {"UStIdNr", &singleton<UStIdNrVerifier>, &K::ungueltigeUStIDNr, false},
    {"Bundessteuernummer", &singleton<BundessteuernummerVerifier>, &K::ungueltigeBundessteuernummer,
     true},
    {"EMail", &singleton<EMailVerifier>, &K::ungueltigeEmail, false},
    {"IBAN", &singleton<IBANVerifier>, &K::ungueltigeIBAN, false},
    {"BIC", &singleton<BICVerifier>, &K::ungueltigeBIC, false},
    {"DATUM_MMJJ", &singleton<DatumMMJJVerifier>, &K::ungueltigesDatumMMJJ, false},
    {"DATUM_TTMMJJ", &singleton<DatumTTMMJJVerifier>, &K::ungueltigesDatumTTMMJJ, false},
    {"deutscheUStIdNr", &singleton<DeutscheUStIdNrVerifier>, &K::ungueltigeDeutscheUStIDNr, false},
    {"EinheitswertAktenzeichen", &singleton<EWAzVerifier>, &K::ungueltigesEinheitswertAktenzeichen,
     true},
    {"WirtschaftsIdentifikationsnummer", &singleton<WIdNrVerifier>,
     &K::ungueltigeWirtschaftsIdentifikationsnummer, false},
    {"StrafAktenzeichen", &singleton<StrafAzVerifier>, &K::ungueltigesStrafAktenzeichen, false},
    {"WirtschaftsIdentifikationsnummerU", &singleton<WIdNrUVerifier>,
     &K::ungueltigeWirtschaftsIdentifikationsnummerU, false},
    {"IBANinternational", &singleton<IBANinternationalVerifier>, &K::ungueltigeIBANinternational,
     false},
};

}  // namespace

// The local static is initialised once, even when several threads make the first call together.
const FeldtypVordefiniertFactory& FeldtypVordefiniertFactory::getInstance() {
  static const FeldtypVordefiniertFactory factory;
  return factory;
}

const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getVerifier(
    const std::string& typeName) const {
  const VordefinierterTypEintrag* typ = findTyp(typeName);
  if (typ == nullptr) {
    // Turns the null of findTyp into an exception; code that only wants to test a name can call
    // findTyp directly.
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
  }
  return typ->verifier();
}

// The span views the static table, so it stays valid for the whole run and shows the rows in
// search order.
std::span<const VordefinierterTypEintrag> FeldtypVordefiniertFactory::getTypen() { return kTypen; }

// Compares whole names from the top, so "IBANinternational" does not stop at the earlier "IBAN"
// row. The returned pointer leads into the static table and must not be freed.
const VordefinierterTypEintrag* FeldtypVordefiniertFactory::findTyp(std::string_view typeName) {
  for (const VordefinierterTypEintrag& typ : kTypen) {
    if (typ.name == typeName) {
      return &typ;
    }
  }
  return nullptr;
}

}  // namespace kalvorrules_54_0
