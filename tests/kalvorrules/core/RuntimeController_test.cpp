#include "kalvorrules/core/RuntimeController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kalvorrules/base/RationalNumber.h"
#include "tests/kalvorrules/core/ControllerFixture.h"

namespace kalvorrules_54_0 {
namespace {

using testing::ControllerFixture;
using testing::LastIndexAtMost;
using testing::ref;

using Refs = std::vector<FieldReference>;
using Test =
    std::function<ConditionResult(const RuntimeController&, const IterationState&, const Refs&)>;

struct NamedTest {
  const char* name;
  Test test;
};

// Every presence test by name, so one table row can name the test it exercises.
const NamedTest kTests[] = {
    {"isPresent", [](auto& c, auto& s, auto& r) { return c.isPresent(s, r); }},
    {"isFilled", [](auto& c, auto& s, auto& r) { return c.isFilled(s, r); }},
    {"isAbsent", [](auto& c, auto& s, auto& r) { return c.isAbsent(s, r); }},
    {"isEmpty", [](auto& c, auto& s, auto& r) { return c.isEmpty(s, r); }},
    {"isAnyPresent", [](auto& c, auto& s, auto& r) { return c.isAnyPresent(s, r); }},
    {"isAnyFilled", [](auto& c, auto& s, auto& r) { return c.isAnyFilled(s, r); }},
    {"isAnyAbsent", [](auto& c, auto& s, auto& r) { return c.isAnyAbsent(s, r); }},
    {"isPartiallyFilled", [](auto& c, auto& s, auto& r) { return c.isPartiallyFilled(s, r); }},
    {"isMoreThanOnePresent",
     [](auto& c, auto& s, auto& r) { return c.isMoreThanOnePresent(s, r); }},
    {"isNotExactlyOnePresent",
     [](auto& c, auto& s, auto& r) { return c.isNotExactlyOnePresent(s, r); }},
    {"isNonePresent",
     [](auto& c, auto& s, auto& r) { return c.isNonePresent(s, r) ? COND_TRUE : COND_FALSE; }},
};

ConditionResult run(const std::string& name, const RuntimeController& controller,
                    const IterationState& state, const Refs& refs) {
  for (const NamedTest& t : kTests) {
    if (name == t.name) return t.test(controller, state, refs);
  }
  ADD_FAILURE() << "no test " << name;
  return -1;
}

class PresenceTest : public ::testing::Test, protected ControllerFixture {
 protected:
  IterationState state{{-2, 1, 1}, ""};
  LastIndexAtMost firstThree{3};

