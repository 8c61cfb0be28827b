#pragma once

#include <string>

#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// The names of the properties that the engine's data items carry for a field of the block.
// Index properties are named getPropertyIndex() followed by the path level from 0
// ("Index0", "Index1", ...).
class VOPA_PRINT2_API DataItemSetVOPAData2 final {
 public:
  DataItemSetVOPAData2() = delete;

  static const std::string& getPropertyFeldkennung();             // text: the field's path
  static const std::string& getPropertyKennzahl();                // text
  static const std::string& getPropertyKennzahl_ignoriert();      // text
  static const std::string& getPropertyLfdnr_vordruck();          // int
  static const std::string& getPropertyMzi();                     // int
  static const std::string& getPropertySachbereich();             // text
  static const std::string& getPropertySonderdruck();             // text
  static const std::string& getPropertyUntersachbereich();        // int: the root index
  static const std::string& getPropertyWert();                    // text
  static const std::string& getPropertyWertlaenge();              // unsigned: characters
  static const std::string& getPropertyFormat();                  // text
  static const std::string& getPropertyAnzahlnachkommastellen();  // int, -1 when unset
  static const std::string& getPropertyIndex();                   // prefix of the int indexes
  static const std::string& getPropertyFeldformat();              // text: the Feldtyp
  static const std::string& getPropertyReferenzId();              // text
};

}  // namespace vopa::print2
