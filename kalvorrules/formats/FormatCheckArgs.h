#pragma once

#include <string>

namespace kalvorrules_54_0 {

class DarstellungsOptionen;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

// What a format check is handed for one value; built by the caller per value, read by the format.
// All pointers are borrowed for the call.
struct FormatCheckArgs {
  // The value as the data holds it.
  std::string value;
  // The occurrence, passed on to the sink and to the data for the field's path.
  const IIdentifier* identifier = nullptr;
  // Receives formal errors unless suppressReport is set.
  IErgebnis* sink = nullptr;
  bool suppressReport = false;
  const DarstellungsOptionen* options = nullptr;
  // May be null.
  const IDefdatenSteuernummer* definitions = nullptr;
  ValidationLogger* logger = nullptr;
  // Gives the field's indexed path for messages.
  const IDaten* data = nullptr;
};

}  // namespace kalvorrules_54_0
