/*
 * Checks how the attachments of a block are ranked by their index field and then moved to their
 * printed places. buildIndexTable ranks the occurrences that hold an index value, and
 * reindexForPrint uses such ranks to rewrite the identifiers, ReferenzIds and root indices in
 * place. One table of cases drives three tests, on the ranks, on the moved values and on shared
 * names. The remaining tests cover enumeration ranks, an empty table, ReferenzIds, a value that is
 * no number, and root indices. Each attachment carries a Dateityp "typ<k>", which shows where it
 * came from.
 */
#include "comp/vopaixu2/print/PrintReindex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "comp/vopaixu2/print/PrintDaten.h"
#include "tests/comp/vopaixu2/print/PrintFixture.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/comp/vopaixu2/support/FakeValidator.h"
#include "util/exception/VopaException.h"

namespace vopa::ixu2 {
namespace {

using ::testing::HasSubstr;
using testing::IndexFeld;
using testing::IndexFeldMetadata;
using testing::kAnhang;
using testing::kDateibezeichnung;
using testing::kDateityp;

const std::vector<std::string> kXYZ = {"X", "Y", "Z"};

// Attachments with these Dateibezeichnung values (empty: none), and the place each of them, in
// block order, takes on the printed form.
struct RankCase {
  const char* name;
  IndexFeld indexFeld;  // feldtyp "" keeps the dataset's own index field (a String)
  std::vector<std::string> dateibezeichnungen;
  std::vector<int> places;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RankCase. Failures then show the case name instead of raw bytes.
void PrintTo(const RankCase& c, std::ostream* out) { *out << c.name; }

// Places count from 1. With the list X, Y, Z, the values Z and X take 3 and 1, and whatever finds
// no free list position starts at 4, as the second X does. Numbers compare by value, so 9 comes
// before 10 and "01" ties with "1"; ties keep block order. A missing value takes the default's
// position if that is free, otherwise it goes behind the ranked ones.
const RankCase kRankCases[] = {
    {"EnumerationValuesTakeTheirListPosition", {"Enumeration", kXYZ, ""}, {"Z", "X"}, {3, 1}},
    {"NumbersTiedKeepBlockOrder", {"Zahl", {}, ""}, {"10", "9", "10"}, {2, 1, 3}},
    {"NumbersEqualInValueKeepBlockOrder", {"Zahl", {}, ""}, {"01", "1"}, {1, 2}},
    {"TextsInByteOrderTiesInBlockOrder", {"", {}, ""}, {"b", "a", "b"}, {2, 1, 3}},
    {"TextsShorterFirst", {"", {}, ""}, {"ab", "a"}, {2, 1}},
    {"RepeatedEnumerationValueGoesAfterTheList", {"Enumeration", kXYZ, ""}, {"X", "X"}, {1, 4}},
    {"UnlistedValueGoesAfterTheList", {"Enumeration", kXYZ, ""}, {"Q", "Y"}, {4, 2}},
    {"MissingValueTakesTheListedDefault", {"Enumeration", kXYZ, "Y"}, {"", "X"}, {2, 1}},
    {"DefaultTakenAlreadyGoesAfterTheList", {"Enumeration", kXYZ, "X"}, {"", "X"}, {4, 1}},
    {"MissingNumberGoesAfterTheRankedOnes", {"Zahl", {}, ""}, {"", "5"}, {2, 1}},
};

class RankTest : public ::testing::TestWithParam<RankCase> {
 protected:
  const kalvorrules_54_0::IMetaDatenartVZApp& metadata() {
    // An overlay with an empty Feldtyp would have no index field at all, so these cases need the
    // dataset's own metadata.
    if (GetParam().indexFeld.feldtyp.empty()) return testing::kttMetadata();
    // Each call replaces the overlay and destroys the one before, so a returned reference is good
    // only until the next call.
    overlay_ = std::make_unique<IndexFeldMetadata>(GetParam().indexFeld);
    return *overlay_;
  }

