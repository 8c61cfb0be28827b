#pragma once

#include <cstdint>

#include "kalvorrules/base/AnnotationDef.h"
#include "kalvorrules/base/SbKzDef.h"

namespace kalvorrules_54_0 {

// One generated field record. A table ends with the record whose path is null; the dataset
// hands over a null-terminated list of such tables.
struct MetaFeldDef {
  std::int32_t nummer;  // running number in table order
  const char* uniqueName;
  const char* pfad;
  std::int32_t maxZeile;
  std::int32_t feldtyp;         // format code 0 to 9
  const void* formatParameter;  // record of the format code's type
  const char* formatKennzeichen;
  const char* sonderdruck;
  const char* eingefuegtKennzeichen;
  const char* vordruckZeilennummer;
  bool transientField;
  bool explicitlyMandatory;
  const char* indexFieldRequired4SbKzQuery;  // may be null, read as the empty text
  bool indexField;
  std::int32_t hierarchyLevel4UsbMapping;
  std::uint64_t sbKzRepetition1Anzahl;
  const std::int32_t* sbKzRepetition1;  // may be null
  std::uint64_t sbKzAnzahl;
  const SbKzDef* sbKz;  // may be null
  const char* customErrorMessageForRequired;
  const AnnotationDef* annotations;  // may be null
};

}  // namespace kalvorrules_54_0
