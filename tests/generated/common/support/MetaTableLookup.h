#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generated/common/DatasetTables.h"

// Lookups into a dataset's static metadata tables for the tests of their rows.
namespace vopa::generated::testing {

// The container records in table order.
inline std::vector<const kalvorrules_54_0::MetaContainerDef*> containersOf(
    const DatasetTables& tables) {
  std::vector<const kalvorrules_54_0::MetaContainerDef*> result;
  for (const auto* c = tables.container; c->pfad != nullptr; ++c) result.push_back(c);
  return result;
}

// The field records of every field table, in table order.
inline std::vector<const kalvorrules_54_0::MetaFeldDef*> fieldsOf(const DatasetTables& tables) {
  std::vector<const kalvorrules_54_0::MetaFeldDef*> result;
  for (const auto* const* t = tables.feldTabellen; *t != nullptr; ++t) {
    for (const auto* f = *t; f->pfad != nullptr; ++f) result.push_back(f);
  }
  return result;
}

// The field record of that unique name; std::invalid_argument when the tables have none.
inline const kalvorrules_54_0::MetaFeldDef& fieldNamed(const DatasetTables& tables,
                                                       std::string_view uniqueName) {
  for (const kalvorrules_54_0::MetaFeldDef* const* t = tables.feldTabellen; *t != nullptr; ++t) {
    for (const kalvorrules_54_0::MetaFeldDef* f = *t; f->pfad != nullptr; ++f) {
      if (f->uniqueName == uniqueName) return *f;
    }
  }
  throw std::invalid_argument("no field " + std::string(uniqueName));
}

// The field's format record as its record type, expecting the field to carry that Feldtyp code.
template <typename Def>
const Def& formatOf(const DatasetTables& tables, std::string_view uniqueName,
                    std::int32_t feldtyp) {
  const kalvorrules_54_0::MetaFeldDef& f = fieldNamed(tables, uniqueName);
  EXPECT_EQ(f.feldtyp, feldtyp) << uniqueName;
  return *static_cast<const Def*>(f.formatParameter);
}

// A null-ended text list of a record (values, display values); empty for null.
inline std::vector<std::string> textsOf(const char* const* texts) {
  std::vector<std::string> result;
  for (; texts != nullptr && *texts != nullptr; ++texts) result.emplace_back(*texts);
  return result;
}

}  // namespace vopa::generated::testing
