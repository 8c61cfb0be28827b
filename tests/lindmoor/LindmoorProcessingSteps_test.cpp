/*
 * Drives LindmoorProcessingSteps over transfers held in memory and checks the returned code, the
 * blocks that reached validation, the header and the log. LindmoorFixture holds the metadata, the
 * fake validator and the blocks, and its run() builds the steps around a StandInValidation that
 * writes into the fixture's list, so an empty list shows that no block got that far. Blocks must
 * be added before run(), because the steps live only for that call. The later tests build the
 * steps directly, either for another constructor argument or to see construction fail.
 */
#include "lindmoor/LindmoorProcessingSteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/FakeValidator.h"
#include "tests/comp/vopaixu2/support/PipelineFixture.h"
#include "tests/lindmoor/LindmoorFixture.h"

namespace vopa::lindmoor {
namespace {

using ixu2::IXUIdentifier;
using ixu2::testing::FakeValidator;
using ixu2::testing::PipelineFixture;
using testing::addLindmoorFields;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kGroesse = "/Anhaenge/Anhaenge/Anhang/Dateigroesse";

// Stands in for the validation: answers the code given for a ticket and notes each block it
// sees with the attachment size the enrichment before it set.
class StandInValidation final : public ixu2::INutzdatenProcessingStep {
 public:
  StandInValidation(std::map<std::string, plugin2::iface::ResultCode> codes,
                    std::vector<std::string>& seen)
      : codes_(std::move(codes)), seen_(seen) {}
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags&, ixu2::IXUDaten& block,
                                 const ixu2::ProcessingContext&,
                                 plugin2::iface::IResultList&) override {
    // Noted before the code is looked up, so a block that gets an error is listed too. Ticket T1
    // with a four-byte attachment becomes "T1=4".
    seen_.push_back(block.getNutzdatenTicket() + "=" +
                    block.getWert(IXUIdentifier(kGroesse, {1, 1, 1, 1})));
    const auto it = codes_.find(block.getNutzdatenTicket());
    // A ticket missing from the map passes with 0, so a test names only the blocks that are to get
    // a hint or an error.
    return it == codes_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, plugin2::iface::ResultCode> codes_;
  // A reference to the caller's list: the list must outlive the processing steps that own this
  // object, and it can still be read once they are gone.
  std::vector<std::string>& seen_;
};

struct LindmoorFixture : PipelineFixture {
  ixu2::testing::FakeDataset meta{{"qXMLSchemaSpecificationVersion"}};
  // Holds the address of meta, which is declared first and therefore destroyed after the
  // validator.
  FakeValidator validator{&meta};
  std::vector<std::string> seen;

  LindmoorFixture() {
    // Needed before any steps are built: their constructor throws when the dataset lacks the
    // fields they work on.
    addLindmoorFields(meta);
    meta.set("qXMLSchemaSpecificationVersion", std::string("1.0"));
  }

