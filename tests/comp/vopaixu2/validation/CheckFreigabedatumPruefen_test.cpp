/*
 * Evaluates the condition over a table of request flags and manufacturer numbers, and once without
 * any flags, comparing the answer and the complete log each time. Every row builds its own log
 * capture, flags and condition, so nothing carries over from one row to the next, and setLaufdaten
 * has to hand over the flags before evaluate runs.
 */
#include "comp/vopaixu2/validation/CheckFreigabedatumPruefen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "host/sim/RequestFlags.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAreArray;

TEST(CheckFreigabedatumPruefen, SwitchesTheChecksOffForUntiedRequestsAndOwnManufacturers) {
  struct Row {
    bool pruefen;
    bool herstellerabhaengig;
    const char* herstellerId;
    bool answer;
    std::vector<std::string> log;
  };
  // An answer of true leaves the checks on. The number is read from the front of the text, so "
  // 74931x" and "+74932" still count as own manufacturers, while "x1" and the eleven-digit number
  // are logged as not numeric and leave the checks on.
  const Row rows[] = {
      {false, true, "abc", true, {}},
      {true, false, "12345", false, {"2 Pruefungen zum Freigabedatum werden deaktiviert"}},
      {true, true, " 74931x", false, {"2 Pruefungen zum Freigabedatum werden deaktiviert"}},
      {true, true, "+74932", false, {"2 Pruefungen zum Freigabedatum werden deaktiviert"}},
      {true, true, "12345", true, {"3 Pruefungen zum Freigabedatum werden nicht deaktiviert"}},
      {true,
       true,
       "x1",
       true,
       {"4 Die Hersteller-ID x1 ist nicht numerisch",
        "3 Pruefungen zum Freigabedatum werden nicht deaktiviert"}},
      {true,
       true,
       "99999999999",
       true,
       {"4 Die Hersteller-ID 99999999999 ist nicht numerisch",
        "3 Pruefungen zum Freigabedatum werden nicht deaktiviert"}},
  };
  const IXUIdentifier identifier("/A/F", {1});
  kalvorrules_54_0::IdentifierRefSet ausgabe;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.herstellerId);
    testing::CapturedLog log;
    hostsim::RequestFlags flags;
    flags.freigabedatumPruefen = row.pruefen;
    flags.freigabedatumHerstellerabhaengig = row.herstellerabhaengig;
    flags.transferHeader.data.herstellerId = row.herstellerId;
    CheckFreigabedatumPruefen bedingung;
    bedingung.setLaufdaten(&flags, nullptr, nullptr, nullptr);
    EXPECT_EQ(bedingung.evaluate(nullptr, identifier, ausgabe, {}, nullptr), row.answer);
    // The match covers count and order, so the empty list of the first row demands that nothing
    // was logged.
    EXPECT_THAT(log.lines(), ElementsAreArray(row.log));
  }
}

TEST(CheckFreigabedatumPruefen, HoldsWithoutRequestFlags) {
  testing::CapturedLog log;
  // setLaufdaten is left out on purpose here: evaluate must cope with that and answer true.
  CheckFreigabedatumPruefen bedingung;
  kalvorrules_54_0::IdentifierRefSet ausgabe;
  EXPECT_TRUE(bedingung.evaluate(nullptr, IXUIdentifier("/A/F", {1}), ausgabe, {}, nullptr));
  EXPECT_THAT(log.lines(), ElementsAreArray({"4 Kontrolldaten nicht verfuegbar"}));
}

}  // namespace
}  // namespace vopa::ixu2
