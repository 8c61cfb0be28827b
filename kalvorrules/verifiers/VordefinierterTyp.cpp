/*
 * Connects a type name from a format definition with the verifier and the error key that belong to
 * it. The constructor looks up the type's row once; convert, verify and check fetch the verifier
 * from the factory by name when they need it. Whether a value is converted at all is decided in
 * one place, konvertiert, which convert and check share.
 */
#include "kalvorrules/verifiers/VordefinierterTyp.h"

#include <stdexcept>
#include <utility>

#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/formats/FormatCheckArgs.h"
#include "kalvorrules/formats/FormatReport.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "kalvorrules/verifiers/FeldtypVordefiniertFactory.h"

namespace kalvorrules_54_0 {

// The lookup reads name_, not the moved-from parameter, so name_ must stay declared before typ_.
VordefinierterTyp::VordefinierterTyp(std::string typeName)
    : name_(std::move(typeName)), typ_(FeldtypVordefiniertFactory::findTyp(name_)) {}

// All conditions must hold, tested left to right: a null row or null options mean no conversion,
// not an error. A true result also guarantees that typ_ is not null.
bool VordefinierterTyp::konvertiert(const DarstellungsOptionen* options) const {
  return typ_ != nullptr && typ_->konvertierbar && options != nullptr &&
         options->isKonvertiereSteuernummer();
}

ConversionResult VordefinierterTyp::convert(const std::string& value,
                                            const DarstellungsOptionen* options, bool toDisplay,
                                            const IDefdatenSteuernummer* definitions) const {
  // Tested before the type, so an empty value gets this message even where nothing would be
  // converted.
  if (value.empty()) {
    return {value, "Wert mit der Laenge 0 wird nicht konvertiert."};
  }
  if (!konvertiert(options)) {
    return {value, ""};
  }
  // Reached only for convertible types, so convert never asks the factory about a name outside the
  // table.
  const IFeldtypVordefiniert& verifier =
      FeldtypVordefiniertFactory::getInstance().getVerifier(name_);
  return toDisplay ? verifier.toDisplay(value, definitions) : verifier.toIntern(value, definitions);
}

std::string VordefinierterTyp::getErrorKey(std::int32_t errorId) const {
  // Comes before the null test, so this id yields its key even for a type without a row.
  if (errorId == IFeldtypVordefiniertFehlerIds::IDNR_TESTNUMMER) {
    return FehlerKeys::testIDNummer;
  }
  if (typ_ == nullptr) {
    throw std::runtime_error("FeldtypName nicht unterstuetzt!");
  }
  return *typ_->errorKey;
}

VerifyResult VordefinierterTyp::verify(const std::string& value,
                                       const IDefdatenSteuernummer* definitions) const {
  const IFeldtypVordefiniert& verifier =
      FeldtypVordefiniertFactory::getInstance().getVerifier(name_);
  return {verifier.verify(value, definitions), 1, true};
}

VerifyResult VordefinierterTyp::check(const FormatCheckArgs& args) const {
  // Fetched before any conversion, so an error of the factory surfaces before something is
  // reported.
  const IFeldtypVordefiniert& verifier =
      FeldtypVordefiniertFactory::getInstance().getVerifier(name_);
  std::string value = args.value;
  if (konvertiert(args.options)) {
    ConversionResult intern = verifier.toIntern(value, args.definitions);
    // The second part of the result is the error text; an empty one means that the first part
    // holds the converted value.
    if (!isNullOrEmpty(intern.second)) {
      // typ_ can be dereferenced because konvertiert was true. The 0 is no verdict on the value:
      // verified = false tells the caller that the verifier was never asked.
      return {0, reportFormatError(*typ_->errorKey, intern.second, args), false};
    }
    value = std::move(intern.first);
  }
  // Sees the internal form after a conversion, otherwise the value exactly as given.
  return {verifier.verify(value, args.definitions), 1, true};
}

}  // namespace kalvorrules_54_0
