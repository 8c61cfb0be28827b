#include "generated/common/CodeFilter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kalvorrules/core/IterationState.h"
#include "tests/kalvorrules/core/ControllerFixture.h"

namespace vopa::generated {
namespace {

using kalvorrules_54_0::testing::ControllerFixture;

// A group /G of up to 20 entries, each with a code and a mark, on a data context without the
// formal check, so that codes no enumeration would let through reach the filter.
struct Entries : ControllerFixture {
  Entries() {
    metadata.addContainer("/G", {1, 20});
    metadata.addFeld("/G/Code", "Code_1", {1, 20, 1});
    metadata.addFeld("/G/Mark", "Mark_1", {1, 20, 1});
  }

  // The entries passing the filter, counted by the runtime over the filtered multi reference.
  int countPassing(CodeFilter& filter) {
    const FilterBinding binding(*controller);
    const RefList passing = refs(field("Code_1", {-2, range(1, 20), 1}, &filter));
    const IterationState state;
    return controller->countPresent(state, passing).getInt();
  }
};

constexpr Layers kEntry = {-2, -1, 1};
CodeFilter kCode1{"Code_1", kEntry, "1"};
CodeFilter kCode1Unmarked{"Code_1", kEntry, "1", "Mark_1", CodeFilter::Second::absent};
CodeFilter kCode1Marked{"Code_1", kEntry, "1", "Mark_1", CodeFilter::Second::present};
CodeFilter kCode2{"Code_1", kEntry, "2"};

TEST(CodeFilter, PassesTheEntriesOfItsCodeWithTheMarkAsAsked) {
  Entries entries;
  const struct {
    int entry;
    const char* code;
    bool marked;
  } data[] = {{1, "1", false},  {2, "1", true}, {3, "2", true}, {4, "01", false},
              {5, "1 ", false}, {6, "", false}, {7, "1", false}};
  for (const auto& d : data) {
    if (*d.code != '\0') entries.store("Code_1", {d.entry, 1}, d.code);
    if (d.marked) entries.store("Mark_1", {d.entry, 1}, "1");
  }
  // Entries 4 to 6: a leading zero, a trailing blank and no code pass no filter.
  EXPECT_EQ(entries.countPassing(kCode1), 3);
  EXPECT_EQ(entries.countPassing(kCode1Unmarked), 2);
  EXPECT_EQ(entries.countPassing(kCode1Marked), 1);
  EXPECT_EQ(entries.countPassing(kCode2), 1);
}

TEST(CodeFilter, AFilterAskedWithoutABoundRuleIsAnError) {
  const IterationState state;
  EXPECT_THROW(kCode2.evaluate(state), std::logic_error);
}

}  // namespace
}  // namespace vopa::generated
