#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/verifiers/IFeldtypVordefiniert.h"
#include "kalvorrules/verifiers/VerifyResult.h"

namespace kalvorrules_54_0 {

class DarstellungsOptionen;
struct FormatCheckArgs;
struct VordefinierterTypEintrag;

// The predefined type of one format definition: converts its values, verifies them and names
// the catalogue key of a finding. Immutable, so it may serve several threads at once.
class VordefinierterTyp final {
 public:
  // The name is not validated here; an unknown one fails at the first verification.
  explicit VordefinierterTyp(std::string typeName);

  // The empty value gives (value, "Wert mit der Laenge 0 wird nicht konvertiert."). Only the
  // convertible tax identifiers convert, and only when the options say KonvertiereSteuernummer;
  // all others give (value, ""). Exceptions of the verifier pass through.
  ConversionResult convert(const std::string& value, const DarstellungsOptionen* options,
                           bool toDisplay, const IDefdatenSteuernummer* definitions) const;

  // "testIDNummer" for id 705, else the type's catalogue key. Throws std::runtime_error
  // "FeldtypName nicht unterstuetzt!" for a type outside the table.
  std::string getErrorKey(std::int32_t errorId) const;

  // The verifier's answer on the value as given. Throws the factory's errors.
  VerifyResult verify(const std::string& value, const IDefdatenSteuernummer* definitions) const;

  // Converts the value to its internal form first where the options ask for it; a failed
  // conversion is reported through args under the type's key and not verified further.
  VerifyResult check(const FormatCheckArgs& args) const;

  const std::string& getName() const { return name_; }

 private:
  bool konvertiert(const DarstellungsOptionen* options) const;

  std::string name_;
  // The type's row; null for a name outside the table.
  const VordefinierterTypEintrag* typ_;
};

}  // namespace kalvorrules_54_0
