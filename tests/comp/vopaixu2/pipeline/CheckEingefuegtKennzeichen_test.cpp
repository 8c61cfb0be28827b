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
