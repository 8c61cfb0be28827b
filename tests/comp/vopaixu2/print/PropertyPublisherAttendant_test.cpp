/*
 * Checks which properties of a data field are copied into the local variable store, and under
 * which names. The mode comes from the configuration and is taken over by initialize(), so a test
 * sets exportModus, initializes and only then calls fillFieldContext. Mapping translates known
 * properties into "feld." names, while Durchreichen keeps the names as they are. The outcome is
 * read back as a sorted list of entries, together with the captured log.
 */
#include "comp/vopaixu2/print/PropertyPublisherAttendant.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/print2/DataItemSetVOPAData2.h"
#include "tests/comp/vopaixu2/print/PrintTestSupport.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::print2 {
namespace {

using testing::FakeIdentifier;
using testing::makeField;
using testing::PrintFixture;

struct ModeCase {
  std::optional<std::string> parameter;  // none: "exportModus" absent
  std::int32_t modus;
};

// The value is compared without regard to case but as a whole word: "map" is not enough. An absent
// or unknown value means Durchreichen.
TEST(PropertyPublisherAttendant, TakesTheExportModeFromItsConfiguration) {
  const std::vector<ModeCase> rows = {
      {std::nullopt, PropertyPublisherAttendant::kExportModusDurchreichen},
      {"mapping", PropertyPublisherAttendant::kExportModusMapping},
      {"Mapping", PropertyPublisherAttendant::kExportModusMapping},
      {"MAPPING", PropertyPublisherAttendant::kExportModusMapping},
      {"DURCHREICHEN", PropertyPublisherAttendant::kExportModusDurchreichen},
      {"map", PropertyPublisherAttendant::kExportModusDurchreichen},
  };
  for (const ModeCase& row : rows) {
    PropertyPublisherAttendant attendant;
    // Puts the attendant into mapping mode first. Otherwise the rows expecting Durchreichen would
    // also pass if the second initialize() left the mode alone.
    attendant.getConfiguration().setStringVariable("exportModus", "MAPPING");
    attendant.initialize();
    // A new, empty configuration, so that the value set above is gone and the first row really has
    // no parameter.
    attendant.setConfiguration(SimplyTypedMapPtr(new SimplyTypedMap()));
    if (row.parameter)
      attendant.getConfiguration().setStringVariable("exportModus", *row.parameter);
    attendant.initialize();
    EXPECT_EQ(attendant.getExportModus(), row.modus) << row.parameter.value_or("(absent)");
  }
}

// The entries of the local store as "name=value" in name order.
std::vector<std::string> published(PrintFixture& fixture) {
  // Numbers are turned into text here, so this list cannot show an entry's type; a test that cares
  // has to ask the store for it.
  std::vector<std::string> entries;
  for (const auto& [name, entry] : fixture.locals().getEntries()) {
    entries.push_back(name + "=" + entry->getValueText());
  }
  return entries;
}

// The data field of one value of a block, with every property the engine gives it.
DataFieldPtr blockField(PrintFixture& fixture) {
  fixture.daten.describe("/A/B", {.feldtyp = "GeldBetragMitCent",
                                  .format = "",
                                  .nachkommastellen = 2,
                                  .sbKz = "21",
                                  .sbKzText = "Einnahmen"});
  fixture.daten.setReferenzId("/A/B", "R-1");
  // The indexes {2, 1} come out as feld.index.0=2 and feld.index.1=1, the 3 as
  // feld.untersachbereich, and the value "1250" also yields the length 4.
  const FakeIdentifier id("/A/B", {2, 1}, 3);
  return makeDataField(fixture.daten, id, "1250");
}

class PublishingTest : public ::testing::Test {
 protected:
  // Uses a new attendant each time but the same store and log, so the results of two calls in one
  // test add up.
  void publish(const char* modus, const DataFieldPtr& field) {
    PropertyPublisherAttendant attendant;
    attendant.getConfiguration().setStringVariable("exportModus", modus);
    attendant.initialize();
    attendant.fillFieldContext(fixture.state, nullptr, field);
  }

