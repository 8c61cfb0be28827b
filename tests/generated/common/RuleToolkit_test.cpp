/*
 * Tests how a RuleScope walks index templates and where its findings end up. A test opens a scope
 * with controller, path and severity, picks a form with fixed, ranged or bounded, and then runs
 * check, checkMandatory or checkUnique, which calls the condition state by state. The form has to
 * come first, because a new scope has no template, and ranged and bounded also answer whether
 * there is anything to run. Rule findings and evaluation errors collect in ergebnis.filed, formal
 * errors in reporter.findings; both keep growing within a fixture, so tests clear them or build a
 * fresh fixture. The last tests cover the builders for the field references that conditions read.
 */
#include "generated/common/RuleToolkit.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/kalvorrules/core/ControllerFixture.h"

namespace vopa::generated {
namespace {

using kalvorrules_54_0::testing::ControllerFixture;
using kalvorrules_54_0::testing::Filed;
using Indices = std::vector<int>;
using Kontext = std::vector<vopa::Long>;

// Start of the text of an evaluation error; the message of the caught exception follows it. Tests
// compare the whole text where they throw the exception themselves, and only this prefix where the
// runtime supplies the message.
const char* const kEvalPrefix = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";

// The small dataset of the runtime tests: /A (once) with Name_1 and the number key Schl_1 of the
// repeated /A/K; the repeated top-level container /Anhaenge with Datei_1.
class RuleToolkitTest : public ::testing::Test, protected ControllerFixture {
 protected:
  // Bound to the controller of the ControllerFixture base, which is constructed before this member
  // is initialized.
  MainValidatorController& c = *controller;
  std::vector<Indices> visited;

  // Runs after the base fixture has set up metadata and numberFormat. Schl_1 gets a pointer to
  // numberFormat, not a copy, so the format has to live as long as the metadata uses it.
  RuleToolkitTest() {
    // A field of the real metadata is one of its unique fields, which gives the data its rows.
    auto& schl = metadata.addFeld("/A/K/Schl", "Schl_1", {1, 20, 1});
    schl.indexField = true;
    schl.format = &numberFormat;
    schl.metaFeldEindeutig = true;
  }

