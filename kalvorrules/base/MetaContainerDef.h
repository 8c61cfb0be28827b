#pragma once

#include <cstdint>

#include "kalvorrules/base/AnnotationDef.h"

namespace kalvorrules_54_0 {

// One generated container record. The table lists parents before their children and ends
// with the record whose path is null.
struct MetaContainerDef {
  const char* pfad;                  // "/" plus the element names joined by "/"
  std::int32_t maxVorkommen;         // 0 leaves "MaxIndex" unset
  const char* indexFelder;           // comma-separated field names; may be null
  std::int32_t maxUSB;               // -1 for none
  const char* usbIndexFeld;          // read for root containers only
  const AnnotationDef* annotations;  // may be null
};

}  // namespace kalvorrules_54_0