  PrintFixture fixture;
  ixu2::testing::CapturedLog log;
};

TEST_F(PublishingTest, MapsKnownPropertiesToFieldNamesAndLeavesFormatAndReferenceOut) {
  publish("Mapping", blockField(fixture));
  // The field type and the reference "R-1" set by blockField are missing without any log line,
  // while the empty format is published as an empty entry.
  EXPECT_EQ(published(fixture),
            (std::vector<std::string>{
                "feld.anzahlNachkommastellen=2", "feld.format=", "feld.index.0=2", "feld.index.1=1",
                "feld.kennung=/A/B", "feld.kennzahl=21", "feld.sachbereich=Einnahmen",
                "feld.sonderdruck=N", "feld.untersachbereich=3", "feld.wert=1250",
                "feld.wert.laenge=4"}));
  // Asks by type: length and index must arrive as numbers, not as text.
  std::uint32_t length = 0;
  EXPECT_TRUE(fixture.locals().getUnsignedVariable("feld.wert.laenge", length));
  std::int32_t index = 0;
  EXPECT_TRUE(fixture.locals().getIntVariable("feld.index.0", index));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PublishingTest, PublishesFurtherIndexesAndSkipsUnknownPropertiesWithAnError) {
  DataItemPtr item(new DataItem("/A/B[1]"));
  item->getProperties().setIntVariable(DataItemSetVOPAData2::getPropertyIndex() + "2", 5);
  // Has no mapped name, so it costs one level-4 line, and the other two properties are still
  // published.
  item->getProperties().setStringVariable("Extra", "x");
  item->getProperties().setStringVariable(DataItemSetVOPAData2::getPropertyWert(), "7");
  publish("mapping", DataFieldPtr(new DataItemDataField({.kennung = "/A/B"}, item)));
  EXPECT_EQ(published(fixture), (std::vector<std::string>{"feld.index.2=5", "feld.wert=7"}));
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"4 Fehlende Information, worunter die Property [Extra] "
                                      "veroeffentlicht werden soll - wird ignoriert"}));
}

TEST_F(PublishingTest, PassesEveryPropertyThroughUnderItsOwnName) {
  DataItemPtr item(new DataItem("/A/B[1]"));
  item->getProperties().setStringVariable("Feldformat", "Zahl");
  item->getProperties().setUnsignedVariable("Wertlaenge", 3);
  // Left out by its name even in this mode, and without a log line.
  item->getProperties().setStringVariable("wird.nicht.exportiert", "x");
  publish("DURCHREICHEN", DataFieldPtr(new DataItemDataField({.kennung = "/A/B"}, item)));
  EXPECT_EQ(published(fixture), (std::vector<std::string>{"Feldformat=Zahl", "Wertlaenge=3"}));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PublishingTest, RefusesAFieldWithoutDataItem) {
  // A plain DataField and a DataItemDataField holding a null item are refused alike, each with one
  // line.
  publish("MAPPING", makeField({.kennung = "/A/B", .wert = "1"}));
  publish("MAPPING", DataFieldPtr(new DataItemDataField({.kennung = "/A/B"}, nullptr)));
  EXPECT_TRUE(published(fixture).empty());
  const std::string line =
      "4 Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
      "neuen Data API benutzt werden!";
  EXPECT_EQ(log.lines(), (std::vector<std::string>{line, line}));
}

TEST_F(PublishingTest, PublishesNothingWithoutALocalScope) {
  // Closes the one context that the fixture's constructor opened. Only the log is checked
  // afterwards, because locals() dereferences the local store without asking whether there is one.
  fixture.state.closeContext();
  publish("MAPPING", blockField(fixture));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "4 Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - "
                             "Abbruch"}));
}

}  // namespace
}  // namespace vopa::print2
