// The rule lists of every dataset whose validator is built (resources/Datasets.def) as Rules.def
// expands them and a run walks them, told by the timing line every rule leaves under trace: one
// test body per check, instantiated for each dataset with its row of RuleListsRows.cpp.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated/ValidatedDatasets.h"
#include "generated/common/RuleSetFrame.h"
#include "resources/DatasetList.h"
#include "tests/generated/common/RuleListsRows.h"
#include "tests/generated/kttanmeldunghh_3/support/DatasetTestSupport.h"
#include "tests/generated/kttanzeigehh_3/support/DatasetTestSupport.h"
#include "tests/generated/uenstanmeldungbe_3/support/DatasetTestSupport.h"
#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"
#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"
#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"
#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"
#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"
#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"
#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa::generated::testing {
namespace {

using rule_lists::Keys;
using rule_lists::RuleListsRow;

// A dataset's row with what its rule set and validator answer, reached through the dataset's
// test support.
struct DatasetCase {
  const char* name;
  const char* lower;
  const RuleListsRow& row;
  std::vector<std::string> contextNames;  // Rules.def's contexts, without the document level
  std::size_t ruleCount;
  Keys (*listKeys)(int context, RuleKind kind);
  int (*entries)(int context, RuleKind kind);
  void (*checkInto)(ValidationRun& run, const Values& values, int ruleKind, bool trace, int mode);
};

void PrintTo(const DatasetCase& dataset, std::ostream* out) { *out << dataset.name; }

template <class Support, class RuleSet>
DatasetCase caseOf(const char* name, const char* lower, const RuleListsRow& row) {
  std::vector<std::string> contexts;
  for (const ContextEntry& entry : RuleTables<RuleSet>::contexts) contexts.emplace_back(entry.name);
  return {
      name,
      lower,
      row,
      contexts,
      rule_set_detail::ruleCount<RuleSet>(),
      [](int context, RuleKind kind) {
        return Support::listKeys(static_cast<typename RuleSet::Context>(context), kind);
      },
      [](int context, RuleKind kind) { return rule_set_detail::entriesOf<RuleSet>(context, kind); },
      &Support::checkInto};
}

const DatasetCase kDatasets[] = {
#define DATASET(name, lower, unit, validated)                                              \
  LM_IF_VALIDATED_##validated(                                                             \
      (caseOf<vopa_##lower::testing::Support, vopa_##lower::R_vopa_##lower>(#name, #lower, \
                                                                            rule_lists::lower)), )
#include "resources/Datasets.def"
#undef DATASET
};

const std::set<int> kErrorKinds = {0, 3};
const std::set<int> kHintKinds = {1, 3};

class RuleLists : public ::testing::TestWithParam<DatasetCase> {
 protected:
  const RuleListsRow& row() const { return GetParam().row; }

  ValidationRun check(const Values& values, int ruleKind, bool trace = true) const {
    ValidationRun run;
    GetParam().checkInto(run, values, ruleKind, trace, 2);
    return run;
  }

  // The timing keys a traced run of that kind leaves over a block holding those contexts: the
  // structural list of every context with {0}, the document level with {0}, then each context
  // held, its errors before its hints.
  Keys expectedRun(int ruleKind, const std::set<std::string>& held) const {
    Keys structural;
    for (const auto& context : row().contexts) {
      structural.insert(structural.end(), context.structural.begin(), context.structural.end());
    }
    Keys run = atIndexZero(structural);
    if (ruleKind == 2) return run;
    const bool errors = kErrorKinds.contains(ruleKind);
    const bool hints = kHintKinds.contains(ruleKind);
    run = concat({run, atIndexZero(errors ? row().documentErrors : Keys{}),
                  atIndexZero(hints ? row().documentHints : Keys{})});
    for (const auto& context : row().contexts) {
      if (!held.contains(context.name)) continue;
      run = concat({run, errors ? context.errors : Keys{}, hints ? context.hints : Keys{}});
    }
    return run;
  }

  std::set<std::string> everyContext() const {
    return {GetParam().contextNames.begin(), GetParam().contextNames.end()};
  }
};

TEST_P(RuleLists, TheRowNamesTheContextsOfRulesDefInOrder) {
  std::vector<std::string> names;
  for (const auto& context : row().contexts) names.emplace_back(context.name);
  EXPECT_EQ(names, GetParam().contextNames);
}

TEST_P(RuleLists, ListsHoldEveryRuleOfRulesDefOnce) {
  Keys errors = row().documentErrors;
  Keys hints = row().documentHints;
  Keys structural;
  for (const auto& context : row().contexts) {
    errors = concat({errors, context.errors});
    hints = concat({hints, context.hints});
    structural = concat({structural, context.structural});
  }
  const Keys all = concat({errors, hints, structural});
  EXPECT_EQ(all.size(), row().rules);
  EXPECT_EQ(GetParam().ruleCount, row().rules);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size()) << "a rule twice";
  EXPECT_EQ(errors.size(), row().errors);
  EXPECT_EQ(hints.size(), row().hints);
  EXPECT_EQ(structural.size(), row().structural);
}