  // A block for the Hamburg tax office 2201 with a four-byte attachment and no tax number.
  ixu2::IXUDaten& addHamburgBlock(const std::string& ticket) {
    ixu2::IXUDaten& block = addBlock(ticket);
    block.setEmpfaengerId("F");
    block.setEmpfaenger("2201");
    // Base64 of eight characters with two padding signs: 8 / 4 * 3 - 2 = 4 bytes, the size the
    // tests expect in the seen list.
    block.addWert(IXUIdentifier("/Anhaenge/Anhaenge/Anhang/Dateiinhalt", {1, 1, 1, 1}), "QUJDRA==");
    // Same number as the receiver. As the block has no tax number, "2201" is what a run records as
    // its Ordnungsbegriff.
    block.addWert(IXUIdentifier("/Allgemein/Finanzamt", {1, 1}), "2201");
    return block;
  }
  // The default limit is the largest 32-bit value, so several blocks are allowed unless a test
  // passes a smaller one. The steps are destroyed on return; whatever a test checks must be in the
  // fixture by then.
  plugin2::iface::ResultCode run(std::map<std::string, plugin2::iface::ResultCode> codes,
                                 std::uint64_t allowMultipleData = 4294967295U) {
    LindmoorProcessingSteps steps(validator, flags(), 52420800U, allowMultipleData, 'F',
                                  std::make_unique<StandInValidation>(std::move(codes), seen));
    return steps.run(transfer, context, results);
  }
};

TEST(LindmoorProcessingSteps, AssemblesEachStepOnce) {
  LindmoorFixture f;
  std::vector<std::string> seen;
  const LindmoorProcessingSteps steps(
      f.validator, f.flags(), 52420800U, 1, 'F',
      std::make_unique<StandInValidation>(std::map<std::string, plugin2::iface::ResultCode>{},
                                          seen));
  // Full type names with their namespaces, compared as text, so renaming or moving a step class
  // means changing its entry. The steps inside the block loop are counted as well as those around
  // it.
  const char* const types[] = {
      "vopa::ixu2::CheckCompressedSize",
      "vopa::ixu2::CheckMaxNumSammeldaten",
      "vopa::ixu2::CheckNutzdatenTickets",
      "vopa::ixu2::CheckPrintWriteAccess",
      "vopa::ixu2::LoopNutzdaten",
      "vopa::ixu2::AnreichernEmpfaenger",
      "vopa::ixu2::CheckNdhZusatzInfo",
      "vopa::ixu2::CheckEmpfaenger",
      "vopa::lindmoor::CheckQTAEmpfaenger",
      "vopa::ixu2::CheckEingefuegtKennzeichen",
      "vopa::ixu2::CheckRabeDaten",
      "vopa::ixu2::CheckAnhaengeVersion",
      "vopa::ixu2::CheckAnhaengeSchluesselRueckmeldung",
      "vopa::ixu2::AnreichernAnhaengeDateigroesse",
      "vopa::lindmoor::(anonymous namespace)::StandInValidation",
      "vopa::ixu2::AnreichernOrdnungsbegriff",
  };
  for (const char* type : types) EXPECT_EQ(steps.countStepsOfType(type), 1) << type;
}

TEST(LindmoorProcessingSteps, HintsAndErrorsOfTheBlocksLetTheRunEndWithTheReceiverEnrichment) {
  LindmoorFixture f;
  f.addHamburgBlock("T1");
  f.addHamburgBlock("T2");
  // T2's code is the one logged below as VOPA_GLOBAL_PRUEF_FEHLER, and it becomes the result of
  // the run. Neither code ends the loop: T2 is still visited after T1, and the step after the loop
  // still runs.
  EXPECT_EQ(f.run({{"T1", 610001003}, {"T2", 610001002}}), 610001002);
  // The size was set before the validation saw the block.
  EXPECT_THAT(f.seen, ElementsAre("T1=4", "T2=4"));
  // The blocks name tax office 2201 under id "F"; the header ends up with the state "HH" under id
  // "L". This shows that the enrichment ran although the loop had returned an error.
  EXPECT_EQ(f.flags().header.getEmpfaenger(), "HH");
  EXPECT_EQ(f.flags().header.getEmpfaengerId(), "L");
  EXPECT_EQ(f.results.ordnungsbegriffe(),
            (std::map<std::string, std::string>{{"T1", "2201"}, {"T2", "2201"}}));
  const auto lines = f.log.lines();
  EXPECT_EQ(lines.front(), "1 Beginne Verarbeitung von Lindmoor-Verarbeitung");
  EXPECT_THAT(lines, ::testing::Contains("1 Beende Lindmoor-Verarbeitung step[0]: VOPA_OK"));
  EXPECT_THAT(lines, ::testing::Contains("1 Beende Lindmoor-Verarbeitung step[4]: "
                                         "VOPA_GLOBAL_PRUEF_FEHLER"));
  EXPECT_THAT(lines, ::testing::Contains("1 Beende Lindmoor-Verarbeitung step[5]: VOPA_OK"));
  EXPECT_EQ(lines.back(), "1 Beende Verarbeitung von Lindmoor-Verarbeitung");
}

TEST(LindmoorProcessingSteps, ABlockCheckFailureStopsTheLoopAndTheEnrichment) {
  LindmoorFixture f;
  f.addHamburgBlock("T1");
  // The version is refused by a check that comes before the validation, so T2 never enters the
  // seen list and T3 is not reached.
  f.addHamburgBlock("T2").setAnhaengeVersion("2");
  f.addHamburgBlock("T3");
  // T1's validation error alone would let the loop go on. The code of T2's failed check then takes
  // its place as the result.
  EXPECT_EQ(f.run({{"T1", 610001002}}), 610301200);
  EXPECT_THAT(f.seen, ElementsAre("T1=4"));
  EXPECT_EQ(f.flags().header.getEmpfaengerId(), "");
  EXPECT_EQ(f.log.lines().back(), "1 Beende Verarbeitung von Lindmoor-Verarbeitung");
}

TEST(LindmoorProcessingSteps, TransferChecksRunBeforeAnyBlock) {
  struct Case {
    std::vector<std::string> tickets;
    std::uint64_t allowMultipleData;
    plugin2::iface::ResultCode expected;
  };
  // In turn: two blocks where one is allowed, the same ticket twice, and a ticket containing a
  // slash. The last two use the high limit so that the number of blocks cannot be what fails.
  const Case cases[] = {
      {{"T1", "T2"}, 1, 610301110},
      {{"T1", "T1"}, 4294967295U, 610001865},
      {{"T1", "T/2"}, 4294967295U, 610301107},
  };
  for (const auto& c : cases) {
    // A new fixture for each case, since the transfer and the seen list keep what earlier blocks
    // left in them.
    LindmoorFixture f;
    for (const auto& ticket : c.tickets) f.addHamburgBlock(ticket);
    EXPECT_EQ(f.run({}, c.allowMultipleData), c.expected);
    EXPECT_THAT(f.seen, IsEmpty());
    EXPECT_THAT(f.environment.progressReports(), IsEmpty());
  }
}

TEST(LindmoorProcessingSteps, AReceiverThatIsNoNumberGivesACodeNotAnException) {
  LindmoorFixture f;
  ixu2::IXUDaten& block = f.addHamburgBlock("T1");
  block.setEmpfaenger("HH");
  // Built by hand because the fixture's run() always passes 'F'.
  LindmoorProcessingSteps steps(f.validator, f.flags(), 52420800U, 1, 'X',
                                std::make_unique<StandInValidation>(
                                    std::map<std::string, plugin2::iface::ResultCode>{}, f.seen));
  EXPECT_EQ(steps.run(f.transfer, f.context, f.results), 610001869);
  EXPECT_THAT(f.seen, IsEmpty());
}

// Gives the limit as a text property, as the constructor without a validation step takes it.
ixu2::DataProcessingInfo einBlock() {
  return ixu2::DataProcessingInfo(ixu2::PropertyList{{"allowMultipleData", "1"}});
}

TEST(LindmoorProcessingSteps, TheServicesPipelineValidatesWithTheDatasetsValidator) {
  {
    LindmoorFixture f;
    f.addHamburgBlock("T1");
    // No validation step is passed here, so the constructor has to supply its own, and the fake
    // validator counts the blocks that reach it.
    LindmoorProcessingSteps steps(f.validator, f.flags(), 52420800U, einBlock());
    EXPECT_EQ(steps.countStepsOfType("vopa::ixu2::IxuValidator"), 1);
    EXPECT_EQ(steps.run(f.transfer, f.context, f.results), 0);
    EXPECT_EQ(f.validator.checkedBlocks(), 1);
    EXPECT_EQ(f.flags().header.getEmpfaenger(), "HH");
    EXPECT_THAT(f.log.lines(), ::testing::Contains("1 Beende Validierung: Keine Fehler gefunden"));
  }
  {
    LindmoorFixture f;
    f.addHamburgBlock("T1");
    f.addHamburgBlock("T2");
    LindmoorProcessingSteps steps(f.validator, f.flags(), 52420800U, einBlock());
    // The same code as for a numeric limit of 1, which shows that the property was read. The
    // transfer is refused before the validator sees a block.
    EXPECT_EQ(steps.run(f.transfer, f.context, f.results), 610301110);
    EXPECT_EQ(f.validator.checkedBlocks(), 0);
  }
}

TEST(LindmoorProcessingSteps, NeedsTheValidatorsMetadataAndTheFieldsOfTheSteps) {
  LindmoorFixture f;
  std::vector<std::string> seen;
  // Construction alone is under test, so the lambda builds the steps and drops them without
  // running them.
  auto build = [&](kalvorrules_54_0::IXRValidator& validator) {
    LindmoorProcessingSteps steps(validator, f.flags(), 52420800U, 1, 'F',
                                  std::make_unique<StandInValidation>(
                                      std::map<std::string, plugin2::iface::ResultCode>{}, seen));
  };
  // Two separate failures: first a validator with no metadata at all, then one whose metadata
  // lacks the fields the steps need.
  FakeValidator ohneMetadaten(nullptr);
  EXPECT_THROW(build(ohneMetadaten), std::runtime_error);
  ixu2::testing::FakeDataset ohneFelder;
  FakeValidator ohneFinanzamt(&ohneFelder);
  EXPECT_THROW(build(ohneFinanzamt), std::runtime_error);
}

}  // namespace
}  // namespace vopa::lindmoor
