#include "lindmoor/LindmoorOrdnungsmerkmal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"
#include "tests/lindmoor/LindmoorFixture.h"

namespace vopa::lindmoor {
namespace {

using ixu2::IXUIdentifier;
using ixu2::testing::FakeDataset;
using ixu2::testing::PipelineFixture;
using testing::addLindmoorFields;

struct OrdnungsCase {
  std::string steuernummer;
  std::string finanzamt;
  std::string testFa;
  std::string expected;
};

TEST(LindmoorOrdnungsmerkmal, ABlockWithoutTaxNumberNamesItsFinanzamtOrElseItsTestFA) {
  const OrdnungsCase cases[] = {
      {"2201012345", "2201", "", ""},
      {"2201012345", "", "9198", ""},
      {"", "2201", "9198", "2201"},
      {"", "", "9198", "9198"},
      {"", "", "", ""},
  };
  FakeDataset meta;
  addLindmoorFields(meta);
  const LindmoorOrdnungsmerkmal merkmal(meta);
  for (const auto& c : cases) {
    PipelineFixture f;
    ixu2::IXUDaten& block = f.addBlock("T");
    block.addWert(IXUIdentifier("/Allgemein/Steuernummer", {1, 1}), c.steuernummer);
    block.addWert(IXUIdentifier("/Allgemein/Finanzamt", {1, 1}), c.finanzamt);
    block.addWert(IXUIdentifier("/Allgemein/TestFA", {1, 1}), c.testFa);
    EXPECT_EQ(merkmal.computeOrdnungsbegriff(f.flags(), block, f.context), c.expected)
        << c.steuernummer << "/" << c.finanzamt << "/" << c.testFa;
  }
}

TEST(LindmoorOrdnungsmerkmal, FindsTheTaxNumberFieldOfEachDataset) {
  struct Case {
    std::string datenart;
    std::string pfad;  // of the tax-number field the metadata has
    std::string name;
  };
  const Case cases[] = {
      {"VGNAnzeigeHH", "/VGNAnzeigeHH/VGNAnzeigeHH_StNr/Steuernummer", "Steuernummer"},
      {"WTBAnmeldungHB", "/WTBAnmeldungHB/Allgemein/StNr", "StNr"},
  };
  for (const auto& c : cases) {
    FakeDataset meta;
    meta.set("Datenart", c.datenart);
    meta.addFeld("/" + c.datenart + "/Allgemein/Finanzamt", "Finanzamt");
    meta.addFeld("/" + c.datenart + "/Allgemein/TestFA", "TestFA");
    meta.addFeld(c.pfad, c.name == "Steuernummer" ? "VGNAnzeigeHH_StNr_Steuernummer" : c.name);
    const LindmoorOrdnungsmerkmal merkmal(meta);
    PipelineFixture f;
    ixu2::IXUDaten& block = f.addBlock("T");
    block.addWert(IXUIdentifier("/" + c.datenart + "/Allgemein/Finanzamt", {1, 1, 1}), "2201");
    EXPECT_EQ(merkmal.computeOrdnungsbegriff(f.flags(), block, f.context), "2201");
    block.addWert(IXUIdentifier(c.pfad, {1, 1, 1}), "123");
    EXPECT_EQ(merkmal.computeOrdnungsbegriff(f.flags(), block, f.context), "") << c.datenart;
  }
}

TEST(LindmoorOrdnungsmerkmal, AMissingFieldFailsTheConstruction) {
  FakeDataset meta;
  meta.set("Datenart", std::string("KTTAnmeldungHH"));
  meta.addFeld("/KTTAnmeldungHH/Allgemein/Finanzamt", "Finanzamt");
  meta.addFeld("/KTTAnmeldungHH/Allgemein/Steuernummer", "Steuernummer");
  EXPECT_THROW(LindmoorOrdnungsmerkmal{meta}, std::runtime_error);
}

}  // namespace
}  // namespace vopa::lindmoor
