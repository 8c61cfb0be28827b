#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kalvorrules/verifiers/IFeldtypVordefiniert.h"

namespace kalvorrules_54_0 {

// One predefined field type of Feldtyp 6.
struct VordefinierterTypEintrag {
  std::string_view name;
  // The type's singleton verifier.
  const IFeldtypVordefiniert& (*verifier)();
  // The catalogue error key of the type's findings.
  const std::string* errorKey;
  // Only these types follow the display option KonvertiereSteuernummer.
  bool konvertierbar;
};

// Hands out the verifier of a predefined type name. Holds no data.
class FeldtypVordefiniertFactory final {
 public:
  static const FeldtypVordefiniertFactory& getInstance();

  // The verifier of the type whose name equals typeName (whole text, case-sensitive). Throws
  // std::runtime_error "Ungueltiger Vordefinierter Typ" for a name outside the table.
  const IFeldtypVordefiniert& getVerifier(const std::string& typeName) const;

  // The seventeen types in the order in which names are compared.
  static std::span<const VordefinierterTypEintrag> getTypen();

  // The row of typeName; null for a name outside the table.
  static const VordefinierterTypEintrag* findTyp(std::string_view typeName);
};

}  // namespace kalvorrules_54_0