  // A condition that records each state and holds everywhere.
  auto recordAll() {
    // The lambda captures this and writes to visited, so a test that calls check repeatedly clears
    // visited in between. Because it returns true, a finding is filed for the visited states as
    // well.
    return [this](const IterationState& s) {
      visited.push_back(s.getIndices());
      return true;
    };
  }
  // The first index is the occurrence of /Anhaenge, the second stays 1. Occurrences may have gaps:
  // {1, 3} stores "d1" and "d3" and leaves 2 absent.
  void storeAnhaenge(const std::vector<int>& occurrences) {
    for (int i : occurrences) store("Datei_1", {i, 1}, "d" + std::to_string(i));
  }
};

// fixed takes no context argument, so kontext only labels a failure here; the template {-2, 1, 1}
// is visited as it stands in all three passes.
TEST_F(RuleToolkitTest, FixedFormVisitsItsTemplateOnceWhateverTheContextIndex) {
  for (const Kontext& kontext : {Kontext{0}, Kontext{1}, Kontext{2}}) {
    visited.clear();
    // Findings add up across scopes of one controller; without this the size check below would see
    // 2 in the second pass.
    ergebnis.filed.clear();
    RuleScope rule(c, "/A/R_fix", kFehler);
    rule.fixed({-2, 1, 1});
    rule.check("Name_1", "R_fix", "Text", recordAll());
    EXPECT_EQ(visited, (std::vector<Indices>{{-2, 1, 1}})) << kontext[0];
    ASSERT_EQ(ergebnis.filed.size(), 1u);
    const Filed& f = ergebnis.filed[0];
    EXPECT_EQ(f.kind, "Fehler");
    EXPECT_EQ(f.rulePath, "/A/R_fix");
    EXPECT_EQ(f.ruleKey, "R_fix");
    EXPECT_EQ(f.text, "Text");
    // check is given the key Name_1, but the finding's identifier answers with the field's path in
    // the data.
    EXPECT_EQ(f.identifier.getName(), "/A/Name");
  }
}

TEST_F(RuleToolkitTest, EachFindingCarriesThePathOfTheRuleThatFiledIt) {
  // Rules run one after the other, some finding nothing; a path made for the run is changed
  // after its rule declared itself and before the rule reports.
  const struct {
    // Rows with made set pass a std::string to the scope, the others a pointer to a literal, so
    // both ways of naming a rule are covered.
    const char* path;
    bool made;
    bool fires;
  } rules[] = {{"/A/R_eins", false, true},  {"/A/R_zwei", false, false},
               {"/A/R_drei", true, true},   {"/A/R_vier", false, true},
               {"/A/R_fuenf", true, false}, {"/A/R_sechs", false, true}};
  std::vector<std::string> expected;
  for (const auto& row : rules) {
    std::string made = row.path;
    // The optional lets either branch construct the scope while it stays alive until the check
    // further down.
    std::optional<RuleScope> rule;
    if (row.made) {
      rule.emplace(c, made, kFehler);
    } else {
      rule.emplace(c, row.path, kFehler);
    }
    // Overwrites the string after the scope was built from it. If the scope merely pointed at the
    // caller's text, R_drei would be reported as /A/geaendert.
    made.assign("/A/geaendert");
    rule->fixed({-2, 1, 1});
    rule->check("Name_1", "R", "m", [&](const IterationState&) { return row.fires; });
    // Only firing rules leave a path, so the expected list is R_eins, R_drei, R_vier, R_sechs; a
    // silent rule in between must not lend its path to the next one.
    if (row.fires) expected.push_back(row.path);
  }
  std::vector<std::string> paths;
  for (const Filed& f : ergebnis.filed) paths.push_back(f.rulePath);
  EXPECT_EQ(paths, expected);
  // The last scope is already destroyed here, so the controller keeps the current rule beyond the
  // life of its scope, even for one whose path was a literal.
  EXPECT_EQ(c.getCurrentRule(), "/A/R_sechs");
}

// Constructing the scope already sets the current rule and leaves keepRootIndex off; the severity
// shows only later, in the kind of the filed report.
TEST_F(RuleToolkitTest, SeverityDecidesHowTheReportIsFiled) {
  const struct {
    std::int32_t severity;
    const char* kind;
  } cases[] = {{kFehler, "Fehler"}, {kHinweis, "Hinweis"}};
  for (const auto& row : cases) {
    ergebnis.filed.clear();
    RuleScope rule(c, "/A/R", row.severity);
    EXPECT_EQ(c.getCurrentRule(), "/A/R");
    EXPECT_FALSE(c.getKeepRootIndex());
    rule.fixed({-2, 1, 1});
    rule.check("Name_1", "R", "m", [](const IterationState&) { return true; });
    ASSERT_EQ(ergebnis.filed.size(), 1u);
    EXPECT_EQ(ergebnis.filed[0].kind, row.kind);
  }
}

// Context index 0 leaves the walk open, a positive one narrows it to that occurrence. When the
// index lies outside, as 4 does for the range 1 to 3, the form returns false and the rule must not
// be checked.
TEST_F(RuleToolkitTest, RangedAndBoundedFormsVisitWhatTheirBoundsAndTheContextIndexAllow) {
  const struct {
    const char* name;
    bool bounded;
    std::vector<int> stored;
    Kontext kontext;
    bool runs;
    std::vector<Indices> expected;
  } cases[] = {
      // Ranged: every combination within the literal bounds, present or not.
      {"ranged, document level", false, {}, {0}, true, {{-2, 1, 1}, {-2, 2, 1}, {-2, 3, 1}}},
      {"ranged, narrowed to 2", false, {}, {2}, true, {{-2, 2, 1}}},
      {"ranged, outside", false, {}, {4}, false, {}},
      // Bounded: occurrence 1 always, then the ones the occurrence table records, up to the cap.
      {"bounded, no occurrence", true, {}, {0}, true, {{-2, 1, 1}}},
      {"bounded, 1 2 5", true, {1, 2, 5}, {0}, true, {{-2, 1, 1}, {-2, 2, 1}, {-2, 5, 1}}},
      {"bounded, capped at 6", true, {1, 6, 7, 9}, {0}, true, {{-2, 1, 1}, {-2, 6, 1}}},
      {"bounded, narrowed to 2", true, {1, 2, 5}, {2}, true, {{-2, 2, 1}}},
      {"bounded, above the count", true, {1, 2}, {3}, false, {}},
  };
  for (const auto& row : cases) {
    // A fresh fixture per row keeps stored occurrences from leaking into the next row; otherwise
    // "no occurrence" style rows would depend on their position in the table.
    ControllerFixture fresh;
    for (int i : row.stored) fresh.store("Datei_1", {i, 1}, "x");
    std::vector<Indices> seen;
    RuleScope rule(*fresh.controller, "/Anhaenge/R", kFehler);
    // Bound{0, 6} moves the entry right after the leading -2 and caps it at 6: with 1, 6, 7 and 9
    // stored, the walk gives 1 and 6. The ranged form never looks at the stored data and takes its
    // upper limits from the second template.
    const bool runs = row.bounded ? rule.bounded({-2, 1, 1}, {Bound{0, 6}}, row.kontext)
                                  : rule.ranged({-2, 1, 1}, {-2, 3, 1}, row.kontext);
    EXPECT_EQ(runs, row.runs) << row.name;
    if (!runs) continue;
    rule.check("Datei_1", "R", "m", [&](const IterationState& s) {
      seen.push_back(s.getIndices());
      // Returning false records the state without filing a finding.
      return false;
    });
    EXPECT_EQ(seen, row.expected) << row.name;
  }
}

// The order of the rows matters: a template of four entries is followed by one of two, then by
// three again, so entries or bounds left over from the previous rule would show up in the visited
// indices.
TEST_F(RuleToolkitTest, SuccessiveRulesWalkTheirOwnTemplateInTheReusedBuffers) {
  storeAnhaenge({1, 2, 3});
  // One rule after the other in the same run: forms and template lengths change from rule to
  // rule, and each walks its own template only.
  const struct {
    const char* name;
    bool bounded;
    std::vector<int> lower;
    std::vector<Indices> expected;
  } rules[] = {
      {"bounded", true, {-2, 1, 1}, {{-2, 1, 1}, {-2, 2, 1}, {-2, 3, 1}}},
      {"fixed, longer", false, {-2, 1, 1, 2}, {{-2, 1, 1, 2}}},
      {"fixed, shorter", false, {-2, 2}, {{-2, 2}}},
      {"bounded again", true, {-2, 1, 1}, {{-2, 1, 1}, {-2, 2, 1}, {-2, 3, 1}}},
      {"fixed after bounded", false, {-2, 1, 3}, {{-2, 1, 3}}},
  };
  for (const auto& row : rules) {
    visited.clear();
    RuleScope rule(c, "/Anhaenge/R", kFehler);
    if (row.bounded) {
      ASSERT_TRUE(rule.bounded(row.lower, {Bound{0, 6}}, {0})) << row.name;
    } else {
      rule.fixed(row.lower);
    }
    rule.check("Datei_1", "R", "m", recordAll());
    EXPECT_EQ(visited, row.expected) << row.name;
  }
}

// Covers scopes one after the other and scopes nested inside a running condition, both on the same
// controller.
TEST_F(RuleToolkitTest, ScopesOnOneThreadKeepTheirOwnTemplateAndWalk) {
  {
    RuleScope earlier(c, "/A/R_1", kFehler);
    earlier.fixed({-2, 1, 1});
    earlier.check("Name_1", "R_1", "m", [](const IterationState&) { return false; });
  }
  // A later scope starts without a template, whatever the earlier one left behind.
  RuleScope outer(c, "/A/R_2", kFehler);
  // spec() is null until a form has been chosen, which is how a template inherited from the ended
  // scope would be noticed.
  EXPECT_EQ(outer.spec(), nullptr);
  ASSERT_TRUE(outer.ranged({-2, 1, 1}, {-2, 3, 1}, {0}));
  std::vector<Indices> inner;
  outer.check("Name_1", "R_2", "m", [&](const IterationState& s) {
    visited.push_back(s.getIndices());
    // A scope opened while another walks has a walk of its own.
    RuleScope nested(c, "/A/R_3", kFehler);
    // The nested scope must not see the outer template, although the outer walk is still in
    // progress.
    EXPECT_EQ(nested.spec(), nullptr);
    nested.fixed({-2, 1, 2});
    nested.check("Name_1", "R_3", "m", [&](const IterationState& t) {
      inner.push_back(t.getIndices());
      return false;
    });
    return false;
  });
  EXPECT_EQ(visited, (std::vector<Indices>{{-2, 1, 1}, {-2, 2, 1}, {-2, 3, 1}}));
  // The nested rule runs once per outer state, hence three equal entries; the outer walk still
  // reaches 2 and 3 afterwards.
  EXPECT_EQ(inner, (std::vector<Indices>{{-2, 1, 2}, {-2, 1, 2}, {-2, 1, 2}}));
  // The outer scope still owns its upper template {-2, 3, 1} after three nested scopes have come
  // and gone.
  ASSERT_NE(outer.spec(), nullptr);
  EXPECT_EQ(outer.spec()->getUpper(), (Indices{-2, 3, 1}));
}

// A finding made before the error stays: state 1 files "gefunden", state 2 throws, and the
// evaluation error is added as the second entry.
TEST_F(RuleToolkitTest, RuntimeErrorEndsTheRuleWithOneEvaluationErrorAtTheFirstState) {
  storeAnhaenge({1, 2, 3});
  RuleScope rule(c, "/Anhaenge/R_hw", kHinweis);
  ASSERT_TRUE(rule.bounded({-2, 1, 1}, {Bound{0, 20}}, {0}));
  rule.check("Datei_1", "R_hw", "gefunden", [&](const IterationState& s) {
    visited.push_back(s.getIndices());
    // getIndex counts the leading -2 as position 0, so position 1 is the occurrence of /Anhaenge.
    // std::range_error derives from std::runtime_error, the family that check turns into a report.
    if (s.getIndex(1) == 2) throw std::range_error("kaputt");
    return true;
  });
  EXPECT_EQ(visited, (std::vector<Indices>{{-2, 1, 1}, {-2, 2, 1}})) << "state 3 is not visited";
  ASSERT_EQ(ergebnis.filed.size(), 2u);
  EXPECT_EQ(ergebnis.filed[0].text, "gefunden");
  const Filed& error = ergebnis.filed[1];
  EXPECT_EQ(error.kind, "Hinweis") << "at the rule's severity";
  EXPECT_EQ(error.rulePath, "/Anhaenge/R_hw");
  EXPECT_EQ(error.ruleKey, "R_hw");
  EXPECT_EQ(error.text, std::string(kEvalPrefix) + "kaputt");
  // Identifier indices come without the leading -2. The error is placed at {1, 1}, not at {2, 1}
  // where the exception was thrown.
  EXPECT_EQ(error.identifier.getIndizes(), (Indices{1, 1})) << "placed at the first state";
}

// Here the exception comes from reading "zwoelf" as a number and not from the condition itself.
// rfind with position 0 answers 0 exactly when the text starts with the prefix.
TEST_F(RuleToolkitTest, RuntimeErrorsOfTheRuntimeAreCaughtToo) {
  store("Schl_1", {1, 1, 1}, "zwoelf");
  RuleScope rule(c, "/A/K/R", kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference schl = field("Schl_1", {-2, 1, 1, 1});
  rule.check("Schl_1", "R", "m", [&](const IterationState& s) {
    const IXURationalNumber wert = c.getNumberValue(s, schl);
    return holds(c.compareNumbers(OP_GREATER, wert, IXURationalNumber("3")));
  });
  ASSERT_EQ(ergebnis.filed.size(), 1u);
  EXPECT_EQ(ergebnis.filed[0].text.rfind(kEvalPrefix, 0), 0u) << ergebnis.filed[0].text;
}

// std::invalid_argument is a std::logic_error, not a std::runtime_error, so it passes through
// check to the caller and nothing is filed.
TEST_F(RuleToolkitTest, OtherErrorsLeaveTheRuleUnreported) {
  RuleScope rule(c, "/A/R", kFehler);
  rule.fixed({-2, 1, 1});
  EXPECT_THROW(rule.check("Name_1", "R", "m",
                          [](const IterationState&) -> bool {
                            throw std::invalid_argument("kein Laufzeitfehler");
                          }),
               std::invalid_argument);
  EXPECT_TRUE(ergebnis.filed.empty());
}

// Conditions rely on the short circuit of && and ||, which works because holds gives a plain bool.
// Evaluating both operands up front would turn rows that expect 0 errors into evaluation errors.
TEST_F(RuleToolkitTest, ATestAfterADecidedOutcomeIsNotEvaluated) {
  // B reads a number that does not parse: only evaluating it raises an evaluation error.
  const struct {
    const char* name;
    bool namePresent;
    bool useOr;
    std::size_t expectedErrors;
  } cases[] = {
      {"A and B, A false", false, false, 0},
      {"A and B, A true", true, false, 1},
      {"A or B, A true", true, true, 0},
      {"A or B, A false", false, true, 1},
  };
  for (const auto& row : cases) {
    ControllerFixture fresh;
    MainValidatorController& ctl = *fresh.controller;
    fresh.store("Schl_1", {1, 1, 1}, "zwoelf");
    if (row.namePresent) fresh.store("Name_1", {1, 1}, "Meier");
    RuleScope rule(ctl, "/A/R", kFehler);
    rule.fixed({-2, 1, 1});
    const RefList name = refs(field("Name_1", {-2, 1, 1}));
    const FieldReference schl = field("Schl_1", {-2, 1, 1, 1});
    auto b = [&](const IterationState& s) {
      const IXURationalNumber wert = ctl.getNumberValue(s, schl);
      return holds(ctl.compareNumbers(OP_GREATER, wert, IXURationalNumber("3")));
    };
    rule.check("Name_1", "R", "m", [&](const IterationState& s) {
      return row.useOr ? holds(ctl.isPresent(s, name)) || b(s)
                       : holds(ctl.isPresent(s, name)) && b(s);
    });
    std::size_t errors = 0;
    // Counts only texts that start with the prefix. In "A or B, A true" the rule fires and files
    // an ordinary finding "m", which must not count as an error.
    for (const Filed& f : fresh.ergebnis.filed) errors += f.text.rfind(kEvalPrefix, 0) == 0;
    EXPECT_EQ(errors, row.expectedErrors) << row.name;
  }
}

// The two outcomes share the key mandatoryField but go to different places: a formal error to
// reporter.findings, an exception in the condition to ergebnis.filed.
TEST_F(RuleToolkitTest, MandatoryCheckFilesFormalErrorsAndEvaluationErrorsUnderMandatoryField) {
  storeAnhaenge({1, 3});
  {
    RuleScope rule(c, "/Anhaenge/vk_req", kFehler);
    ASSERT_TRUE(rule.bounded({-2, 1, 1}, {Bound{0, 20}}, {0}));
    // A condition that holds means the field is reported. Occurrences 1 and 3 are stored, and only
    // 3 meets the condition, so one finding at {3, 1} results.
    rule.checkMandatory("Datei_1", [](const IterationState& s) { return s.getIndex(1) == 3; });
  }
  ASSERT_EQ(reporter.findings.size(), 1u);
  EXPECT_EQ(reporter.findings[0].ruleKey, "mandatoryField");
  EXPECT_EQ(reporter.findings[0].identifier.getIndizes(), (Indices{3, 1}));

  RuleScope rule(c, "/Anhaenge/vk_req", kFehler);
  rule.fixed({-2, 1, 1});
  rule.checkMandatory("Datei_1",
                      [](const IterationState&) -> bool { throw std::runtime_error("x"); });
  ASSERT_EQ(ergebnis.filed.size(), 1u);
  EXPECT_EQ(ergebnis.filed[0].ruleKey, "mandatoryField");
  EXPECT_EQ(ergebnis.filed[0].kind, "Fehler");
}

// The values are 5, 7, 5. Both rows holding 5 are reported, the first one included, while row 2 is
// not.
TEST_F(RuleToolkitTest, UniqueCheckReportsEveryRepeatedKey) {
  store("Schl_1", {1, 1, 1}, "5");
  store("Schl_1", {1, 2, 1}, "7");
  store("Schl_1", {1, 3, 1}, "5");
  RuleScope rule(c, "/A/vk_unq", kFehler);
  // Bound{1, 20} moves the third template entry, the occurrence of /A/K, whereas Bound{0, ...} in
  // the /Anhaenge tests moves the second.
  ASSERT_TRUE(rule.bounded({-2, 1, 1, 1}, {Bound{1, 20}}, {0}));
  rule.checkUnique("Schl_1", refs(field("Schl_1", {-2, 1, -1, 1})), 2);
  ASSERT_EQ(reporter.findings.size(), 2u);
  EXPECT_EQ(reporter.findings[0].ruleKey, "uniqueIndex");
  EXPECT_EQ(reporter.findings[0].identifier.getIndizes(), (Indices{1, 1, 1}));
  EXPECT_EQ(reporter.findings[1].identifier.getIndizes(), (Indices{1, 3, 1}));
}

// An unreadable key yields a single evaluation error and no repetition finding. The keys differ as
// well: uniqueField for the error, uniqueIndex for a repeated value.
TEST_F(RuleToolkitTest, UniqueCheckFilesEvaluationErrorsUnderUniqueField) {
  store("Schl_1", {1, 1, 1}, "fuenf");
  store("Schl_1", {1, 2, 1}, "5");
  RuleScope rule(c, "/A/vk_unq", kFehler);
  ASSERT_TRUE(rule.bounded({-2, 1, 1, 1}, {Bound{1, 20}}, {0}));
  rule.checkUnique("Schl_1", refs(field("Schl_1", {-2, 1, -1, 1})), 2);
  EXPECT_TRUE(reporter.findings.empty());
  ASSERT_EQ(ergebnis.filed.size(), 1u);
  EXPECT_EQ(ergebnis.filed[0].ruleKey, "uniqueField");
}

// A single number n becomes the layer {n, n} and range(a, b) becomes {a, b}; the first layer is
// kept apart from the rest. So {-2, range(1, 20), -1} gives the first layer {-2, -2} and the
// layers {1, 20} and {-1, -1}.
TEST_F(RuleToolkitTest, BuildersWriteNameKindLayersAndFilter) {
  kalvorrules_54_0::testing::LastIndexAtMost filter(3);
  const FieldReference f = field("Datei_1", {-2, range(1, 20), -1}, &filter);
  EXPECT_EQ(f.getName(), "Datei_1");
  EXPECT_TRUE(f.isRelative());
  using kalvorrules_54_0::LayerSpec;
  EXPECT_EQ(f.getFirstLayer(), (LayerSpec{-2, -2}));
  EXPECT_EQ(f.getLayers(), (std::vector<LayerSpec>{{1, 20}, {-1, -1}}));
  EXPECT_TRUE(f.isMulti());
  EXPECT_EQ(f.getFilter(), &filter);

  const FieldReference k = container("/Anhaenge", {-2, 1});
  EXPECT_FALSE(k.isRelative());
  EXPECT_FALSE(k.isMulti());
  EXPECT_EQ(k.getFilter(), nullptr);

  // The list keeps the order of the request and is not sorted by name.
  const RefList list = fields({"B_1", "A_1", "C_1"}, {-2, 1, 1});
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].getName(), "B_1");
  EXPECT_EQ(list[2].getName(), "C_1");

