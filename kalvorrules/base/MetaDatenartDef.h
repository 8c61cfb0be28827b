#pragma once

#include <cstdint>

#include "kalvorrules/base/AnnotationDef.h"

namespace kalvorrules_54_0 {

// The generated header record of one dataset. Every text but appVersion is non-null.
struct MetaDatenartDef {
  const char* runtimeVersion;
  char dezimalTrenner;
  const char* datenart;
  std::int32_t vz;          // 0 when the dataset has no assessment period
  std::int32_t bezugsjahr;  // reference year, 1400 to 9999
  const char* appVersion;   // may be null
  const char* anwendung;
  const char* version;
  const char* branchUrsprung;
  bool vzBasiert;
  bool qXMLRootGroupLevelAsRoot;
  const char* qXMLRootElementName;
  const char* qXMLSchemaSpecificationVersion;
  const char* dvlNamespace;
  const char* anhaengeVersion;
  const char* anhaengeNamespace;
  bool b77DV;
  const AnnotationDef* annotations;  // may be null
};

}  // namespace kalvorrules_54_0