 private:
  std::unique_ptr<IndexFeldMetadata> overlay_;
};

// The occurrences that hold an index value are ranked when the table is built.
TEST_P(RankTest, IndexTableRanksEveryOccurrenceWithAValue) {
  const RankCase& c = GetParam();
  const auto block = testing::kttBlock(c.dateibezeichnungen);
  IndexTable table;
  buildIndexTable(*block, metadata(), table);
  ASSERT_EQ(table.size(), 1u);
  const IndexInfo& info = table.at(kAnhang);
  EXPECT_EQ(info.indexFieldPath, kDateibezeichnung);
  // Depths count path segments: four for Dateibezeichnung, three for its container.
  EXPECT_EQ(info.indexFieldDepth, 4u);
  EXPECT_EQ(info.containerDepth, 3u);
  for (std::size_t k = 0; k < c.dateibezeichnungen.size(); ++k) {
    // The key holds the container's indices only, without the field's own. The third one counts
    // from 1 in block order, so k = 0 becomes {1, 1, 1}.
    const std::vector<int> occurrence = {1, 1, static_cast<int>(k + 1)};
    if (c.dateibezeichnungen[k].empty()) {
      // An attachment without a value gets no rank here; its place is settled during re-numbering.
      EXPECT_EQ(info.occurrenceRanks.count(occurrence), 0u) << k;
    } else {
      EXPECT_EQ(info.occurrenceRanks.at(occurrence), c.places[k]) << k;
    }
  }
}

// After re-numbering each attachment sits at its place with all its values, and no value of the
// block is missing.
TEST_P(RankTest, RenumberingMovesEachOccurrenceWholeAndLosesNoValue) {
  const RankCase& c = GetParam();
  const auto block = testing::kttBlock(c.dateibezeichnungen);
  std::vector<std::string> before;
  // Only the values are kept, since the identifiers are meant to change.
  for (const auto& [identifier, wert] : block->getWerte()) before.push_back(wert);

  reindexForPrint(*block, metadata());

  std::vector<std::string> after;
  for (const auto& [identifier, wert] : block->getWerte()) after.push_back(wert);
  const auto defaults = static_cast<std::size_t>(
      std::count(c.dateibezeichnungen.begin(), c.dateibezeichnungen.end(), std::string()));
  // A default is written into the block as a new value for each attachment that lacks one. For
  // {"", "X"} with default "Y" that makes one more value than before; without a default nothing is
  // added.
  const std::size_t added = c.indexFeld.svalue.empty() ? 0 : defaults;
  EXPECT_EQ(after.size(), before.size() + added);
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  // std::includes needs both ranges sorted and respects repeats, so losing one of two equal values
  // would show.
  EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()));