  EXPECT_EQ(templateOf({-2, 1, -1}), (std::vector<int>{-2, 1, -1}));
  // A template needs one number per layer, so a range is refused. A reference may hold ranges, but
  // not as its first layer, and it needs at least one layer.
  EXPECT_THROW(templateOf({-2, range(1, 2)}), std::invalid_argument);
  EXPECT_THROW(field("X", {}), std::invalid_argument);
  EXPECT_THROW(field("X", {range(1, 2), 1}), std::invalid_argument);
}

// A reference is built once per name, kind, layers and filter and shared after: the same
// request answers the same data, a request differing in any of them another reference, and a
// name is told by its text, not by where it lies.
TEST_F(RuleToolkitTest, BuildersBuildEachReferenceOnceAndTellRequestsApart) {
  kalvorrules_54_0::testing::LastIndexAtMost filter(3);
  // Same limit as filter but another object: filters are told apart by address, not by what they
  // accept.
  kalvorrules_54_0::testing::LastIndexAtMost otherFilter(3);
  const FieldReference first = field("Once_1", {-2, 1, range(1, 4)}, &filter);
  // A writable array, so that the same address can hold different names later in the test.
  char name[] = "Once_1";
  const FieldReference again = field(name, {-2, 1, range(1, 4)}, &filter);
  // The two references are separate objects; equal addresses of their layers show that they share
  // the same data.
  EXPECT_EQ(&again.getLayers(), &first.getLayers()) << "built once";
  struct Row {
    const char* what;
    FieldReference reference;
  };
  const Row others[] = {
      {"other name", field("Once_2", {-2, 1, range(1, 4)}, &filter)},
      {"container", container("Once_1", {-2, 1, range(1, 4)}, &filter)},
      {"fixed layer", field("Once_1", {-2, 1, 4}, &filter)},
      {"other range", field("Once_1", {-2, 1, range(1, 5)}, &filter)},
      {"more layers", field("Once_1", {-2, 1, range(1, 4), 1}, &filter)},
      {"other filter", field("Once_1", {-2, 1, range(1, 4)}, &otherFilter)},
      {"no filter", field("Once_1", {-2, 1, range(1, 4)})},
  };
  for (const Row& row : others) {
    EXPECT_NE(&row.reference.getLayers(), &first.getLayers()) << row.what;
    // A request that differs only in its filter need not differ under operator<, so the filter
    // comparison is the third way to tell it apart.
    EXPECT_TRUE(first < row.reference || row.reference < first ||
                row.reference.getFilter() != first.getFilter())
        << row.what;
  }
  // Position 5 is the digit of "Once_1". A lookup that remembered only the pointer would now
  // answer with the old reference.
  name[5] = '3';
  const FieldReference renamed = field(name, {-2, 1, range(1, 4)}, &filter);
  EXPECT_EQ(renamed.getName(), "Once_3");
  EXPECT_EQ(&field(name, {-2, 1, range(1, 4)}, &filter).getLayers(), &renamed.getLayers())
      << "asked again at the same address";
  name[5] = '1';
  EXPECT_EQ(&field(name, {-2, 1, range(1, 4)}, &filter).getLayers(), &first.getLayers())
      << "the first text again at that address";
  // A refused reference is not kept: it is refused again.
  EXPECT_THROW(field("Refused", {range(1, 2)}), std::invalid_argument);
  // Had the first failed request left an entry behind, this second one could be answered from it
  // instead of throwing.
  EXPECT_THROW(field("Refused", {range(1, 2)}), std::invalid_argument);
}

}  // namespace
}  // namespace vopa::generated
