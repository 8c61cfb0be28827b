/*
 * Tests the adapter through which the tax number verifier of the rule library asks the host for
 * its definitions. Three tests put it over a fake whose answers repeat the arguments, which shows
 * that each argument arrives in its place and how long a returned reference keeps its value. The
 * other two put it over the simulated host's tables and send whole tax numbers through the
 * verifier, so that verifier, adapter and tables are tested together.
 */
#include "comp/vopaixu2/validation/DefdatenSteuernummerImpl.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/sim/SteuernummerDefinitionen.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "kalvorrules/verifiers/SteuernummerVerifier.h"

namespace vopa::ixu2 {
namespace {

namespace iface = plugin2::iface;

// Answers that carry their arguments, so forwarding of each argument shows.
class FakeDefdaten final : public iface::IDefdaten {
 public:
  iface::SteuernummerFormat getFormatierung(std::int32_t nr) const override {
    // Number 0 stands for a failing host, so that a test can see the exception pass through the
    // adapter.
    if (nr == 0) throw std::runtime_error("unbekannt");
    // The number appears twice, as the first digit count and as the text of the third separator.
    return {nr, 2, 3, 4, "F", "/", "-", std::to_string(nr)};
  }
  bool isValidBufaNr(std::int32_t bufaNr) const override { return bufaNr == 2201; }
  iface::PruefziffernVerfahren getPruefziffernverfahren(std::int32_t land, std::int32_t bufa,
                                                        std::int32_t bezirk) const override {
    // The factors hold all three arguments in call order, so swapped or dropped ones would change
    // the list.
    return {"11er-Verfahren", {land, bufa, bezirk}, {land}};
  }
  std::string getLandeskuerzel(std::int32_t nr) const override { return nr == 22 ? "HH" : ""; }
  std::vector<iface::Negativmuster> getNegativmuster(std::int32_t nr) const override {
    // The number asked for is also the length of the list: 2 gives two entries, 0 gives none.
    return std::vector<iface::Negativmuster>(static_cast<std::size_t>(nr), {"0000"});
  }
  bool isValidLandeskuerzel(const std::string& kuerzel) const override { return kuerzel == "HH"; }
  bool checkBufaNr(std::int32_t bufaNr, std::int32_t option) const override {
    return bufaNr == 2201 && option == 0;
  }
  std::int32_t getLand(std::int32_t) const override { return 0; }
  std::string getLandCode(std::int32_t) const override { return ""; }
};

// The adapter answers a reference to a layout that the next call overwrites. A caller that needs
// two layouts at once must copy the first.
TEST(DefdatenSteuernummerImpl, CopiesTheLayoutAndKeepsItUntilTheNextCall) {
  FakeDefdaten host;
  DefdatenSteuernummerImpl defdaten(host);
  const auto& format = defdaten.getFormatierung(22);
  EXPECT_EQ(format.getDigits1(), 22);
  EXPECT_EQ(format.getDigits2(), 2);
  EXPECT_EQ(format.getDigits3(), 3);
  EXPECT_EQ(format.getDigits4(), 4);
  EXPECT_EQ(format.getPrefix(), "F");
  EXPECT_EQ(format.getSeparator1(), "/");
  EXPECT_EQ(format.getSeparator2(), "-");
  EXPECT_EQ(format.getSeparator3(), "22");
  // The result is dropped because the earlier reference is what counts: it now reads 11 instead of
  // 22.
  defdaten.getFormatierung(11);
  EXPECT_EQ(format.getDigits1(), 11);
  EXPECT_THROW(defdaten.getFormatierung(0), std::runtime_error);
}

TEST(DefdatenSteuernummerImpl, CopiesTheProcedureWithAllThreeArguments) {
  FakeDefdaten host;
  DefdatenSteuernummerImpl defdaten(host);
  const auto& verfahren = defdaten.getPruefziffernverfahren(22, 2201, 7);
  EXPECT_EQ(verfahren.getBezeichnung(), "11er-Verfahren");
  EXPECT_EQ(verfahren.getFaktoren(), (std::vector<std::int32_t>{22, 2201, 7}));
  EXPECT_EQ(verfahren.getSummanden(), (std::vector<std::int32_t>{22}));
}

TEST(DefdatenSteuernummerImpl, ForwardsTheTestsAndLookUps) {
  FakeDefdaten host;
  DefdatenSteuernummerImpl defdaten(host);
  EXPECT_TRUE(defdaten.isValidBufaNr(2201));
  EXPECT_FALSE(defdaten.isValidBufaNr(2202));
  EXPECT_EQ(defdaten.getLandeskuerzel(22), "HH");
  EXPECT_EQ(defdaten.getLandeskuerzel(99), "");
  EXPECT_TRUE(defdaten.isValidLandeskuerzel("HH"));
  EXPECT_FALSE(defdaten.isValidLandeskuerzel("XX"));
  EXPECT_TRUE(defdaten.checkBufaNr(2201, 0));
  EXPECT_FALSE(defdaten.checkBufaNr(2201, 1));
  const auto& muster = defdaten.getNegativmuster(2);
  ASSERT_EQ(muster.size(), 2u);
  EXPECT_EQ(muster[1].muster, "0000");
  // The list of patterns is reused in the same way: asking for 0 entries empties the list that
  // muster still refers to.
  defdaten.getNegativmuster(0);
  EXPECT_TRUE(muster.empty());
}

TEST(DefdatenSteuernummerImpl, BerlinNumbersPassUnderTheRowOfTheirDistrict) {
  using Ids = kalvorrules_54_0::IFeldtypVordefiniertFehlerIds;
  const hostsim::SteuernummerDefinitionen host;
  const DefdatenSteuernummerImpl defdaten(host);
  // In 1121035957482 the office is 1121, the district 359 after a filling 0, the serial number
  // 5748 and the check digit 2. The first two pairs differ in the check digit alone, so the
  // refused number of each pair shows that this digit is really tested.
  const struct {
    const char* nummer;
    std::int32_t id;
  } faelle[] = {
      {"1121035957482", Ids::KEIN_FEHLER},  // district 359: the second row's check digit
      {"1121035957486", Ids::STNR_PRUEFZIFFER_UNGUELTIG},
      {"1121001512342", Ids::KEIN_FEHLER},  // district 15: the first row's
      {"1121001512348", Ids::STNR_PRUEFZIFFER_UNGUELTIG},
      {"1121002912349", Ids::KEIN_FEHLER},
      {"1121003012342", Ids::KEIN_FEHLER},
  };
  for (const auto& f : faelle) {
    // The verifier gets the adapter, not the host, so each lookup it makes goes through the code
    // under test.
    EXPECT_EQ(kalvorrules_54_0::SteuernummerVerifier::getInstance().verify(f.nummer, &defdaten),
              f.id)
        << f.nummer;
  }
}

TEST(DefdatenSteuernummerImpl, NumbersOfTheTestOfficesPassTheCheck) {
  using Ids = kalvorrules_54_0::IFeldtypVordefiniertFehlerIds;
  const hostsim::SteuernummerDefinitionen host;
  const DefdatenSteuernummerImpl defdaten(host);
  // Each office has one number that passes and one with the last digit lowered by one, which must
  // fail on the check digit. Office 2496 must be refused with the error for the office instead.
  const struct {
    const char* nummer;
    std::int32_t id;
  } faelle[] = {
      {"2293052384728", Ids::KEIN_FEHLER},  // Testfinanzamt Hamburg
      {"2293052384727", Ids::STNR_PRUEFZIFFER_UNGUELTIG},
      {"1197012345675", Ids::KEIN_FEHLER},  // Berlin - Testsystem
      {"1197012345674", Ids::STNR_PRUEFZIFFER_UNGUELTIG},
      {"2497052384719", Ids::KEIN_FEHLER},  // Bremen - Schulungssystem
      {"2497052384718", Ids::STNR_PRUEFZIFFER_UNGUELTIG},
      {"2496052384710", Ids::STNR_FINANZAMT_UNGUELTIG},  // no such office
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(kalvorrules_54_0::SteuernummerVerifier::getInstance().verify(f.nummer, &defdaten),
              f.id)
        << f.nummer;
  }
}

}  // namespace
}  // namespace vopa::ixu2
