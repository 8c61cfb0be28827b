#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tests/generated/common/support/ValidatorTestSupport.h"

// The rule lists of each dataset as Rules.def expands them and a run walks them, with the blocks
// that show it: one row per dataset of resources/Datasets.def, read by
// tests/generated/common/RuleLists_test.cpp.
namespace vopa::generated::testing::rule_lists {

using Keys = std::vector<std::string>;

// A context of Rules.def with its lists, each in the order it runs.
struct ContextLists {
  const char* name = nullptr;  // as Rules.def names it, its root container's path
  Keys errors{};
  Keys hints{};
  Keys structural{};
};

// A traced run over a block that holds only some contexts: the kind, the contexts the block
// holds and, where given, how many findings one rule files.
struct PartialRun {
  Values (*values)() = nullptr;
  int ruleKind{};
  std::vector<std::string> contexts{};
  const char* ruleId = nullptr;
  std::size_t findings{};
};

struct RuleListsRow {
  Keys documentErrors{};
  Keys documentHints{};
  std::vector<ContextLists> contexts{};  // in the order of Rules.def, the attachments last
  // The entries of Rules.def: all, the errors, the hints and the structural checks.
  std::size_t rules{};
  std::size_t errors{};
  std::size_t hints{};
  std::size_t structural{};
  // A block holding every context; the run under hints files that many findings (nullopt: not
  // counted), the run under errors and the structural checks none.
  Values (*everyContext)() = nullptr;
  std::optional<std::size_t> hintFindings{};
  std::vector<PartialRun> partialRuns{};
  // The block an unsupported kind is run over.
  Values (*unsupportedKindBlock)() = nullptr;
};

#define DATASET(name, lower, unit, validated) extern const RuleListsRow lower;
#include "resources/Datasets.def"
#undef DATASET

}  // namespace vopa::generated::testing::rule_lists
