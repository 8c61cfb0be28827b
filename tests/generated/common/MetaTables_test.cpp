// What holds for the static metadata tables of every dataset whose validator is built
// (resources/Datasets.def): one test body per invariant, instantiated for each dataset.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generated/ValidatedDatasets.h"
#include "generated/common/DatasetTables.h"
#include "resources/DatasetList.h"

namespace vopa::generated {
namespace {

using kalvorrules_54_0::MetaContainerDef;
using kalvorrules_54_0::MetaFeldDef;

struct DatasetCase {
  const char* name;
  const DatasetTables& tables;
};

void PrintTo(const DatasetCase& dataset, std::ostream* out) { *out << dataset.name; }

const DatasetCase kDatasets[] = {
#define DATASET(name, lower, unit, validated) \
  LM_IF_VALIDATED_##validated({#name, vopa_##lower::kTabellen}, )
#include "resources/Datasets.def"
#undef DATASET
};

std::string_view parentOf(std::string_view path) { return path.substr(0, path.rfind('/')); }

std::vector<const MetaContainerDef*> containersOf(const DatasetTables& tables) {
  std::vector<const MetaContainerDef*> result;
  for (const MetaContainerDef* c = tables.container; c->pfad != nullptr; ++c) result.push_back(c);
  return result;
}

std::vector<const MetaFeldDef*> fieldsOf(const DatasetTables& tables) {
  std::vector<const MetaFeldDef*> result;
  for (const MetaFeldDef* const* t = tables.feldTabellen; *t != nullptr; ++t) {
    for (const MetaFeldDef* f = *t; f->pfad != nullptr; ++f) result.push_back(f);
  }
  return result;
}

class MetaTables : public ::testing::TestWithParam<DatasetCase> {};

TEST_P(MetaTables, ContainerTableHasItsEndRecordAndParentsBeforeChildren) {
  const DatasetTables& tables = GetParam().tables;
  const auto containers = containersOf(tables);
  ASSERT_FALSE(containers.empty());
  const MetaContainerDef& end = tables.container[containers.size()];
  EXPECT_EQ(end.maxVorkommen, -1);
  EXPECT_EQ(end.maxUSB, -1);
  std::set<std::string_view> seen;
  for (const MetaContainerDef* c : containers) {
    SCOPED_TRACE(c->pfad);
    const std::string_view path = c->pfad;
    ASSERT_TRUE(path.starts_with("/"));
    const std::string_view parent = parentOf(path);
    if (!parent.empty()) {
      EXPECT_TRUE(seen.contains(parent)) << "parent after child";
    }
    EXPECT_TRUE(seen.insert(path).second) << "path twice";
    EXPECT_GE(c->maxVorkommen, 1);
  }
}

TEST_P(MetaTables, FieldsAreNumberedInOrderUnderTheirContainers) {
  const DatasetTables& tables = GetParam().tables;
  std::set<std::string_view> containerPaths;
  for (const MetaContainerDef* c : containersOf(tables)) containerPaths.insert(c->pfad);
  const auto fields = fieldsOf(tables);
  ASSERT_FALSE(fields.empty());
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const MetaFeldDef& f = *fields[i];
    SCOPED_TRACE(f.pfad);
    EXPECT_EQ(f.nummer, static_cast<std::int32_t>(i));
    EXPECT_TRUE(names.insert(f.uniqueName).second) << "unique name twice";
    EXPECT_TRUE(containerPaths.contains(parentOf(f.pfad))) << "outside every container";
  }
  // Each field table ends with the record of a null path, number 0 and Feldtyp 10.
  for (const MetaFeldDef* const* t = tables.feldTabellen; *t != nullptr; ++t) {
    const MetaFeldDef* end = *t;
    while (end->pfad != nullptr) ++end;
    EXPECT_EQ(end->nummer, 0);
    EXPECT_EQ(end->feldtyp, 10);
    EXPECT_EQ(end->formatParameter, nullptr);
  }
}

TEST_P(MetaTables, EveryFieldHasAFormatRecordOfAKnownFeldtyp) {
  // Zahl, String, Datum, Ja, JaNein, Vordefiniert, Enumeration, NichtAbgeschlosseneEnumeration.
  const std::set<std::int32_t> known = {0, 1, 2, 4, 5, 6, 7, 8};
  for (const MetaFeldDef* f : fieldsOf(GetParam().tables)) {
    SCOPED_TRACE(f->uniqueName);
    EXPECT_TRUE(known.contains(f->feldtyp)) << f->feldtyp;
    EXPECT_NE(f->formatParameter, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Datasets, MetaTables, ::testing::ValuesIn(kDatasets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vopa::generated