  for (std::size_t k = 0; k < c.dateibezeichnungen.size(); ++k) {
    SCOPED_TRACE(k);
    // The place replaces the container's index, and the last 1 belongs to the field itself.
    const std::vector<int> at = {1, 1, c.places[k], 1};
    EXPECT_EQ(block->getWert(IXUIdentifier(kDateityp, at)), "typ" + std::to_string(k + 1));
    const std::string expected =
        c.dateibezeichnungen[k].empty() ? c.indexFeld.svalue : c.dateibezeichnungen[k];
    EXPECT_EQ(block->getWert(IXUIdentifier(kDateibezeichnung, at)), expected);
  }
}

// A block read with shared names is re-numbered as one of owned names is, and every value read
// keeps the name it was read under instead of a copy each.
TEST_P(RankTest, RenumberingKeepsTheNamesABlockShares) {
  const RankCase& c = GetParam();
  const auto eigen = testing::kttBlock(c.dateibezeichnungen);
  const auto geteilt = std::make_unique<IXUDaten>(*eigen);
  // The copy keeps everything else of the block, so the comparison at the end differs only in how
  // the values were put in.
  geteilt->setWerte({});
  IXUDatenCollectorReuse reuse;
  {
    // The reuse object is declared outside the scope and so outlives the collector. The flush
    // comes before the block is read.
    IXUDatenCollector collector(*geteilt, &reuse);
    for (const auto& [identifier, wert] : eigen->getWerte()) collector.addWert(identifier, wert);
    collector.flush();
  }
  std::vector<const std::string*> names;
  // Addresses are recorded, not texts, because an equal copy of a name would otherwise pass as the
  // shared one.
  for (const auto& [identifier, wert] : geteilt->getWerte()) names.push_back(&identifier.getName());

  reindexForPrint(*eigen, metadata());
  reindexForPrint(*geteilt, metadata());

  EXPECT_TRUE(*geteilt == *eigen);
  // Defaults the re-numbering adds are values of their own.
  std::size_t keeping = 0;
  for (const auto& [identifier, wert] : geteilt->getWerte()) {
    // Adds 1 for each value whose name still sits at a recorded address. Added defaults have names
    // of their own and do not count, so the sum must match the number of values read.
    keeping += std::find(names.begin(), names.end(), &identifier.getName()) != names.end();
  }
  EXPECT_EQ(keeping, names.size());
}

// GoogleTest requires these names to be unique and free of spaces and punctuation, which binds the
// name given to each case.
INSTANTIATE_TEST_SUITE_P(Cases, RankTest, ::testing::ValuesIn(kRankCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintReindex, EnumerationRanksAreTheListPositionsTheFirstOfATwiceListedValueStays) {
  IndexFeldMetadata metadata({"Enumeration", {"X", "Y", "X", "Z"}, ""});
  IndexTable table;
  // The block is a temporary that is gone after this statement, so the table's ranks must not
  // depend on it.
  buildIndexTable(*testing::kttBlock({"Z"}), metadata, table);
  // X stands at positions 1 and 3 and keeps 1. Position 3 is not handed on, so Z stays at 4.
  const std::map<std::string, std::int32_t> expected = {{"X", 1}, {"Y", 2}, {"Z", 4}};
  EXPECT_EQ(table.at(kAnhang).ranks, expected);
}

TEST(PrintReindex, AnEmptyIndexTableLeavesTheBlockUntouched) {
  // Here the empty Feldtyp really removes the index field. The names "b" and "a" would swap places
  // if they were still ranked.
  IndexFeldMetadata metadata({"", {}, ""});
  const auto block = testing::kttBlock({"b", "a"});
  block->getRabeDaten().addWert(IXUIdentifier(kDateityp, {1, 1, 1, 1}), "R-1");
  const auto before = testing::dumpWerte(*block);
  testing::FakeValidator validator(&metadata);

  // No explicit call to reindexForPrint is needed, as the constructor does the re-numbering.
  const PrintDaten daten(*block, 0, 1, &validator, nullptr, "", nullptr);

  EXPECT_EQ(testing::dumpWerte(*block), before);
  EXPECT_EQ(block->getRabeDaten().getWert(IXUIdentifier(kDateityp, {1, 1, 1, 1})), "R-1");
  EXPECT_EQ(block->getRabeDaten().countReferenzIds(), 1u);
}

TEST(PrintReindex, ReferenzIdsFollowTheirValuesAndOthersGetNone) {
  IndexFeldMetadata metadata({"Zahl", {}, ""});
  const auto block = testing::kttBlock({"10", "9"});
  block->getRabeDaten().setRabeId("RABE-1");
  block->getRabeDaten().addWert(IXUIdentifier(kDateityp, {1, 1, 1, 1}), "R-1");

  reindexForPrint(*block, metadata);

  const IXURabeDaten& rabe = block->getRabeDaten();
  EXPECT_EQ(rabe.getRabeId(), "RABE-1");
  EXPECT_EQ(rabe.countReferenzIds(), 1u);
  // 9 sorts before 10, so the first attachment moves to place 2 and its ReferenzId goes along.
  EXPECT_EQ(rabe.getWert(IXUIdentifier(kDateityp, {1, 1, 2, 1})), "R-1");
  // The old place now belongs to the attachment with "9", which had no ReferenzId and must not
  // inherit one.
  EXPECT_EQ(rabe.getWert(IXUIdentifier(kDateityp, {1, 1, 1, 1})), "");
}

// A number index field holding something else fails the block's print with 610001001 and a line,
// and the block stays as it was.
TEST(PrintReindex, AnIndexValueThatIsNoNumberFailsTheBlockAndChangesNothing) {
  testing::CapturedLog log;
  IndexFeldMetadata metadata({"Zahl", {}, ""});
  const auto block = testing::kttBlock({"10", "zehn"});
  const auto before = testing::dumpWerte(*block);
  testing::FakeValidator validator(&metadata);
  try {
    // The failure comes out of the constructor, so no view exists for such a block.
    const PrintDaten daten(*block, 0, 1, &validator, nullptr, "", nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const exception::VopaException& e) {
    EXPECT_EQ(e.getErrorCode(), 610001001);
    EXPECT_THAT(e.getMessage(), HasSubstr("'zehn'"));
  }
  EXPECT_THAT(log.lines(4),
              ::testing::ElementsAre(HasSubstr("'zehn' des Feldes " + kDateibezeichnung)));
  // "10" is a valid number and comes first, so an equal dump also shows that no half-done
  // re-numbering is left behind.
  EXPECT_EQ(testing::dumpWerte(*block), before);
}

struct UsbCase {
  const char* name;
  std::vector<std::string> dateibezeichnungen;
  std::int32_t level;
  std::vector<int> roots;  // root index of each attachment's Dateityp, in block order
};

// The root index of a mapped field is its container's index value, or without one the
// re-numbered index at the mapped level; an unmapped field has none.
TEST(PrintReindex, MappedFieldsTakeTheirRootIndexFromTheIndexValueOrTheNewIndex) {
  // The level counts indices from 0. In the second case the first attachment has no value and
  // moves to {1, 1, 2, 1}, so level 2 yields 2. The level -1 means not mapped and leaves the root
  // index at -2.
  const UsbCase cases[] = {
      {"FromTheIndexValue", {"10", "9"}, 2, {10, 9}},
      {"FromTheNewIndexWithoutValue", {"", "5"}, 2, {2, 5}},
      {"NotMapped", {"10", "9"}, -1, {-2, -2}},
  };
  for (const UsbCase& c : cases) {
    SCOPED_TRACE(c.name);
    IndexFeldMetadata metadata({"Zahl", {}, ""});
    metadata.mapUsb(kDateityp, c.level);
    const auto block = testing::kttBlock(c.dateibezeichnungen);
    reindexForPrint(*block, metadata);
    std::vector<int> roots(c.dateibezeichnungen.size(), 0);
    // Values arrive in their new order. The number in "typ2" leads back to slot 1, the
    // attachment's position before the move, so the expected roots can be written in block order.
    for (const auto& [identifier, wert] : block->getWerte()) {
      if (identifier.getName() == kDateityp)
        roots[std::stoul(wert.substr(3)) - 1] = identifier.getRootIndex();
    }
    EXPECT_EQ(roots, c.roots);
  }
}

}  // namespace
}  // namespace vopa::ixu2