  // Betrag_1 rows 1 to 3 of /A/Z[1] hold values; Name_1 holds one.
  void storeRows() {
    for (int row = 1; row <= 3; ++row) store("Betrag_1", {1, 1, row}, std::to_string(row));
  }
  FieldReference rows(int first, int last, FilterPredicate* filter = nullptr) {
    return ref("Betrag_1", {{1, 1}, {1, 1}, {first, last}}, filter);
  }
  FieldReference row(int r) { return ref("Betrag_1", {{1, 1}, {1, 1}, {r, r}}); }
};

TEST_F(PresenceTest, GiveTheirThreeValuedResultsOverReferenceLists) {
  storeRows();
  data->exclude(RtInternalIdentifier("Betrag_1", {1, 1, 3}, -2));
  const struct {
    const char* test;
    Refs refs;
    ConditionResult expected;
  } cases[] = {
      // The empty list.
      {"isPresent", {}, COND_TRUE},
      {"isFilled", {}, COND_TRUE},
      {"isAbsent", {}, COND_TRUE_INCOMPLETE},
      {"isEmpty", {}, COND_TRUE_INCOMPLETE},
      {"isAnyPresent", {}, COND_FALSE},
      {"isAnyAbsent", {}, COND_FALSE},
      {"isMoreThanOnePresent", {}, COND_FALSE},
      {"isPartiallyFilled", {}, COND_FALSE},
      {"isNotExactlyOnePresent", {}, COND_TRUE_INCOMPLETE},
      {"isNonePresent", {}, COND_TRUE},
      // A single present field.
      {"isPresent", {row(1)}, COND_TRUE},
      {"isAbsent", {row(1)}, COND_FALSE},
      {"isAnyAbsent", {row(1)}, COND_FALSE},
      {"isAnyPresent", {row(1)}, COND_TRUE},
      // A single absent field: absence is never certain.
      {"isPresent", {row(4)}, COND_FALSE},
      {"isAbsent", {row(4)}, COND_TRUE_INCOMPLETE},
      {"isAnyAbsent", {row(4)}, COND_TRUE_INCOMPLETE},
      {"isAnyPresent", {row(4)}, COND_FALSE},
      // A single field that does not apply is neither present nor absent.
      {"isPresent", {row(3)}, COND_FALSE},
      {"isAbsent", {row(3)}, COND_FALSE},
      {"isAnyPresent", {row(3)}, COND_FALSE},
      {"isAnyAbsent", {row(3)}, COND_FALSE},
      // Two singles.
      {"isMoreThanOnePresent", {row(1), row(2)}, COND_TRUE},
      {"isNotExactlyOnePresent", {row(1), row(2)}, COND_TRUE},
      {"isMoreThanOnePresent", {row(1), row(4)}, COND_FALSE},
      {"isNotExactlyOnePresent", {row(1), row(4)}, COND_FALSE},
      {"isNotExactlyOnePresent", {row(4), row(5)}, COND_TRUE_INCOMPLETE},
      {"isPartiallyFilled", {row(1), row(4)}, COND_TRUE_INCOMPLETE},
      {"isPartiallyFilled", {row(1), row(2)}, COND_FALSE},
      {"isPartiallyFilled", {row(4), row(5)}, COND_FALSE},
      {"isNonePresent", {row(4), row(2)}, COND_FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.test, *controller, state, c.refs), c.expected)
        << c.test << " over " << c.refs.size() << " references";
  }
}

TEST_F(PresenceTest, WalkRangesBeyondTheDataOnlyWhereAbsenceDecides) {
  for (int r = 1; r <= 3; ++r) store("Betrag_1", {1, 1, r}, "x");
  LastIndexAtMost none{0};
  const struct {
    const char* test;
    FieldReference reference;
    ConditionResult expected;
  } cases[] = {
      // Rows 4 and 5 are not delivered: the full walk finds them absent, the capped one stops at 3.
      {"isPresent", rows(1, 5), COND_FALSE},
      {"isAnyAbsent", rows(1, 5), COND_TRUE_INCOMPLETE},
      {"isAbsent", rows(1, 5), COND_FALSE},
      {"isAnyPresent", rows(1, 5), COND_TRUE},
      {"isMoreThanOnePresent", rows(1, 5), COND_TRUE},
      {"isPartiallyFilled", rows(1, 5), COND_TRUE_INCOMPLETE},
      {"isPresent", rows(1, 3), COND_TRUE},
      {"isAbsent", rows(4, 9), COND_TRUE_INCOMPLETE},
      {"isNonePresent", rows(4, 9), COND_TRUE},
      // A filter that passes rows 1 to 3 only makes the findings incomplete.
      {"isPresent", rows(1, 5, &firstThree), COND_TRUE_INCOMPLETE},
      {"isAnyPresent", rows(1, 5, &firstThree), COND_TRUE_INCOMPLETE},
      {"isMoreThanOnePresent", rows(1, 5, &firstThree), COND_TRUE_INCOMPLETE},
      {"isAnyAbsent", rows(1, 5, &firstThree), COND_FALSE},
      // A filter that passes nothing still took part.
      {"isPresent", rows(1, 5, &none), COND_TRUE_INCOMPLETE},
      {"isAnyPresent", rows(1, 5, &none), COND_FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.test, *controller, state, {c.reference}), c.expected) << c.test;
  }
}

