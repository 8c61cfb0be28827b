/*
 * Runs LindmoorVorbereitung::execute over a print state filled by hand and checks the global
 * variables, the exports and the log it leaves. A test first fills the fixation, which names the
 * block's fields by role, then the block's data and the request, and only then calls execute().
 * Two parameterised suites cover the tax number by data type and the period by the fields present.
 * The remaining tests show which failures are logged, which are thrown and how far execution gets
 * in each case.
 */
#include "lindmoor/LindmoorVorbereitung.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "host/print2/PrintException.h"
#include "host/print2/PrintNames.h"
#include "tests/comp/vopaixu2/print/FixationTestSupport.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::lindmoor {
namespace {

using ixu2::testing::CapturedLog;
using print2::testing::FixationFixture;
using print2::testing::nameOf;
using print2::testing::setTexts;

using Lines = std::vector<std::string>;

// Three path levels, hence the three indices 1, 1, 1 wherever this field is set.
constexpr const char* kVgnSteuernummer = "/VGNAnzeigeHH/VGNAnzeigeHH_StNr/Steuernummer";

class LindmoorVorbereitungTest : public ::testing::Test {
 protected:
  LindmoorVorbereitungTest() {
    setTexts(f.globals(),
             {{"vopa.print.vopaPrintVersion", "43, 4, 4, 0"}, {"vopa.betriebsmodus", "2"}});
    f.globals().setIntVariable(print2::getVOPAPRINT2_CONTEXT_PRINT_MODE(), print2::kPrintModeLive);
  }
  void execute() { vorbereitung.execute(f.state, {}, f.fixation, f.exports); }