// Rules.def expands into exactly the row's lists, entry for entry; the document level has no
// structural list, and a context has a runner for a kind exactly where its list has entries.
TEST_P(RuleLists, RulesDefExpandsToTheseLists) {
  const auto expectLists = [&](int context, const char* name, const Keys& errors, const Keys& hints,
                               const Keys& structural) {
    SCOPED_TRACE(name);
    const Keys all = concat({errors, hints});
    EXPECT_EQ(GetParam().listKeys(context, RuleKind::Fehler), errors);
    EXPECT_EQ(GetParam().listKeys(context, RuleKind::Hinweis), hints);
    EXPECT_EQ(GetParam().listKeys(context, RuleKind::Alle), all);
    EXPECT_EQ(GetParam().listKeys(context, RuleKind::Vk), structural);
    EXPECT_EQ(GetParam().entries(context, RuleKind::Fehler), std::ssize(errors));
    EXPECT_EQ(GetParam().entries(context, RuleKind::Hinweis), std::ssize(hints));
    EXPECT_EQ(GetParam().entries(context, RuleKind::Alle), std::ssize(all));
    EXPECT_EQ(GetParam().entries(context, RuleKind::Vk), std::ssize(structural));
  };
  expectLists(kDocument, "Dokument", row().documentErrors, row().documentHints, {});
  for (std::size_t i = 0; i < row().contexts.size(); ++i) {
    const auto& context = row().contexts[i];
    expectLists(static_cast<int>(i) + 1, context.name, context.errors, context.hints,
                context.structural);
  }
}

TEST_P(RuleLists, EachKindRunsItsListsAfterTheStructuralChecks) {
  const Values values = row().everyContext();
  for (const int ruleKind : {2, 0, 1, 3}) {
    SCOPED_TRACE(ruleKind);
    const ValidationRun run = check(values, ruleKind);
    EXPECT_EQ(rulesRun(run), expectedRun(ruleKind, everyContext()));
    if (row().hintFindings.has_value()) {
      EXPECT_EQ(run.findings.size(), kHintKinds.contains(ruleKind) ? *row().hintFindings : 0u)
          << ::testing::PrintToString(run.findings);
    }
  }
}

// A context missing from the data leaves out only its own lists; the document level and every
// structural list still run.
TEST_P(RuleLists, AContextMissingFromTheDataLeavesOutOnlyItsLists) {
  for (const auto& partial : row().partialRuns) {
    SCOPED_TRACE(::testing::PrintToString(partial.contexts));
    const ValidationRun run = check(partial.values(), partial.ruleKind);
    EXPECT_EQ(rulesRun(run),
              expectedRun(partial.ruleKind, {partial.contexts.begin(), partial.contexts.end()}));
    if (partial.ruleId != nullptr) {
      EXPECT_EQ(findingsOf(run, partial.ruleId).size(), partial.findings);
    }
  }
}

// The structural checks run before the kind is looked at; what they find is filed only under a
// kind that runs errors, so an unsupported kind files nothing before the run fails with the
// frame's error, logged under the dataset's validator name.
TEST_P(RuleLists, AnUnsupportedKindEndsTheRunAfterTheStructuralChecks) {
  const Values values = row().unsupportedKindBlock();
  for (const int ruleKind : {4, 5, 7, -1}) {
    SCOPED_TRACE(ruleKind);
    ValidationRun run;
    const std::string text = "Regelart " + std::to_string(ruleKind) + " wird nicht unterstuetzt.";
    try {
      GetParam().checkInto(run, values, ruleKind, true, 2);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), text);
    }
    EXPECT_EQ(rulesRun(run), expectedRun(2, {}));
    EXPECT_EQ(run.findings, std::vector<Finding>{});
    std::vector<std::string> errors;
    for (const auto& line : run.log.lines) {
      if (line.level == "error") errors.push_back(line.text);
    }
    EXPECT_THAT(errors,
                ::testing::ElementsAre("Unerwarteter Fehler in Validator_vopa_" +
                                       std::string(GetParam().lower) + "::checkAll(): " + text));
  }
}

// Under the kinds that run errors a missing attachment name is a formal error; under hints alone
// and under none it is marked and filed nowhere.
TEST_P(RuleLists, AStructuralFindingIsFiledOnlyUnderTheErrorKinds) {
  const Values unnamed =
      without(without(row().everyContext(), "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung"),
              "/Anhaenge/Anhaenge/Anhang[1]/Dateibezeichnung");
  for (const int ruleKind : {0, 1, 2, 3}) {
    SCOPED_TRACE(ruleKind);
    EXPECT_EQ(findingsOf(check(unnamed, ruleKind, false), "mandatoryField").size(),
              kErrorKinds.contains(ruleKind) ? 1u : 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Datasets, RuleLists, ::testing::ValuesIn(kDatasets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vopa::generated::testing
