/*
 * Checks two telephone rules against a small block of metadata built by hand, without a whole
 * dataset. A fixture registers the fields, a test stores values in chosen occurrences, and run
 * calls both rules and turns what they filed into short strings to compare. The rules and the test
 * share the fixture's controller and its list of filed findings, so values have to be stored
 * before run is called.
 */
#include "generated/common/TelephoneRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kalvorrules/core/ControllerFixture.h"

namespace vopa::generated {
namespace {

using kalvorrules_54_0::testing::ControllerFixture;
using kalvorrules_54_0::testing::Filed;

// A person block /P (once) with a telephone container /P/Tel of two occurrences.
struct TelephoneBlock : ControllerFixture {
  MainValidatorController& c = *controller;

  TelephoneBlock() {
    metadata.addContainer("/P", {1});
    metadata.addContainer("/P/Tel", {1, 2});
    metadata.addFeld("/P/Tel/IntVorw", "IntVorw_1", {1, 2, 1});
    metadata.addFeld("/P/Tel/NatVorw", "NatVorw_1", {1, 2, 1});
    metadata.addFeld("/P/Tel/RufNr", "RufNr_1", {1, 2, 1});
  }

  // The three names are the ids the constructor registers and the rows store by, so they must
  // change together.
  static constexpr telephone_rules::Telephone kTelephone{
      "IntVorw_1", "NatVorw_1", "RufNr_1", {-2, 1, -1, 1}};

  // Both rules with the context index; what they filed as "<rule id> <path>@<occurrence>".
  std::vector<std::string> run(const std::vector<vopa::Long>& contextIndex = {1}) {
    // Findings pile up in the fixture, so without this a second run on the same block would still
    // return those of the first.
    ergebnis.filed.clear();
    // This rule goes first, which puts Komm_2 before Komm_1 in the expected lists.
    telephone_rules::internationalCodeAlone(c, contextIndex, "/P/Tel/IntVorw_alleine", kTelephone,
                                            "allein");
    telephone_rules::areaCodeWithNumber(c, contextIndex, "/P/Tel/Tel_vollstaendig", kTelephone,
                                        "zusammen");
    std::vector<std::string> result;
    for (const Filed& f : ergebnis.filed) {
      EXPECT_EQ(f.kind, "Fehler");
      EXPECT_EQ(f.text, f.ruleKey == "Komm_2" ? "allein" : "zusammen");
      EXPECT_EQ(f.rulePath,
                f.ruleKey == "Komm_2" ? "/P/Tel/IntVorw_alleine" : "/P/Tel/Tel_vollstaendig");
      // The second index is the occurrence of /P/Tel: a finding at {1, 2, 1} ends in "@2".
      result.push_back(f.ruleKey + " " + f.identifier.getName() + "@" +
                       std::to_string(f.identifier.getIndizes()[1]));
    }
    return result;
  }
};

TEST(TelephoneRules, EachNumberIsJudgedOnItsOwn) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, int>> fields;  // field given in occurrence
    std::vector<std::string> expected;
  } rows[] = {
      {"nothing", {}, {}},
      {"the international code alone", {{"IntVorw_1", 1}}, {"Komm_2 /P/Tel/IntVorw@1"}},
      {"international and area code",
       {{"IntVorw_1", 1}, {"NatVorw_1", 1}},
       {"Komm_1 /P/Tel/NatVorw@1"}},
      {"the number alone, reported on the area code",
       {{"RufNr_1", 1}},
       {"Komm_1 /P/Tel/NatVorw@1"}},
      {"international code and number",
       {{"IntVorw_1", 1}, {"RufNr_1", 1}},
       {"Komm_1 /P/Tel/NatVorw@1"}},
      {"all three", {{"IntVorw_1", 1}, {"NatVorw_1", 1}, {"RufNr_1", 1}}, {}},
      {"the second number's international code alone",
       {{"NatVorw_1", 1}, {"RufNr_1", 1}, {"IntVorw_1", 2}},
       {"Komm_2 /P/Tel/IntVorw@2"}},
      {"both numbers incomplete",
       {{"IntVorw_1", 1}, {"NatVorw_1", 2}},
       {"Komm_2 /P/Tel/IntVorw@1", "Komm_1 /P/Tel/NatVorw@2"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TelephoneBlock block;
    // Each row has a fresh block, so no value carries over. {"IntVorw_1", 2} is stored at {1, 2,
    // 1}, the second telephone of the one person.
    for (const auto& [name, occurrence] : row.fields) block.store(name, {1, occurrence, 1}, "1");
    EXPECT_EQ(block.run(), row.expected);
  }
}

TEST(TelephoneRules, AContextIndexOutsideTheBoundsRunsNothing) {
  TelephoneBlock block;
  block.store("IntVorw_1", {1, 1, 1}, "1");
  // The finding at index 1 proves that the stored value triggers a rule, so the empty result for 2
  // comes from the index, as /P is registered with one occurrence.
  EXPECT_EQ(block.run({1}), std::vector<std::string>{"Komm_2 /P/Tel/IntVorw@1"});
  EXPECT_TRUE(block.run({2}).empty());
}

}  // namespace
}  // namespace vopa::generated