// Records the rows it is asked about; the inner reference, when set, is walked by the filter
// itself before it answers, as a filter testing a repeated group of the candidate would.
class RecordingFilter final : public FilterPredicate {
 public:
  RecordingFilter(const RuntimeController& controller, const FieldReference* inner)
      : controller_(controller), inner_(inner) {}
  bool evaluate(const IterationState& state) override {
    seen.push_back(state.getLastIndex());
    parents.push_back(state.getParent());
    if (inner_ != nullptr) innerResults.push_back(controller_.isAnyPresent(state, {*inner_}));
    return state.getLastIndex() != 2;
  }
  std::vector<int> seen;
  std::vector<const IterationState*> parents;
  std::vector<ConditionResult> innerResults;

 private:
  const RuntimeController& controller_;
  const FieldReference* inner_;
};

TEST_F(PresenceTest, FilteredWalksAskTheFilterOneCandidateAheadAndMayNest) {
  storeRows();
  const FieldReference absentRows = ref("Betrag_1", {{1, 1}, {1, 1}, {7, 9}});
  const struct {
    const char* test;
    bool nested;
    ConditionResult expected;
    std::vector<int> seen;
  } cases[] = {
      // Row 1 is present: the walk stops there, having looked ahead to row 3, the next that passes.
      {"isAnyPresent", false, COND_TRUE_INCOMPLETE, {1, 2, 3}},
      {"isAnyPresent", true, COND_TRUE_INCOMPLETE, {1, 2, 3}},
      // The full walk runs to row 5; row 4 is absent, so the walk stops after it, row 5 asked.
      {"isPresent", false, COND_FALSE, {1, 2, 3, 4, 5}},
      {"isPresent", true, COND_FALSE, {1, 2, 3, 4, 5}},
      // The capped walk ends at row 3, the last delivered.
      {"isAbsent", true, COND_FALSE, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    RecordingFilter filter(*controller, c.nested ? &absentRows : nullptr);
    EXPECT_EQ(run(c.test, *controller, state, {rows(1, 5, &filter)}), c.expected) << c.test;
    EXPECT_EQ(filter.seen, c.seen) << c.test << (c.nested ? " nested" : "");
    for (const IterationState* parent : filter.parents) EXPECT_EQ(parent, &state) << c.test;
    for (ConditionResult inner : filter.innerResults) EXPECT_EQ(inner, COND_FALSE) << c.test;
  }
}

// Passes the rows whose Betrag_1 is present, counting how often each row is asked; it answers per
// occurrence, so that a run may keep its answers.
class PresentRowFilter final : public FilterPredicate {
 public:
  explicit PresentRowFilter(const RuntimeController& controller) : controller_(controller) {}
  bool evaluate(const IterationState& state) override {
    ++asked[state.getLastIndex()];
    return holds(controller_.isPresent(state, {ref("Betrag_1", {{-1, -1}, {-1, -1}, {-1, -1}})}));
  }
  bool answersPerOccurrence() const override { return true; }
  std::map<int, int> asked;

 private:
  static bool holds(ConditionResult r) { return r == COND_TRUE || r == COND_TRUE_INCOMPLETE; }
  const RuntimeController& controller_;
};

TEST_F(PresenceTest, AFilterAnsweringPerOccurrenceIsAskedOnceUntilAnOccurrenceIsExcluded) {
  storeRows();
  PresentRowFilter filter(*controller);
  const FieldReference filtered = rows(1, 5, &filter);
  // The full walk asks rows 1 to 5; the count and the second walk take the kept answers.
  EXPECT_EQ(controller->isPresent(state, {filtered}), COND_TRUE_INCOMPLETE);
  EXPECT_EQ(controller->countPresent(state, {filtered}).getInt(), 3);
  EXPECT_EQ(controller->isAnyPresent(state, {filtered}), COND_TRUE_INCOMPLETE);
  EXPECT_EQ(filter.asked, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
  // A structural finding excludes row 2: the filter is asked again and now refuses it.
  controller->setCurrentRule("/A/Z/vk_Betrag_unq", 1, false);
  controller->reportFormalError("Betrag_1", IterationState({-2, 1, 1, 2}, ""), "uniqueIndex", 95);
  EXPECT_EQ(controller->countPresent(state, {filtered}).getInt(), 2);
  EXPECT_EQ(filter.asked, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 1}}));
}

