#include "kalvorrules/verifiers/FeldtypVordefiniertFactory.h"

#include <stdexcept>

#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/verifiers/EMailVerifier.h"
#include "kalvorrules/verifiers/EWAzVerifier.h"
#include "kalvorrules/verifiers/SteuernummerVerifier.h"

namespace kalvorrules_54_0 {

namespace {

template <class Verifier>
const IFeldtypVordefiniert& singleton() {
  return Verifier::getInstance();
}

using K = FehlerKeys;

// One row per type. A verifier that joins the library replaces its null by &singleton<…>.
constexpr VordefinierterTypEintrag kTypen[] = {
    {"IDNr", nullptr, &K::ungueltigeIDNummer, false},
    {"Steuernummer", &singleton<SteuernummerVerifier>, &K::ungueltigeSteuernummer, true},
    {"Bundesfinanzamtsnummer", nullptr, &K::ungueltigeBundesfinanzamtsnummer, false},
    {"Laenderkuerzel", nullptr, &K::ungueltigesLaenderkuerzel, false},
    {"UStIdNr", nullptr, &K::ungueltigeUStIDNr, false},
    {"Bundessteuernummer", nullptr, &K::ungueltigeBundessteuernummer, true},
    {"EMail", &singleton<EMailVerifier>, &K::ungueltigeEmail, false},
    {"IBAN", nullptr, &K::ungueltigeIBAN, false},
    {"BIC", nullptr, &K::ungueltigeBIC, false},
    {"DATUM_MMJJ", nullptr, &K::ungueltigesDatumMMJJ, false},
    {"DATUM_TTMMJJ", nullptr, &K::ungueltigesDatumTTMMJJ, false},
    {"deutscheUStIdNr", nullptr, &K::ungueltigeDeutscheUStIDNr, false},
    {"EinheitswertAktenzeichen", &singleton<EWAzVerifier>, &K::ungueltigesEinheitswertAktenzeichen,
     true},
    {"WirtschaftsIdentifikationsnummer", nullptr, &K::ungueltigeWirtschaftsIdentifikationsnummer,
     false},
    {"StrafAktenzeichen", nullptr, &K::ungueltigesStrafAktenzeichen, false},
    {"WirtschaftsIdentifikationsnummerU", nullptr, &K::ungueltigeWirtschaftsIdentifikationsnummerU,
     false},
    {"IBANinternational", nullptr, &K::ungueltigeIBANinternational, false},
};

}  // namespace

const FeldtypVordefiniertFactory& FeldtypVordefiniertFactory::getInstance() {
  static const FeldtypVordefiniertFactory factory;
  return factory;
}

const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getVerifier(
    const std::string& typeName) const {
  const VordefinierterTypEintrag* typ = findTyp(typeName);
  if (typ == nullptr) {
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
  }
  if (typ->verifier == nullptr) {
    throw std::logic_error("Fuer den Vordefinierten Typ '" + typeName +
                           "' ist kein Verifier vorhanden");
  }
  return typ->verifier();
}

std::span<const VordefinierterTypEintrag> FeldtypVordefiniertFactory::getTypen() { return kTypen; }

const VordefinierterTypEintrag* FeldtypVordefiniertFactory::findTyp(std::string_view typeName) {
  for (const VordefinierterTypEintrag& typ : kTypen) {
    if (typ.name == typeName) {
      return &typ;
    }
  }
  return nullptr;
}

}  // namespace kalvorrules_54_0
