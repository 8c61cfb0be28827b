// The computation block through checkAll of the real validator: the presence of each line's
// figures, of the category taxes and of the total.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldungbe_2 {
namespace {

using namespace testing;

const std::string kCalc = kRoot + "/Berechnung/Geraetekategorie";
const std::string kSumG = kRoot + "/Summe_BMG_G";
const std::string kSumUW = kRoot + "/Summe_BMG_U_W";
const std::string kTotal = kRoot + "/Berechnung/Sum/SummeVGN";

TEST(VgnBeComputation, EachLinesFiguresGoTogether) {
  expectFamily(
      ruleIds({1107, 1108, 1110, 1111, 1115, 1116, 1119, 1120, 1121}),
      {
          {"the valid return", gueltigeAnmeldung(), {}},
          {"G 1 without its partial tax",
           without(gueltigeAnmeldung(), kCalc + "G/ZWSumme_VGN_G1"),
           {"VGNAnmeldBE_1107 " + kCalc + "G/Berechnung_Summe_BMG_G1",
            "VGNAnmeldBE_1110 " + kCalc + "G/Summe_VGN_G"}},
          {"G 2 partial tax alone",
           gueltigeAnmeldung() + Values{{kCalc + "G/ZWSumme_VGN_G2", "0.00"}},
           {"VGNAnmeldBE_1108 " + kCalc + "G/Berechnung_Summe_BMG_G2"}},
          {"U tax without parts, W part without tax",
           gueltigeAnmeldung() +
               Values{{kCalc + "U/Summe_VGN_U", "1.00"}, {kCalc + "W/ZWSumme_VGN_W2", "1.00"}},
           {"VGNAnmeldBE_1115 " + kCalc + "U/Summe_VGN_U",
            "VGNAnmeldBE_1120 " + kCalc + "W/Summe_VGN_W"}},
          {"no total", without(gueltigeAnmeldung(), kTotal), {"VGNAnmeldBE_1121 " + kTotal}},
      });
}

}  // namespace
}  // namespace vopa_vgnanmeldungbe_2
