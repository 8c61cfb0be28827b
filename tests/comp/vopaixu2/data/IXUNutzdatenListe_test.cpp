#include "comp/vopaixu2/data/IXUNutzdatenListe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "comp/vopaixu2/data/IXUErklDaten.h"
#include "host/sim/HostLogger.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;

std::unique_ptr<IXUNutzdatenListe> twoBlocks() {
  auto liste = std::make_unique<IXUNutzdatenListe>();
  auto first = std::make_unique<IXUDaten>("/b1");
  first->addWert(IXUIdentifier("/A", {1}), "a");
  first->setNutzdatenTicket("T1");
  liste->append(std::move(first));
  liste->append(std::make_unique<IXUErklDaten>());
  return liste;
}

TEST(IXUNutzdatenListe, KeepsTheBlocksInReadingOrder) {
  const auto liste = twoBlocks();
  ASSERT_EQ(liste->size(), 2u);
  EXPECT_EQ(liste->at(0).getNutzdatenTicket(), "T1");
  EXPECT_NE(dynamic_cast<const IXUErklDaten*>(&liste->at(1)), nullptr);
}

TEST(IXUNutzdatenListe, AtBeyondTheEndFails) {
  const auto liste = twoBlocks();
  EXPECT_THROW(liste->at(2), std::out_of_range);
  const IXUNutzdatenListe& constListe = *liste;
  try {
    constListe.at(5);
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid vector subscript");
  }
}

TEST(IXUNutzdatenListe, DumpCountsTheBlocksThenDumpsEach) {
  testing::CapturedLog log;
  twoBlocks()->dump();
  EXPECT_THAT(
      log.lines(),
      ElementsAre(
          "2 IXUNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen",
          "1 IXUNutzdatenListe  - 1. Nutzdatensatz:", "1 IXUDaten  Nutzdaten mit 1 Feldern.",
          "1 IXUDaten  /A (1), Usb: -2, Index Lieferung: DEFAULT",
          "1 IXUNutzdatenListe  - 2. Nutzdatensatz:",
          "2 IXUErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten",
          "1 IXUDaten  Nutzdaten mit 0 Feldern."));
}

TEST(IXUNutzdatenListe, DumpWithLevel1OffWritesOnlyTheCount) {
  testing::CapturedLog log;
  hostsim::HostLogger::instance().setThreshold(2);
  twoBlocks()->dump();
  EXPECT_THAT(log.lines(),
              ElementsAre("2 IXUNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen"));
}

}  // namespace
}  // namespace vopa::ixu2
