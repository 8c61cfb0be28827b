// Build tool: writes a dataset's own XML schema from its metadata tables.
//
// Usage: lm_write_schema <dataset> <output.xsd>, e.g. lm_write_schema KTTAnmeldungHH_3 out.xsd

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "generated/ValidatedDatasets.h"
#include "generated/schema/DatasetSchema.h"
#include "resources/DatasetList.h"

namespace {

// One dataset the tool can write: name is compared in full with the first argument, and tabellen
// is what writeDatasetSchema receives once it matches.
struct Dataset {
  std::string_view name;
  vopa::generated::DatasetTables tabellen;
};

// Filled from Datasets.def: each DATASET line turns name into text and pastes lower into a
// namespace, so uenstanmeldungbe_3 leads to vopa_uenstanmeldungbe_3::kTabellen. The validated
// argument selects the LM_IF_VALIDATED_ macro that receives the entry.
const Dataset kDatasets[] = {
#define DATASET(name, lower, unit, validated) \
  LM_IF_VALIDATED_##validated({#name, vopa_##lower::kTabellen}, )
#include "resources/Datasets.def"
#undef DATASET
};

}  // namespace

// Returns 0 when the schema is written, 1 when building or writing it fails, and 2 for a wrong
// argument count or an unknown dataset.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: lm_write_schema <dataset> <output.xsd>\n";
    return 2;
  }
  const std::string_view name = argv[1];
  for (const Dataset& dataset : kDatasets) {
    if (dataset.name != name) continue;
    try {
      // Built in full before the output file is opened, so an exception from the tables leaves an
      // existing file untouched.
      const std::string schema = vopa::generated::writeDatasetSchema(dataset.tabellen);
      std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
      out << schema;
      // Closing flushes the buffer, so the test below also sees late write errors as well as a
      // failed open.
      out.close();
      if (!out) {
        std::cerr << "lm_write_schema: cannot write " << argv[2] << "\n";
        return 1;
      }
      return 0;
    } catch (const std::exception& e) {
      std::cerr << "lm_write_schema: " << e.what() << "\n";
      return 1;
    }
  }
  std::cerr << "lm_write_schema: unknown dataset " << name << "\n";
  return 2;
}
