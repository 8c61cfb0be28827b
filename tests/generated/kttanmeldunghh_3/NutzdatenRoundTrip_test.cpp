#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "comp/vopaixu2/services/NutzdatenblockWriter.h"
#include "generated/kttanmeldunghh_3/Meta_vopa_kttanmeldunghh_3.h"
#include "host/sim/Transfer.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/comp/vopaixu2/support/TransferFixtures.h"
#include "tests/generated/common/support/NutzdatenReading.h"

namespace vopa::ixu2 {
namespace {

const kalvorrules_54_0::IMetaDatenartVZApp& meta() {
  return *vopa_kttanmeldunghh_3::Meta_vopa_kttanmeldunghh_3::instance();
}

const IXUNutzdatenListe& read(hostsim::Transfer& transfer) {
  return vopa::generated::testing::readNutzdatenWith(meta(), transfer);
}

std::vector<std::string> werte(const IXUDaten& block) {
  return vopa::generated::testing::valueLines(block);
}

// A transfer read with the dataset's reader and written back with its writer reads again to the
// same header and values.
TEST(NutzdatenRoundTrip, WrittenBlocksReadBackToTheSameValues) {
  testing::CapturedLog log;
  hostsim::Transfer transfer(testing::transferFixture("kttanmeldunghh-3.xml"));
  const IXUNutzdatenListe& liste = read(transfer);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(werte(liste.at(0)).size(), 37u);

  std::string output;
  ASSERT_EQ(writeNutzdatenListe(nullptr, meta(), liste, output, false), 0);
  hostsim::Transfer wieder("<Kalvor><DatenTeil>" + output + "</DatenTeil></Kalvor>");
  const IXUNutzdatenListe& wiederGelesen = read(wieder);
  ASSERT_EQ(wiederGelesen.size(), 1u);
  EXPECT_EQ(wiederGelesen.at(0), liste.at(0));
  EXPECT_EQ(werte(wiederGelesen.at(0)), werte(liste.at(0)));
  EXPECT_EQ(wiederGelesen.at(0).getAnhaengeVersion(), "3");
  EXPECT_THAT(log.lines(4), ::testing::IsEmpty());
}

// The dataset writer refuses occurrences with gaps by a standard error; the block writer turns
// it into its failure code instead of letting it reach the host.
TEST(NutzdatenRoundTrip, ABlockWithAGapIsRefusedWithACode) {
  testing::CapturedLog log;
  IXUDaten block("/b");
  const std::string vorname = "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Vorname";
  block.addWert(IXUIdentifier(vorname, {1, 1, 1}), "Jana");
  block.addWert(IXUIdentifier(vorname, {1, 3, 1}), "Ole");
  std::string output;
  EXPECT_EQ(writeNutzdatenblock(nullptr, *getXmlWriter(meta()), block, output, false, "",
                                makeXmlWriterModus()),
            610001032);
  EXPECT_THAT(log.lines(4),
              ::testing::ElementsAre(::testing::StartsWith(
                  "Fehler beim Erstellen der Nutzdaten: The given data contains gaps")));
}

}  // namespace
}  // namespace vopa::ixu2
