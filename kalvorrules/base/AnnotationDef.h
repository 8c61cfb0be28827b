#pragma once

namespace kalvorrules_54_0 {

// One annotation of a generated metadata table. A list of them ends with the entry whose key
// is null; a null value reads as the empty text; a later entry with the same key wins.
struct AnnotationDef {
  const char* key;
  const char* value;
};

}  // namespace kalvorrules_54_0