TEST_F(PresenceTest, AbsenceTestsAskTheContainersAboveOnlyOutsideTheHModel) {
  store("Betrag_1", {1, 2, 1}, "5");
  data->exclude(RtInternalIdentifier("Betrag_1", {1, 2, 1}, -2));
  FieldReferenceBuilder builder;
  const FieldReference container =
      builder.setName("/A/Z").setFirstLayer(-2).addLayer(1).addLayer(2).build();
  metadata.hModell = true;
  EXPECT_EQ(controller->isAbsent(state, {container}), COND_TRUE_INCOMPLETE);
  EXPECT_EQ(controller->isPresent(state, {container}), COND_FALSE);
  metadata.hModell = false;
  EXPECT_EQ(controller->isAbsent(state, {container}), COND_FALSE);
  EXPECT_EQ(controller->getFieldState(RtInternalIdentifier("/A/Z", {1, 2}, -2), 0), FIELD_ABSENT);
  EXPECT_EQ(controller->getFieldState(RtInternalIdentifier("/A/Z", {1, 2}, -2), 1),
            FIELD_NOT_APPLICABLE);
}

TEST_F(PresenceTest, RangeBelowTheRootIsRefusedForSingleValuedUse) {
  EXPECT_THROW(controller->getStringValue(state, rows(1, 2)), std::invalid_argument);
  EXPECT_THROW(controller->isPresent(IterationState(), {ref("Betrag_1", {{-1, -1}})}),
               std::invalid_argument);
}

TEST_F(PresenceTest, ContainerExistsByTopLevelElementFirstIndexAndRootIndex) {
  const FieldReference none;
  EXPECT_EQ(controller->containerExists("Anhaenge", 0, 0), COND_FALSE);
  EXPECT_EQ(controller->isContainerMissing("Anhaenge", 1, -2, none), COND_TRUE_INCOMPLETE);
  store("Datei_1", {1, 1}, "a.pdf");
  store("Datei_1", {2, 1}, "b.pdf");
  const struct {
    int index;
    int rootIndex;
    ConditionResult exists;
  } cases[] = {
      {0, 0, COND_TRUE},  {2, 0, COND_TRUE},  {3, 0, COND_FALSE},  {0, -2, COND_TRUE},
      {0, 1, COND_FALSE}, {1, -2, COND_TRUE}, {3, -2, COND_FALSE}, {2, 4, COND_FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controller->containerExists("Anhaenge", c.index, c.rootIndex), c.exists)
        << c.index << ", " << c.rootIndex;
  }
  EXPECT_EQ(controller->isContainerMissing("Anhaenge", 2, -2, none), COND_FALSE);
  EXPECT_EQ(controller->isContainerMissing("Anhaenge", 3, -2, none), COND_TRUE_INCOMPLETE);
  data->exclude(RtInternalIdentifier("/Anhaenge", {3}, -2));
  EXPECT_EQ(controller->isContainerMissing("Anhaenge", 3, -2, none), COND_FALSE);
}

