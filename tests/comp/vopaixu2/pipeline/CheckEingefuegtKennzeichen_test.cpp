#include "comp/vopaixu2/pipeline/CheckEingefuegtKennzeichen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/comp/vopaixu2/support/FakeMetadata.h"
#include "tests/comp/vopaixu2/support/PipelineFixture.h"
#include "tests/support/CollidingNames.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using testing::FakeDataset;
using ::testing::IsEmpty;
using testing::PipelineFixture;

std::string markedLine(const std::string& name) {
  return "4 Nutzdaten enthalten das Feld \"" + name +
         "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"";
}

std::string unknownLine(const std::string& name) {
  return "3 Unbekanntes Feld \"" + name +
         "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt "
         "aufgebaut.";
}

struct EingefuegtFixture : PipelineFixture {
  FakeDataset meta;
  IXUDaten& block = addBlock("T");

  EingefuegtFixture() {
    mark("/A/Frei", "");
    mark("/A/Eingefuegt", "J");
    mark("/A/Druck1", "P");
    mark("/A/Druck2", "P");
    mark("/A/Andere", "N");
  }
  void mark(const std::string& pfad, const std::string& kennzeichen) {
    meta.addFeld(pfad, pfad.substr(3), {"EingefuegtKennzeichen"})
        .set("EingefuegtKennzeichen", kennzeichen);
  }
  void deliver(const std::string& pfad) { block.addWert(IXUIdentifier(pfad, {1, 1}), "x"); }
  plugin2::iface::ResultCode run() {
    return CheckEingefuegtKennzeichen(meta).run(flags(), block, context, results);
  }
};

TEST(CheckEingefuegtKennzeichen, FieldsWithoutTheMarkPass) {
  EingefuegtFixture f;
  f.deliver("/A/Frei");
  f.deliver("/A/Andere");
  EXPECT_EQ(f.run(), 0);
  EXPECT_THAT(f.log.lines(), IsEmpty());
}

TEST(CheckEingefuegtKennzeichen, EveryMarkedFieldIsLoggedBeforeTheStepFails) {
  EingefuegtFixture f;
  f.deliver("/A/Druck1");
  f.deliver("/A/Frei");
  f.deliver("/A/Druck2");
  EXPECT_EQ(f.run(), 610301106);
  EXPECT_THAT(f.log.lines(), ElementsAre(markedLine("/A/Druck1"), markedLine("/A/Druck2")));
}

TEST(CheckEingefuegtKennzeichen, AnInsertedFieldFails) {
  EingefuegtFixture f;
  f.deliver("/A/Eingefuegt");
  EXPECT_EQ(f.run(), 610301106);
  EXPECT_THAT(f.log.lines(), ElementsAre(markedLine("/A/Eingefuegt")));
}

TEST(CheckEingefuegtKennzeichen, AnUnknownFieldIsOnlyAWarning) {
  EingefuegtFixture f;
  f.deliver("/A/Fremd");
  EXPECT_EQ(f.run(), 0);
  EXPECT_THAT(f.log.lines(), ElementsAre(unknownLine("/A/Fremd")));
}

TEST(CheckEingefuegtKennzeichen, AFailingMetadataLookUpIsAnInternalError) {
  EingefuegtFixture f;
  f.deliver("/A/Frei");
  f.meta.failWith("MetaFeld", "kaputt");
  EXPECT_EQ(f.run(), 610001032);
  EXPECT_THAT(f.log.lines(), ElementsAre("4 Unerwarteter Fehler beim Zugriff auf die "
                                         "Meta-Informationen zu \"/A/Frei\" : kaputt"));
}

// One step serves every block of a transfer and keeps what the metadata said of each field:
// the later blocks still log every marked and unknown field they deliver, and a block without
// them passes.
TEST(CheckEingefuegtKennzeichen, EveryBlockOfATransferIsCheckedInFull) {
  EingefuegtFixture f;
  IXUDaten& second = f.addBlock("T2");
  IXUDaten& third = f.addBlock("T3");
  f.deliver("/A/Druck1");
  f.deliver("/A/Fremd");
  for (IXUDaten* block : {&second, &third}) {
    block->addWert(IXUIdentifier("/A/Frei", {1, 1}), "x");
  }
  second.addWert(IXUIdentifier("/A/Druck1", {1, 1}), "x");
  second.addWert(IXUIdentifier("/A/Fremd", {1, 1}), "x");
  const std::string unknown = unknownLine("/A/Fremd");
  CheckEingefuegtKennzeichen step(f.meta);
  EXPECT_EQ(step.run(f.flags(), f.block, f.context, f.results), 610301106);
  EXPECT_EQ(step.run(f.flags(), second, f.context, f.results), 610301106);
  EXPECT_EQ(step.run(f.flags(), third, f.context, f.results), 0);
  EXPECT_THAT(f.log.lines(),
              ElementsAre(markedLine("/A/Druck1"), unknown, markedLine("/A/Druck1"), unknown));
}

