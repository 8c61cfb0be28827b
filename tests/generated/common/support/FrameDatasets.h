#pragma once

#include <boost/any.hpp>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "generated/common/DatasetMetadata.h"
#include "generated/common/DatasetTables.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/core/IXRValidator.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// Every dataset of resources/Datasets.def with its validator, metadata and valid example block,
// their types erased, so that one parameterised test serves all datasets and a new line of
// Datasets.def is one more dataset under test. The tests give each dataset's literals in rows of
// their own and find its types here by name.
namespace vopa::generated::testing {

// A validator of one dataset as a test holds it.
class HeldValidator {
 public:
  virtual ~HeldValidator() = default;
  virtual kalvorrules_54_0::IXRValidator& get() = 0;
  // getRegeln(), null until the validator is set up, and the metadata its rule set is built over.
  virtual const void* rules() const = 0;
  virtual const kalvorrules_54_0::IMetaDatenartVZApp* rulesMeta() const = 0;
};

struct FrameDataset {
  std::string name;   // the Datenart with its generation, "KTTAnmeldungHH_3"
  std::string lower;  // "kttanmeldunghh_3"
  // Meta_vopa_<lower>::instance() and its static getProperty.
  const DatasetMetadata* (*meta)();
  boost::any (*metaProperty)(const std::string& key);
  const DatasetTables& tables;
  // The dataset's complete block, which gives no finding.
  Values (*validBlock)();
  // A validator of the test's own; one made by the export's createValidator and given back to its
  // releaseValidator, null when createValidator answers none; releaseValidator of null.
  std::unique_ptr<HeldValidator> (*freshValidator)();
  std::unique_ptr<HeldValidator> (*exportedValidator)();
  void (*releaseNoValidator)();
  // ValidatorTestSupport::checkInto over the process-wide validator of the dataset's tests.
  void (*checkInto)(ValidationRun& run, const Values& values, int ruleKind, bool trace, int mode);

  ValidationRun check(const Values& values, int ruleKind = 3, bool trace = false,
                      int mode = 2) const;
};

// In the order of Datasets.def.
const std::vector<FrameDataset>& frameDatasets();
// The dataset of that name; std::invalid_argument for a name Datasets.def does not list.
const FrameDataset& frameDataset(std::string_view name);

// The header of a dataset as its validator and its metadata class give it without set-up.
struct HeaderRow {
  const char* dataset;  // the name in Datasets.def
  const char* datenart;
  const char* appVersion;
  const char* version;
  const char* dvlNamespace;
};
void PrintTo(const HeaderRow& row, std::ostream* out);
// One row per dataset.
const std::vector<HeaderRow>& headerRows();
// The properties of the row through that getProperty: the texts, the decimal separator, the flags,
// no VZ, and the refusal of keys the header does not define (those in other case, the Datenart).
void expectHeaderProperties(const HeaderRow& row,
                            const std::function<boost::any(const std::string&)>& property);

// The names of the rows of a test's table against those of Datasets.def: empty when each
// dataset has exactly one row, else what is missing or left over.
template <class Row>
std::vector<std::string> rowsNotMatchingDatasets(const std::vector<Row>& rows) {
  std::vector<std::string> result;
  for (const FrameDataset& d : frameDatasets()) {
    std::size_t count = 0;
    for (const Row& row : rows) count += row.dataset == d.name ? 1 : 0;
    if (count != 1) result.push_back(d.name + " has " + std::to_string(count) + " rows");
  }
  for (const Row& row : rows) {
    bool known = false;
    for (const FrameDataset& d : frameDatasets()) known = known || row.dataset == d.name;
    if (!known) result.push_back(std::string(row.dataset) + " is no dataset");
  }
  return result;
}

// The rows whose member is set (a pointer not null, a list not empty), for a check that only some
// datasets carry literals for.
template <class Row, class Member>
std::vector<Row> rowsWhere(const std::vector<Row>& rows, Member Row::*member) {
  std::vector<Row> result;
  for (const Row& row : rows) {
    const auto& value = row.*member;
    bool set;
    if constexpr (std::is_pointer_v<Member>) {
      set = value != nullptr;
    } else {
      set = !value.empty();
    }
    if (set) result.push_back(row);
  }
  return result;
}

// The test name of a row: its dataset's name, as INSTANTIATE_TEST_SUITE_P's name generator.
struct DatasetName {
  template <class ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return std::string(info.param.dataset);
  }
};

}  // namespace vopa::generated::testing