TEST_F(PresenceTest, KeyCodesResolveAgainstTheStateOnlyWhenItHasOne) {
  fakes::FakeMetaFeld nummer;
  nummer.set("UniqueName", std::string("Nr_1")).set("PfadName", std::string("/S/Nr"));
  metadata.addContainer("/S", {20});
  metadata.addFeld("/S/Nr", "Nr_1", {20, 1}).indexField = true;
  metadata.indexFieldsByContainer["/S"] = {&nummer};
  store("Nr_1", {4, 1}, "X7");
  const MainValidatorController& c = *controller;
  const FieldReference none;
  EXPECT_EQ(c.resolveSemanticIndex("S", -6, IterationState({-2, 4}, "X7"), none), 4);
  EXPECT_EQ(c.resolveSemanticIndex("S", -6, IterationState({-2, 4}, "Y"), none), -5);
  EXPECT_EQ(c.resolveSemanticIndex("S", -6, IterationState(), none), -6);
  EXPECT_EQ(c.resolveSemanticIndex("S", -4, IterationState({-2, 4}, "X7"), none), -4)
      << "an absolute reference names no key";
  EXPECT_EQ(c.resolveSemanticIndex("S", 3, IterationState({-2, 4}, "X7"), none), 3);
  EXPECT_EQ(c.containerExists("S", -6, -2, IterationState({-2, 4}, "X7"), none), COND_TRUE);
  EXPECT_EQ(c.containerExists("S", -6, -2, IterationState({-2, 4}, "Y"), none), COND_FALSE);
}

TEST_F(PresenceTest, OneOfTestsCompareTheOccurrenceWithTheSet) {
  store("Name_1", {1, 1}, "2");
  const FieldReference name = ref("Name_1", {{1, 1}, {1, 1}});
  const FieldReference absent = ref("Name_1", {{1, 1}, {2, 2}});
  const IXUString missing("2", true, false);
  const IXUString invalid("9", false, true);
  const IXURationalNumber two("2.00");
  const IXURationalNumber doubtful(RationalNumber(7), false, true, false, false);
  EXPECT_EQ(controller->isOneOf(state, name, "1", "2"), COND_TRUE);
  EXPECT_EQ(controller->isOneOf(state, name, "1", "3", "4"), COND_FALSE);
  EXPECT_EQ(controller->isOneOf(state, absent, "1", "2"), COND_FALSE);
  EXPECT_EQ(controller->isOneOfValues(state, name, {controller->toIXUString("2")}), COND_TRUE);
  EXPECT_EQ(controller->isOneOfValues(state, name, {missing}), COND_TRUE_INCOMPLETE);
  EXPECT_EQ(controller->isOneOfValues(state, name, {missing, invalid}), COND_FALSE);
  EXPECT_EQ(controller->isOneOfValues(state, name, {controller->toIXUString("3")}), COND_FALSE);
  EXPECT_EQ(controller->isOneOfNumbers(state, name, {two}), COND_TRUE);
  EXPECT_EQ(controller->isOneOfNumbers(state, name, {IXURationalNumber("3")}), COND_FALSE);
  EXPECT_EQ(controller->isOneOfNumbers(state, absent, {two}), COND_FALSE);
  EXPECT_EQ(controller->isNoneOfNumbers(state, name, {IXURationalNumber("3")}), COND_TRUE);
  EXPECT_EQ(controller->isNoneOfNumbers(state, name, {two}), COND_FALSE);
  EXPECT_EQ(controller->isNoneOfNumbers(state, name, {doubtful}), COND_TRUE_INCOMPLETE);
  EXPECT_EQ(controller->isNoneOfNumbers(state, name, {INVALID_NUMBER}), COND_FALSE);
  EXPECT_EQ(controller->isNoneOfNumbers(state, absent, {}), COND_FALSE);
}

TEST_F(PresenceTest, ValueTestsLookAtTheFlags) {
  const struct {
    IXUString value;
    ConditionResult usable;
    ConditionResult empty;
  } cases[] = {
      {IXUString("a", false, false), COND_TRUE, COND_FALSE},
      {IXUString("a", true, false), COND_FALSE, COND_FALSE},
      {IXUString("", false, true), COND_FALSE, COND_FALSE},
      {IXUString("", true, false), COND_FALSE, COND_TRUE_INCOMPLETE},
      {IXUString("", false, false), COND_FALSE, COND_TRUE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controller->hasUsableValue(c.value), c.usable) << c.value.getText();
    EXPECT_EQ(controller->isEmptyValue(c.value), c.empty) << c.value.getText();
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
