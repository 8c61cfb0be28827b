#include "comp/vopaixu2/pipeline/CheckEingefuegtKennzeichen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/comp/vopaixu2/support/FakeMetadata.h"
#include "tests/comp/vopaixu2/support/PipelineFixture.h"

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
  EXPECT_THAT(f.log.lines(),
              ElementsAre("3 Unbekanntes Feld \"/A/Fremd\" - Meta-Informationen nicht gefunden, "
                          "evtl. ist der XML-Datensatz nicht korrekt aufgebaut."));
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
  const std::string unknown =
      "3 Unbekanntes Feld \"/A/Fremd\" - Meta-Informationen nicht gefunden, evtl. ist der "
      "XML-Datensatz nicht korrekt aufgebaut.";
  CheckEingefuegtKennzeichen step(f.meta);
  EXPECT_EQ(step.run(f.flags(), f.block, f.context, f.results), 610301106);
  EXPECT_EQ(step.run(f.flags(), second, f.context, f.results), 610301106);
  EXPECT_EQ(step.run(f.flags(), third, f.context, f.results), 0);
  EXPECT_THAT(f.log.lines(),
              ElementsAre(markedLine("/A/Druck1"), unknown, markedLine("/A/Druck1"), unknown));
}

}  // namespace
}  // namespace vopa::ixu2
