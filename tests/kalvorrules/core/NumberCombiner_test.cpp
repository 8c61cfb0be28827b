/*
 * Feeds sequences of numbers to the sum, maximum, minimum and first-value combiners and checks
 * both the result and its doubt flags. Input may be a real number, the number of an absent field
 * or a range cut to the data. The flags say in which direction the true result could differ, and
 * this depends on the kind of combiner and on whether the format allows negative numbers.
 */
#include "kalvorrules/core/NumberCombiner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kalvorrules/formats/FormatDefinitionZahl.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/kalvorrules/core/NumberFlags.h"

namespace kalvorrules_54_0 {
namespace {

using test_support::flagsOf;

// Differs from kSigned in the first member alone, so a difference between the two in the results
// comes from the sign.
const FormatZahlDef kNonNegative = {false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
const FormatZahlDef kSigned = {true, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};

// A name other than sum, max or min falls through to the first-value combiner.
std::unique_ptr<NumberCombiner::NumberCombiner> make(const std::string& kind) {
  if (kind == "sum") return std::make_unique<NumberCombiner::SummeCombiner>();
  if (kind == "max") return std::make_unique<NumberCombiner::MaxWertCombiner>();
  if (kind == "min") return std::make_unique<NumberCombiner::MinWertCombiner>();
  return std::make_unique<NumberCombiner::FirstValueCombinerNumber>();
}

// One input: a number given as text, "absent" (the number of an absent field) or "cut" (a range
// cut to the data).
struct Case {
  const char* kind;
  std::vector<std::string> inputs;
  bool signedFormat;
  bool incomplete;
  int expected;
  // The letters of flagsOf, in its fixed order L before S.
  const char* flags;
};

TEST(NumberCombinerTest, FoldsValuesAndDoubts) {
  const FormatDefinitionZahl nonNegative(kNonNegative);
  const FormatDefinitionZahl signedFormat(kSigned);
  // An absent value leaves doubt where it could have changed the result. In a sum of non-negative
  // numbers it could only add, so 10 stays with L; with signed numbers it could also subtract,
  // giving LS. It can only raise a maximum and only lower a minimum. For the first value, what
  // follows the 4 does not matter, while a gap before it does.
  const Case cases[] = {
      {"sum", {}, false, false, 0, ""},
      {"sum", {"cut"}, false, false, 0, "LS"},
      {"sum", {"10", "absent"}, false, false, 10, "L"},
      {"sum", {"10", "absent"}, true, false, 10, "LS"},
      {"sum", {"0", "5"}, false, false, 5, ""},
      {"sum", {"2", "3"}, false, true, 5, "LS"},
      {"max", {"3", "7", "absent"}, true, false, 7, "L"},
      {"min", {"3", "7", "absent"}, true, false, 3, "S"},
      {"max", {"-3", "-7"}, true, false, -3, ""},
      {"min", {"absent"}, true, false, 0, "LS"},
      {"first", {"4", "absent", "5"}, true, false, 4, ""},
      {"first", {"absent", "4", "5"}, true, false, 4, "S"},
      {"first", {"absent", "absent"}, true, false, 0, "LS"},
  };
  for (const Case& c : cases) {
    // Combiners gather state, so each case starts with a new one.
    auto combiner = make(c.kind);
    const IFormatDefinition* format =
        c.signedFormat ? static_cast<const IFormatDefinition*>(&signedFormat) : &nonNegative;
    for (const std::string& input : c.inputs) {
      if (input == "absent") {
        combiner->add(MISSING_NUMBER, format, true);
      } else if (input == "cut") {
        combiner->markUndefined(format);
      } else {
        combiner->add(IXURationalNumber(input), format, true);
      }
    }
    // Incomplete input makes even a sum of known values doubtful: 2 + 3 stays 5 but gets LS.
    const IXURationalNumber result = combiner->result(c.incomplete);
    const std::string label = std::string(c.kind) + " of " + std::to_string(c.inputs.size());
    EXPECT_EQ(result.getInt(), c.expected) << label;
    EXPECT_EQ(flagsOf(result), c.flags) << label;
  }
}

// With false as the last argument the flagged zero takes part: 0 + 2 = 2, and its L passes to the
// sum. Asking twice for the result is allowed and does not reset it.
TEST(NumberCombinerTest, CombinesAFlaggedZeroWhenNotAskedToSkipIt) {
  NumberCombiner::SummeCombiner sum;
  sum.add(IXURationalNumber(0, false, true, false, false), nullptr, false);
  sum.add(IXURationalNumber("2"), nullptr, false);
  EXPECT_EQ(sum.result(false).getInt(), 2);
  EXPECT_EQ(flagsOf(sum.result(false)), "L");
}

TEST(NumberCombinerTest, InvalidValueIsTheInvalidNumber) {
  // The invalid number counts as having a value, otherwise the letter m would follow.
  EXPECT_EQ(flagsOf(NumberCombiner::MaxWertCombiner().invalidValue()), "i");
}

}  // namespace
}  // namespace kalvorrules_54_0