// The values of unknown names are counted over the blocks of the transfer, however many names
// they share: at the bound the blocks pass with a warning for each, one value more refuses the
// block that brings it with a line naming the bound at that value.
TEST(CheckEingefuegtKennzeichen, BoundsTheUnknownValuesOfTheTransfer) {
  constexpr int kBound = static_cast<int>(CheckEingefuegtKennzeichen::kMaxUnbekannteWerte);
  EingefuegtFixture f;
  IXUDaten& last = f.addBlock("T2");
  IXUDaten& beyond = f.addBlock("T3");
  IXUDaten::Werte::sequence_type werte;
  for (int i = 1; i < kBound; ++i) werte.emplace_back(IXUIdentifier("/A/U", {1, i}), "x");
  f.block.addWerte(werte);
  last.addWert(IXUIdentifier("/A/V", {1, 1}), "x");
  beyond.addWert(IXUIdentifier("/A/Frei", {1, 1}), "x");
  beyond.addWert(IXUIdentifier("/A/V", {1, 1}), "x");
  beyond.addWert(IXUIdentifier("/A/Eingefuegt", {1, 1}), "x");
  CheckEingefuegtKennzeichen step(f.meta);
  EXPECT_EQ(step.run(f.flags(), f.block, f.context, f.results), 0);
  EXPECT_EQ(step.run(f.flags(), last, f.context, f.results), 0);
  const std::vector<std::string> lines = f.log.lines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kBound));
  EXPECT_EQ(lines.front(), unknownLine("/A/U"));
  EXPECT_EQ(lines.back(), unknownLine("/A/V"));
  hostsim::HostLogger::instance().setCapture(true);  // empties what the blocks before logged
  EXPECT_EQ(step.run(f.flags(), beyond, f.context, f.results), 610001026);
  EXPECT_THAT(f.log.lines(),
              ElementsAre(markedLine("/A/Eingefuegt"),  // before /A/V in the block's order
                          "4 Mit dem Nutzdatenblock \"T3\" hat die Lieferung mehr als die "
                          "erlaubten 8192 Werte von Feldern, zu denen es keine "
                          "Meta-Informationen gibt"));
  EXPECT_THAT(f.results.entries(), IsEmpty());
}

// The marks are kept for every delivered path: under an unkeyed hasher a sender could choose paths
// of one value.
static_assert(std::is_same_v<CheckEingefuegtKennzeichen::MarkTable::hasher, util::KeyedHash>);

// Unknown paths that share one std::hash value, as a sender can build them, are told apart as
// plain ones are: each its own warning, the marked field among them found, in the first block and,
// by the marks kept, in a second whose fields stand at other positions.
TEST(CheckEingefuegtKennzeichen, PathsOfOneStdHashValueAreToldApartAsPlainOnes) {
  for (const bool colliding : {true, false}) {
    SCOPED_TRACE(colliding ? "colliding" : "plain");
    const lm_test::CollidingTree tree = lm_test::collidingTree("/A", 3, !colliding);
    std::vector<std::string> paths;
    for (std::size_t leaf = 0; leaf < tree.leaves(); ++leaf) paths.push_back(tree.path(leaf));
    std::sort(paths.begin(), paths.end());  // the block's order
    ASSERT_EQ(std::hash<std::string>{}(paths[0]) == std::hash<std::string>{}(paths[7]), colliding);
    EingefuegtFixture f;
    IXUDaten& second = f.addBlock("T2");
    f.deliver("/A/Druck1");  // before every path of the tree
    std::vector<std::string> expected{markedLine("/A/Druck1")};
    for (const std::string& path : paths) {
      f.deliver(path);
      expected.push_back(unknownLine(path));
    }
    for (std::size_t i = 1; i < paths.size(); ++i) {
      second.addWert(IXUIdentifier(paths[i], {1, 1}), "x");
      expected.push_back(unknownLine(paths[i]));
    }
    CheckEingefuegtKennzeichen step(f.meta);
    EXPECT_EQ(step.run(f.flags(), f.block, f.context, f.results), 610301106);
    EXPECT_EQ(step.run(f.flags(), second, f.context, f.results), 0);
    EXPECT_EQ(f.log.lines(), expected);
  }
}

}  // namespace
}  // namespace vopa::ixu2
