/*
 * Stores rows of one field, runs the controller's aggregates over them and checks the value
 * together with its doubts, which flagsOf renders as letters: L for may be larger, S for may be
 * smaller, i for invalid. The fixture ties metadata, data context and controller together, and the
 * tests differ in the rows they store, the range they ask for and the format they register.
 * Absence leads to doubt, whereas an excluded occurrence makes the result invalid. The forms that
 * take finished values need no stored data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalvorrules/core/RuntimeController.h"
#include "kalvorrules/formats/FormatDefinitionZahl.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/kalvorrules/core/ControllerFixture.h"
#include "tests/kalvorrules/core/NumberFlags.h"

namespace kalvorrules_54_0 {
namespace {

using test_support::flagsOf;
using testing::ControllerFixture;
using testing::LastIndexAtMost;
using testing::ref;

using Refs = std::vector<FieldReference>;

const FormatZahlDef kNonNegative = {false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
// Differs from kNonNegative in the first member alone. That decides what an absent row can do to a
// sum: 10 plus an unknown row is L with one and LS with the other.
const FormatZahlDef kSigned = {true, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};

// Betrag_1 of /A/Z[z] row r: (1, z, r).
class AggregateTest : public ::testing::Test, protected ControllerFixture {
 protected:
  IterationState state{{-2, 1, 1}, ""};
  FormatDefinitionZahl nonNegative{kNonNegative};
  FormatDefinitionZahl signedNumber{kSigned};

  // An empty data context for the next case.
  void reset() {
    data = context();
    data->setDaten(&daten);
    // The old controller holds the address of the context just replaced, so a new one has to be
    // built after it.
    controller = std::make_unique<MainValidatorController>(&ergebnis, data.get(), &logger,
                                                           &parameters, &metadata, &reporter);
  }
  void useFormat(const IFormatDefinition& format) {
    auto& betrag = metadata.addFeld("/A/Z/Betrag", "Betrag_1", {1, 99, 9});
    betrag.metaFeldEindeutig = true;
    // Keeps the address, so the format must outlive its use; the fixture's members do.
    betrag.format = &format;
  }
  // Rows r of group z given as texts; "" leaves the row out.
  void storeRows(int z, const std::vector<std::string>& values) {
    for (std::size_t r = 0; r < values.size(); ++r) {
      if (!values[r].empty()) store("Betrag_1", {1, z, static_cast<int>(r) + 1}, values[r]);
    }
  }
  FieldReference rows(int first, int last, FilterPredicate* filter = nullptr, int z = 1) {
    return ref("Betrag_1", {{1, 1}, {z, z}, {first, last}}, filter);
  }
};

TEST_F(AggregateTest, NumberAggregatesCarryTheDoubtsOfAbsentCutAndFilteredOccurrences) {
  // Lets rows 1 and 2 both through, yet the expected sum 5 still carries LS: a filter alone is
  // enough for doubt.
  LastIndexAtMost all{9};
  // A value beyond the range asked for, such as the 1 in row 3 against rows 1 to 2, keeps that
  // range inside the data, so row 2 counts as absent and not as cut off. For max 7 an absent row
  // can only raise the result, so L; for min 3 it can only lower it, so S.
  const struct {
    const char* label;
    const char* aggregate;
    const IFormatDefinition* format;
    std::vector<std::string> rowValues;
    FieldReference reference;
    int expected;
    const char* flags;
  } cases[] = {
      {"no data, range cut", "sum", &signedNumber, {}, rows(1, 5), 0, "LS"},
      {"no data, nothing cut", "sum", &signedNumber, {"", "", "9"}, rows(1, 2), 0, "LS"},
      {"absent without negatives", "sum", &nonNegative, {"10", "", "1"}, rows(1, 2), 10, "L"},
      {"absent with negatives", "sum", &signedNumber, {"10", "", "1"}, rows(1, 2), 10, "LS"},
      {"present zero", "sum", &signedNumber, {"0", "5"}, rows(1, 2), 5, ""},
      {"filtered", "sum", &signedNumber, {"2", "3"}, rows(1, 2, &all), 5, "LS"},
      {"max with absent", "max", &signedNumber, {"3", "7", "", "1"}, rows(1, 3), 7, "L"},
      {"min with absent", "min", &signedNumber, {"3", "7", "", "1"}, rows(1, 3), 3, "S"},
      {"max beyond data", "max", &signedNumber, {"3", "7"}, rows(1, 9), 7, "L"},
      {"distinct 1.0 and 1", "distinct", &signedNumber, {"1.0", "1"}, rows(1, 2), 1, ""},
      {"distinct with absent",
       "distinct",
       &signedNumber,
       {"1.0", "1", "", "2"},
       rows(1, 3),
       1,
       "L"},
      {"first over absent only", "first", &signedNumber, {"", "", "4"}, rows(1, 2), 0, "LS"},
      {"first after absent", "first", &signedNumber, {"", "8", "4"}, rows(1, 3), 8, "S"},
  };
  for (const auto& c : cases) {
    reset();
    useFormat(*c.format);
    storeRows(1, c.rowValues);
    const Refs refs{c.reference};
    const std::string name = c.aggregate;
    const IXURationalNumber result =
        name == "sum"     ? controller->sum(state, refs)
        : name == "max"   ? controller->maxWert(state, refs)
        : name == "min"   ? controller->minWert(state, refs)
        : name == "first" ? controller->firstValue<IXURationalNumber>(state, refs)
                          : controller->numberOfDifferentValues<IXURationalNumber>(state, refs);
    EXPECT_EQ(result.getInt(), c.expected) << c.label;
    EXPECT_EQ(flagsOf(result), c.flags) << c.label;
  }
}

TEST_F(AggregateTest, AnOccurrenceThatDoesNotApplyMakesEveryAggregateInvalid) {
  useFormat(signedNumber);
  storeRows(1, {"1", "2", "3"});
  // Row 3 does have a value, 3. Excluding it is what turns the results invalid; a mere gap would
  // leave the sum with LS.
  data->exclude(RtInternalIdentifier("Betrag_1", {1, 1, 3}, -2));
  const Refs refs{rows(1, 3)};
  EXPECT_EQ(flagsOf(controller->sum(state, refs)), "i");
  EXPECT_EQ(flagsOf(controller->firstValue<IXURationalNumber>(state, refs)), "i");
  EXPECT_EQ(flagsOf(controller->numberOfDifferentValues<IXUString>(state, refs)), "i");
  EXPECT_TRUE(controller->firstValue<IXUString>(state, refs).isInvalid());
  EXPECT_EQ(controller->maxValue(state, refs), INVALID_DATE);
  EXPECT_EQ(controller->firstValue<IXUDateRange>(state, refs), INVALID_DATE_RANGE);
}

TEST_F(AggregateTest, TextsCountByBytesAndTheFirstTextIsTheFirstFilledOne) {
  storeRows(1, {"1.0", "1", "1.0"});
  const Refs refs{rows(1, 3)};
  // Byte for byte 1.0 and 1 are two texts, where the number form above counts them as one value.
  EXPECT_EQ(controller->numberOfDifferentValues<IXUString>(state, refs).getInt(), 2);
  EXPECT_EQ(controller->firstValue<IXUString>(state, Refs{rows(2, 3)}).getText(), "1");
  EXPECT_EQ(controller->firstValue<IXUString>(state, Refs{rows(5, 6)}), MISSING_STRING);
}

TEST_F(AggregateTest, SetFormsFoldTheGivenValues) {
  EXPECT_EQ(flagsOf(controller->maxWert(std::set<IXURationalNumber>{})), "");
  EXPECT_EQ(controller->maxWert(std::set<IXURationalNumber>{}).getInt(), 0);
  const std::set<IXURationalNumber> numbers{IXURationalNumber("-4"), IXURationalNumber("2.5")};
  EXPECT_EQ(controller->minWert(numbers).getInt(), -4);
  EXPECT_EQ(controller->maxWert(numbers) == IXURationalNumber("2.5"), true);
  const IXUDate early(boost::posix_time::ptime(boost::gregorian::date(2024, 1, 1)), false, false);
  const IXUDate late(boost::posix_time::ptime(boost::gregorian::date(2025, 6, 1)), false, false);
  EXPECT_EQ(controller->maxValue(std::vector<IXUDate>{early, late}), late);
  EXPECT_EQ(controller->minValue(std::vector<IXUDate>{early, late}), early);
  EXPECT_EQ(controller->minValue(std::vector<IXUDate>{}), EMPTY_DATE);
}

TEST_F(AggregateTest, SumOfProductsMultipliesEveryFactor) {
  useFormat(signedNumber);
  storeRows(1, {"2", "1"});
  storeRows(2, {"3", "1"});
  storeRows(3, {"4", "5"});
  const Refs three{rows(1, 2, nullptr, 1), rows(1, 2, nullptr, 2), rows(1, 2, nullptr, 3)};
  const IXURationalNumber total = controller->sumOfProducts(state, three);
  // Factors are paired by row, one per group: 2 * 3 * 4 = 24 and 1 * 1 * 5 = 5, in total 29.
  EXPECT_EQ(total.getInt(), 2 * 3 * 4 + 1 * 1 * 5);
  EXPECT_EQ(flagsOf(total), "");
  EXPECT_EQ(controller->sumOfProducts(state, Refs{rows(1, 2)}).getInt(), 3);
  EXPECT_EQ(flagsOf(controller->sumOfProducts(state, Refs{})), "");
  // A range beyond the data makes the total doubtful both ways.
  EXPECT_EQ(flagsOf(controller->sumOfProducts(state, Refs{rows(1, 5), rows(1, 5, nullptr, 2)})),
            "LS");
  // Row 2 of the second factor spoils just one product, yet the whole total is invalid. The
  // exclusion stays in the context, so it comes after the other checks.
  data->exclude(RtInternalIdentifier("Betrag_1", {1, 2, 2}, -2));
  EXPECT_EQ(flagsOf(controller->sumOfProducts(state, three)), "i");
}

}  // namespace
}  // namespace kalvorrules_54_0
