/*
 * Feeds receiver ids and receiver values to CheckQTAEmpfaenger and compares its result code and
 * log lines. The step takes the Datenart from the fake dataset at construction, then judges one
 * block against that state and, where present, against the block's Finanzamt field. Each run gets
 * its own PipelineFixture, so log lines do not carry over.
 */
#include "lindmoor/CheckQTAEmpfaenger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"
#include "tests/lindmoor/LindmoorFixture.h"

namespace vopa::lindmoor {
namespace {

using ixu2::IXUIdentifier;
using ixu2::testing::FakeDataset;
using ixu2::testing::PipelineFixture;
using testing::addLindmoorFields;

struct QtaCase {
  std::string id;
  std::string wert;
  std::string finanzamt;
  plugin2::iface::ResultCode expected;
  std::string line;  // "" for none
};

// For KTTAnmeldungHH, 2201 fits and 1113 does not. Blanks and line ends around id and value are
// ignored. Id "L" is refused without a log line, while "X" passes unchecked against the state.
TEST(CheckQTAEmpfaenger, TheTaxOfficeLiesInTheDatasetsStateAndMatchesTheFinanzamtField) {
  const QtaCase cases[] = {
      {"F", "2201", "", 0, ""},
      {"F", "2201", "2201", 0, ""},
      {" F ", " 2201\n", "2201", 0, ""},
      {"F", "2201", "2210", 610001869,
       "4 Das Empfaenger-Element 2201 im NutzdatenHeader passt nicht zum angegebene Finanzamt "
       "2210"},
      {"F", "1113", "", 610001869,
       "4 Das Empfaenger-Element 1113 im NutzdatenHeader passt nicht zur Datenart KTTAnmeldungHH"},
      {"F", "9901", "", 610001869,
       "4 Das Empfaenger-Element 9901 im NutzdatenHeader passt nicht zur Datenart KTTAnmeldungHH"},
      {"F", "22A7", "", 0, ""},
      {"F", "22A7", "2201", 610001869,
       "4 Das Empfaenger-Element 22A7 im NutzdatenHeader passt nicht zum angegebene Finanzamt "
       "2201"},
      // A receiver that is no number is refused rather than thrown into the host.
      {"F", "HH", "", 610001869,
       "4 Das Empfaenger-Element HH im NutzdatenHeader enthaelt keine gueltige Finanzamtsnummer"},
      {"F", "2X07", "", 610001869,
       "4 Das Empfaenger-Element 2X07 im NutzdatenHeader enthaelt keine gueltige "
       "Finanzamtsnummer"},
      {"F", "2", "", 0, ""},
      {"L", "HH", "", 610001869, ""},
      {"X", "2201", "", 0, ""},
  };
  FakeDataset meta;
  addLindmoorFields(meta);
  const CheckQTAEmpfaenger step(meta);
  for (const auto& c : cases) {
    PipelineFixture f;
    ixu2::IXUDaten& block = f.addBlock("T");
    block.setEmpfaengerId(c.id);
    block.setEmpfaenger(c.wert);
    // An empty column means that the block has no such field, which differs from a field with an
    // empty value.
    if (!c.finanzamt.empty()) {
      block.addWert(IXUIdentifier("/Allgemein/Finanzamt", {1, 1}), c.finanzamt);
    }
    EXPECT_EQ(CheckQTAEmpfaenger(meta).run(f.flags(), block, f.context, f.results), c.expected)
        << c.id << " " << c.wert;
    // A vector holding "" would demand one blank log line, so rows without a line need an empty
    // vector.
    const std::vector<std::string> expectedLines =
        c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line};
    EXPECT_EQ(f.log.lines(), expectedLines) << c.id << " " << c.wert;
  }
}

TEST(CheckQTAEmpfaenger, BerlinDatasetsWantABerlinTaxOffice) {
  FakeDataset meta;
  addLindmoorFields(meta, "UENSTAnmeldungBE");
  PipelineFixture f;
  ixu2::IXUDaten& block = f.addBlock("T");
  block.setEmpfaengerId("F");
  // The same office is refused for KTTAnmeldungHH in the table above.
  block.setEmpfaenger("1113");
  EXPECT_EQ(CheckQTAEmpfaenger(meta).run(f.flags(), block, f.context, f.results), 0);
}

TEST(CheckQTAEmpfaenger, NeedsTheFinanzamtField) {
  FakeDataset meta;
  meta.set("Datenart", std::string("KTTAnmeldungHH"));
  // The constructor itself throws, before a block is seen. Braces are needed, since
  // CheckQTAEmpfaenger(meta) as a statement would declare a variable named meta.
  EXPECT_THROW(CheckQTAEmpfaenger{meta}, std::runtime_error);
}

}  // namespace
}  // namespace vopa::lindmoor