  CapturedLog log;
  FixationFixture f;
  LindmoorVorbereitung vorbereitung;
};

TEST_F(LindmoorVorbereitungTest, PrintsThePluginsIdentityAndTheStandardVariables) {
  f.request.transferHeader.data.testmerker = "700000004";
  // The fixation says which field plays which role, and the block supplies the value under that
  // field id. Both are needed for a name to be exported, surname first: "Muster Max".
  setTexts(f.fixation,
           {{"feldid.stpfl1.nachname", "/A/Name"}, {"feldid.stpfl1.vorname", "/A/Vorname"}});
  f.addField("/A/Name", "Muster");
  f.addField("/A/Vorname", "Max");
  execute();
  EXPECT_EQ(f.global("vopa.print.PluginName"), "checkLindmoor");
  EXPECT_EQ(f.global("vopa.print.PluginVersion"), "43, 4, 4, 0");
  // The versions are held as "43, 4, 4, 0" but printed as "43.4.4": the fourth part is dropped and
  // dots replace the commas.
  EXPECT_EQ(f.exported("export.meta.programmversion"),
            "gedruckt mit VOPA-Print 43.4.4/Lindmoor 43.4.4");
  EXPECT_EQ(f.exported("export.steuerfall.istTestfall"), "ja");
  EXPECT_EQ(f.exported("export.druckmodus"), "LIVE");
  EXPECT_EQ(f.exported("export.steuernamen"), "Muster Max");
  EXPECT_EQ(f.exported("export.meta.finanzamtname"), "Hamburg für Verkehrsteuern und Grundbesitz");
  EXPECT_EQ(f.exported("export.meta.unterfallart"), "Lindmoor");
  // Level 4 is where the failures in the tests below are logged, so an empty list means that none
  // of them occurred here.
  EXPECT_TRUE(log.lines(4).empty());
}

struct TaxNumberRow {
  const char* datenart;
  std::optional<std::string> stNr;             // the unique field "StNr"; none: not in the block
  std::optional<std::string> vgnSteuernummer;  // the VGN field at 1, 1, 1
  // No value means that nothing is exported under the name, which differs from exporting an empty
  // text.
  std::optional<std::string> exported;
};

class TaxNumberTest : public LindmoorVorbereitungTest,
                      public ::testing::WithParamInterface<TaxNumberRow> {};

TEST_P(TaxNumberTest, ExportsTheTaxNumberOnlyForTheNotifications) {
  f.request.transferHeader.data.datenart = GetParam().datenart;
  // A missing field and an empty one are different cases. An empty StNr only leaves the export
  // out, while a missing one makes a KTTAnzeigeHH print throw.
  if (GetParam().stNr) f.daten.setUniqueValue("StNr", *GetParam().stNr);
  if (GetParam().vgnSteuernummer) {
    f.daten.add(print2::testing::FakeIdentifier(kVgnSteuernummer, {1, 1, 1}),
                *GetParam().vgnSteuernummer);
  }
  // Text from the fixation that goes in front of the formatted number; where there is no number,
  // the prefix is not exported by itself.
  f.fixation.setStringVariable("prefix.steuernummer", "StNr. ");
  execute();
  EXPECT_EQ(f.exported("export.steuernummer"), GetParam().exported);
}

// The 13 digits lose the first two and the fifth, and the rest is grouped 2/3/5: 2210012345678
// splits into 22, 10, 0, 123, 45678 and prints 10/123/45678. The Berlin number 1133012345678 gives
// 33/123/45678 in the same way.
INSTANTIATE_TEST_SUITE_P(
    Datenarten, TaxNumberTest,
    ::testing::Values(
        TaxNumberRow{"KTTAnzeigeHH", "2210012345678", std::nullopt, "StNr. 10/123/45678"},
        TaxNumberRow{"UENSTAnzeigeBE", "1133012345678", std::nullopt, "StNr. 33/123/45678"},
        TaxNumberRow{"VGNAnzeigeHH", std::nullopt, "2210098765432", "StNr. 10/987/65432"},
        TaxNumberRow{"VGNAnzeigeHH", std::nullopt, "", std::nullopt},
        TaxNumberRow{"KTTAnzeigeHH", "", std::nullopt, std::nullopt},
        // The returns print no tax number through this class, whatever the block holds.
        TaxNumberRow{"KTTAnmeldungHH", "2210012345678", "2210012345678", std::nullopt},
        TaxNumberRow{"VGNAnmeldungHB", "2460012345678", std::nullopt, std::nullopt}),
    [](const auto& info) {
      // Some data types occur in several rows, and GoogleTest needs unique names, so the row's
      // index is appended.
      return nameOf(info.param.datenart) + "_" + std::to_string(info.index);
    });

struct PeriodRow {
  const char* name;
  std::vector<std::pair<std::string, std::string>> fields;  // (field id, value) in the block
  std::optional<std::string> exported;
};

class PeriodTest : public LindmoorVorbereitungTest,
                   public ::testing::WithParamInterface<PeriodRow> {};

TEST_P(PeriodTest, ExportsThePeriodAsEveryFormShowsIt) {
  // All four roles are mapped for every row; which of them count depends on the fields the row
  // puts into the block.
  setTexts(f.fixation, {{"feldid.zeitraum.jahr", "/Z/Jahr"},
                        {"feldid.zeitraum.monat", "/Z/Monat"},
                        {"feldid.zeitraum.monatjahr", "/Z/MonatJahr"},
                        {"feldid.zeitraum.quartal", "/Z/Quartal"}});
  // The quarter is printed by its display text, so the value "2" appears as "2. Quartal".
  f.daten.setDisplayText("/Z/Quartal", "2", "2. Quartal");
  for (const auto& [id, wert] : GetParam().fields) f.addField(id, wert);
  execute();
  EXPECT_EQ(f.exported("export.anmeldezeitraum"), GetParam().exported);
}

// A valid month number becomes its name: 06 with 2025 gives "Juni 2025". The short form needs two
// digits on each side of the dot, so "05.25" gives "Mai 2025". Values that name no month, such as
// "13", or lack a digit, such as "5.25", are printed as they stand.
INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodTest,
    ::testing::Values(
        PeriodRow{"MonthAndYear", {{"/Z/Monat", "06"}, {"/Z/Jahr", "2025"}}, "Juni 2025"},
        PeriodRow{"MonthAlone", {{"/Z/Monat", "12"}}, "Dezember"},
        PeriodRow{"NoMonth", {{"/Z/Monat", "13"}, {"/Z/Jahr", "2025"}}, "13 2025"},
        PeriodRow{
            "QuarterByItsText", {{"/Z/Quartal", "2"}, {"/Z/Jahr", "2025"}}, "2. Quartal 2025"},
        PeriodRow{"YearAlone", {{"/Z/Jahr", "2025"}}, "2025"},
        PeriodRow{"MonthAndShortYear", {{"/Z/MonatJahr", "05.25"}}, "Mai 2025"},
        PeriodRow{"ShortYearNotAMonth", {{"/Z/MonatJahr", "13.25"}}, "13.25"},
        PeriodRow{"ShortYearMisshapen", {{"/Z/MonatJahr", "5.25"}}, "5.25"},
        // A return that gives both, against its rules, shows both.
        PeriodRow{"QuarterAndMonth",
                  {{"/Z/Quartal", "2"}, {"/Z/Monat", "06"}, {"/Z/Jahr", "2025"}},
                  "2. Quartal / Juni 2025"},
        PeriodRow{"NoPeriodField", {{"/Z/Anderes", "06"}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LindmoorVorbereitungTest, LogsATaxNumberThatCannotBeConvertedAndGoesOn) {
  f.request.transferHeader.data.datenart = "UENSTAnzeigeBE";
  // Five digits instead of thirteen, so the conversion fails. That costs only the tax number: one
  // error is logged and the later exports are still made.
  f.daten.setUniqueValue("StNr", "11330");
  execute();
  EXPECT_EQ(f.exported("export.steuernummer"), std::nullopt);
  EXPECT_EQ(f.exported("export.meta.unterfallart"), "Lindmoor");
  EXPECT_EQ(log.lines(4),
            Lines{"Kann Steuernummer nicht in das laenderspezifische Format konvertieren"});
}

TEST_F(LindmoorVorbereitungTest, FailsANotificationWhoseStNrIsUnknown) {
  f.request.transferHeader.data.datenart = "KTTAnzeigeHH";
  // Caught by hand because the message is checked too; it must name the missing field.
  try {
    execute();
    FAIL() << "no exception";
  } catch (const print2::PrintException& e) {
    EXPECT_EQ(e.getMessage(),
              "Feld \"StNr\" ist nicht in Daten vorhanden oder ist nicht eindeutig.");
  }
}

TEST_F(LindmoorVorbereitungTest, DoesNothingWithoutDataSetService) {
  f.removeService();
  execute();
  // The identity is missing as well, so the service is looked up before anything is set.
  EXPECT_EQ(f.global("vopa.print.PluginName"), std::nullopt);
  EXPECT_TRUE(f.exports.empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(LindmoorVorbereitungTest, SetsOnlyTheIdentityWithoutPrintData) {
  // The service is present but holds no print data. The identity is set before the data is
  // checked, so it appears here while the exports stay empty and one error is logged.
  f.service.reset(new print2::DataSetServiceVOPADataImpl(nullptr));
  f.state.putService(print2::DataSetServiceVOPADataImpl::getDataSetServiceName(), f.service);
  execute();
  EXPECT_EQ(f.global("vopa.print.PluginName"), "checkLindmoor");
  EXPECT_EQ(f.global("vopa.print.PluginVersion"), "43, 4, 4, 0");
  EXPECT_TRUE(f.exports.empty());
  EXPECT_EQ(log.lines(4), Lines{"Keine Steuerfalldaten vorhanden. Besteht eine VOPAData "
                                "Anbindung? Klasse nicht funktionsfaehig!"});
}

}  // namespace
}  // namespace vopa::lindmoor
