/*
 * Checks the run of BaseFixation2::execute and several of its export methods called directly. The
 * fixture holds the print state with its global variables, the request, the fixation variables
 * that configure the run, and the exports. A test changes these first, then runs the code and
 * compares exports, globals and log lines. Operating mode and signature are kept in the globals,
 * so a value already there is respected by a later run; the other results go to the exports. Log
 * levels matter: 4 is used for errors, 3 for warnings and 1 for notices.
 */
#include "comp/vopaixu2/print/BaseFixation2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/print2/PrintException.h"
#include "host/print2/PrintNames.h"
#include "tests/comp/vopaixu2/print/FixationTestSupport.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::print2::businesslogic {
namespace {

using ixu2::testing::CapturedLog;
using testing::FixationFixture;
using testing::nameOf;
using testing::setTexts;

using Lines = std::vector<std::string>;

// Records which operating-mode hook ran.
class ModeRecordingFixation final : public BaseFixation2 {
 public:
  // Appending instead of setting a flag lets the comparison catch a hook that runs twice, or both
  // hooks running in one execute.
  void onClientMode(FormatStateVariables&) override { hooks.push_back("client"); }
  void onServerMode(FormatStateVariables&) override { hooks.push_back("server"); }
  std::vector<std::string> hooks;
};

class BaseFixation2Test : public ::testing::Test {
 protected:
  // A client print unless a test says otherwise, so that only the lines under test are logged.
  BaseFixation2Test() { f.globals().setStringVariable("vopa.betriebsmodus", "2"); }

  // Runs the whole fixation on the fixture's state. Fields, globals and request must be prepared
  // before this call, because execute reads them and writes its results to f.exports or the
  // globals.
  void execute() { fixation.execute(f.state, {}, f.fixation, f.exports); }

  // Declared first, so it captures from before the fixture is built until after it is destroyed.
  CapturedLog log;
  FixationFixture f;
  BaseFixation2 fixation;
};

// --- Print mode

struct PrintModeRow {
  // Optional, because a mode of 0 and no mode at all are separate inputs, even though both are
  // expected to print as "UNKNOWN".
  std::optional<std::int32_t> printMode;  // none: the state holds no print mode
  const char* druckmodus;
  const char* hinweis;
  Lines errors;  // level-4 lines
};

class PrintModeTest : public BaseFixation2Test,
                      public ::testing::WithParamInterface<PrintModeRow> {};

TEST_P(PrintModeTest, ExportsModeAndNotice) {
  if (GetParam().printMode) {
    f.globals().setIntVariable(getVOPAPRINT2_CONTEXT_PRINT_MODE(), *GetParam().printMode);
  }
  execute();
  EXPECT_EQ(f.exported("export.druckmodus"), GetParam().druckmodus);
  // In live mode the notice is a single blank, not an empty text.
  EXPECT_EQ(f.exported("export.druckmodus.hinweis"), GetParam().hinweis);
  EXPECT_EQ(log.lines(4), GetParam().errors);
  EXPECT_EQ(f.exported("export.meta.copyright"), "");
}

// 0 is reported as unknown, whereas numbers outside 0 to 3, here 4 and -1, are reported as
// invalid; both log their notice as an error. The number passes through nameOf because the minus
// sign of -1 is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    Modes, PrintModeTest,
    ::testing::Values(
        PrintModeRow{0, "UNKNOWN", "Unbekannter Druckmodus", {"Unbekannter Druckmodus"}},
        PrintModeRow{1, "PREVIEW", "*** Vorschau ***", {}}, PrintModeRow{2, "LIVE", " ", {}},
        PrintModeRow{3, "DEBUG", "*** Debugversion ***", {}},
        PrintModeRow{4, "UNGUELTIG", "Ungueltiger Druckmodus", {"Ungueltiger Druckmodus"}},
        PrintModeRow{-1, "UNGUELTIG", "Ungueltiger Druckmodus", {"Ungueltiger Druckmodus"}},
        // A state without a print mode prints as unknown, not as whatever memory held.
        PrintModeRow{
            std::nullopt, "UNKNOWN", "Unbekannter Druckmodus", {"Unbekannter Druckmodus"}}),
    [](const auto& info) {
      const auto& mode = info.param.printMode;
      return mode ? "Mode" + nameOf(std::to_string(*mode)) : std::string("Absent");
    });

// --- Operating mode

struct OperatingModeRow {
  std::optional<std::string> betriebsmodus;  // none: "vopa.betriebsmodus" absent
  const char* exported;
  Lines hooks;
  Lines warnings;  // level 3
  Lines errors;    // level 4
};

class OperatingModeTest : public BaseFixation2Test,
                          public ::testing::WithParamInterface<OperatingModeRow> {};

TEST_P(OperatingModeTest, SetsTheGlobalModeAndCallsItsHook) {
  // Without a print mode execute logs "Unbekannter Druckmodus" at level 4, which would spoil the
  // exact comparison of error lines below.
  f.globals().setIntVariable(getVOPAPRINT2_CONTEXT_PRINT_MODE(), kPrintModeLive);
  if (GetParam().betriebsmodus) {
    f.globals().setStringVariable("vopa.betriebsmodus", *GetParam().betriebsmodus);
  } else {
    // The fixture's constructor has already set the mode to "2", so the row for an absent mode has
    // to take it out again.
    f.globals().remove("vopa.betriebsmodus");
  }
  ModeRecordingFixation recording;
  recording.execute(f.state, {}, f.fixation, f.exports);
  // Read from the globals, not from the exports, since the operating mode belongs to the print
  // state.
  EXPECT_EQ(f.global("export.vopaprint.betriebsmodus"), GetParam().exported);
  EXPECT_EQ(recording.hooks, GetParam().hooks);
  EXPECT_EQ(log.lines(3), GetParam().warnings);
  EXPECT_EQ(log.lines(4), GetParam().errors);
}

// The text is read as a number: "server" is none and is reported as 0, so it ends up as unknown
// and not as server mode. An unknown mode calls neither hook. An absent variable is milder: it
// gives a warning and the run goes on as a client.
INSTANTIATE_TEST_SUITE_P(
    Modes, OperatingModeTest,
    ::testing::Values(
        OperatingModeRow{"1", "server", {"server"}, {}, {}},
        OperatingModeRow{"2", "client", {"client"}, {}, {}},
        OperatingModeRow{"3", "unbekannt", {}, {}, {"Unbekannter Betriebsmodus von vopaprint: 3"}},
        OperatingModeRow{
            "server", "unbekannt", {}, {}, {"Unbekannter Betriebsmodus von vopaprint: 0"}},
        OperatingModeRow{
            std::nullopt,
            "client",
            {"client"},
            {"Betriebsmodus per Variable vopa.betriebsmodus NICHT angegeben - Annahme: "
             "Client - Betrieb"},
            {}}),
    [](const auto& info) { return nameOf(info.param.betriebsmodus.value_or("Absent")); });

// Both inputs contradict what the state holds: "2" would mean client and the request is unsigned.
// The stored "server" and "ja" must win, and no hook may run, because the mode counts as already
// settled.
TEST_F(BaseFixation2Test, KeepsOperatingModeAndSignatureTheStateAlreadyHolds) {
  f.globals().setIntVariable(getVOPAPRINT2_CONTEXT_PRINT_MODE(), kPrintModeLive);
  f.globals().setStringVariable("export.vopaprint.betriebsmodus", "server");
  f.globals().setStringVariable("vopa.betriebsmodus", "2");
  f.globals().setStringVariable("export.steuerfall.istSigniert", "ja");
  f.request.transferHeader.data.signiert = false;
  ModeRecordingFixation recording;
  recording.execute(f.state, {}, f.fixation, f.exports);
  EXPECT_EQ(f.global("export.vopaprint.betriebsmodus"), "server");
  EXPECT_TRUE(recording.hooks.empty());
  EXPECT_EQ(f.global("export.steuerfall.istSigniert"), "ja");
  // Level 1 also carries notices from other steps of execute, so the expected line is searched for
  // instead of comparing the whole list.
  const Lines lines = log.lines(1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Ausdruck gilt bereits als signiert: ja"),
            lines.end());
}

TEST_F(BaseFixation2Test, MarksASignedDispatch) {
  f.request.transferHeader.data.signiert = true;
  // The dispatch kind shows up in a notice of its own, which is checked below next to the one
  // about the signature.
  f.request.transferHeader.data.versandart = "SIGNIERT";
  execute();
  EXPECT_EQ(f.global("export.steuerfall.istSigniert"), "ja");
  const Lines lines = log.lines(1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Ausdruck gilt als signiert"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Steuerfall Versandart: SIGNIERT"), lines.end());
}

// --- Test mark

struct TestmerkerRow {
  const char* testmerker;
  // The mark is compared as text, not as a number: "0", nine zeros and an empty mark mean no test
  // case, while "00" already counts as one.
  const char* istTestfall;
};

class TestmerkerTest : public BaseFixation2Test,
                       public ::testing::WithParamInterface<TestmerkerRow> {};

TEST_P(TestmerkerTest, TellsATestCase) {
  f.request.transferHeader.data.testmerker = GetParam().testmerker;
  execute();
  // The mark itself is exported unchanged, even when it is empty.
  EXPECT_EQ(f.exported("datensatz.testmerker"), GetParam().testmerker);
  EXPECT_EQ(f.exported("export.steuerfall.istTestfall"), GetParam().istTestfall);
}

INSTANTIATE_TEST_SUITE_P(Marks, TestmerkerTest,
                         ::testing::Values(TestmerkerRow{"0", "nein"},
                                           TestmerkerRow{"000000000", "nein"},
                                           TestmerkerRow{"", "nein"}, TestmerkerRow{"1", "ja"},
                                           TestmerkerRow{"00", "ja"}),
                         [](const auto& info) {
                           // The index keeps the names unique whatever nameOf makes of the marks,
                           // several of which consist of zeros or are empty.
                           return nameOf(info.param.testmerker) + "_" + std::to_string(info.index);
                         });

// --- Transmission time

struct TransmissionRow {
  const char* sendezeitpunkt;
  std::optional<std::string> datum;
  std::optional<std::string> zeit;
  Lines warnings;
};

class TransmissionTimeTest : public BaseFixation2Test,
                             public ::testing::WithParamInterface<TransmissionRow> {};

// Date and time stand or fall together: either both are exported or neither. An empty time raises
// no warning, but an unreadable one does.
TEST_P(TransmissionTimeTest, ExportsDateAndTimeOnlyWhenReadable) {
  f.request.transferHeader.data.sendezeitpunkt = GetParam().sendezeitpunkt;
  execute();
  EXPECT_EQ(f.exported("export.meta.datenuebermittlung.datum"), GetParam().datum);
  EXPECT_EQ(f.exported("export.meta.datenuebermittlung.zeit"), GetParam().zeit);
  EXPECT_EQ(log.lines(3), GetParam().warnings);
}

// "20240131235959" is read as year 2024, month 01, day 31 and 23:59:59, then written as
// "31.01.2024" and "23:59:59".
INSTANTIATE_TEST_SUITE_P(
    Times, TransmissionTimeTest,
    ::testing::Values(TransmissionRow{"20240131235959", "31.01.2024", "23:59:59", {}},
                      TransmissionRow{"", std::nullopt, std::nullopt, {}},
                      // An unreadable time must not print as the time of printing.
                      TransmissionRow{
                          "gestern",
                          std::nullopt,
                          std::nullopt,
                          {"Uebermittlungszeitpunkt >gestern< nicht lesbar - Datum und Zeit werden "
                           "nicht exportiert"}}),
    [](const auto& info) { return nameOf(info.param.sendezeitpunkt); });

TEST_F(BaseFixation2Test, LogsAMissingTransmissionTime) {
  f.request.transferHeader.data.sendezeitpunkt = "";
  execute();
  const Lines lines = log.lines(1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Uebermittlungszeitpunkt nicht gesetzt!"),
            lines.end());
}

// --- Program version, footer, hash code

TEST_F(BaseFixation2Test, ExportsProgramVersionFooterAndHashCode) {
  // The versions use the comma form with four parts and the plugin name has its "check" prefix, so
  // this also covers the formatting that execute applies before it joins them into one line.
  setTexts(f.globals(), {{"vopa.print.vopaPrintVersion", "43, 4, 4, 0"},
                         {"vopa.print.PluginName", "checkLindmoor"},
                         {"vopa.print.PluginVersion", "43, 4, 4, 0"}});
  f.request.fusstext = "Seite 1";
  f.request.transferHeader.data.hashCode = "a1b2";
  execute();
  EXPECT_EQ(f.exported("export.meta.programmversion"),
            "gedruckt mit VOPA-Print 43.4.4/Lindmoor 43.4.4");
  EXPECT_EQ(f.exported("export.meta.fusstext"), "Seite 1");
  EXPECT_EQ(f.exported("export.hashcode"), "a1b2");
}

TEST_F(BaseFixation2Test, LeavesEmptyFooterAndHashCodeUnset) {
  execute();
  // The fixed words, blank and slash of the version line stay when versions and plugin name are
  // unset. Footer and hash code behave differently: when empty they are not exported at all.
  EXPECT_EQ(f.exported("export.meta.programmversion"), "gedruckt mit VOPA-Print / ");
  EXPECT_EQ(f.exported("export.meta.fusstext"), std::nullopt);
  EXPECT_EQ(f.exported("export.hashcode"), std::nullopt);
}

// formatVersion drops the last part and joins the rest with points, so "43, 4, 4, 0" becomes
// "43.4.4" and "1,2" becomes "1". A version without a comma has no part to drop and stays as it
// is. formatPluginName removes "check" at the start of a name but not at its end, as "xcheck"
// shows.
TEST_F(BaseFixation2Test, FormatsVersionsAndPluginNames) {
  struct Row {
    const char* version;
    const char* formatted;
  };
  for (const Row& row :
       {Row{"43, 4, 4, 0", "43.4.4"}, Row{"5", "5"}, Row{"1,2", "1"}, Row{"", ""}}) {
    EXPECT_EQ(fixation.formatVersion(row.version), row.formatted) << row.version;
  }
  EXPECT_EQ(fixation.formatPluginName("checkLindmoor"), "Lindmoor");
  EXPECT_EQ(fixation.formatPluginName("Lindmoor"), "Lindmoor");
  EXPECT_EQ(fixation.formatPluginName("xcheck"), "xcheck");
}

// --- Missing print state

struct MissingRow {
  const char* label;
  // A plain function pointer, so the lambdas in the rows cannot capture anything and get the
  // fixture as their argument.
  void (*breakState)(FixationFixture&);
  const char* message;
};

class MissingStateTest : public BaseFixation2Test,
                         public ::testing::WithParamInterface<MissingRow> {};

TEST_P(MissingStateTest, StopsThePrintAndExportsNothing) {
  GetParam().breakState(f);
  // Caught by hand because message and line are both examined. The line depends on where the
  // exception is raised, so the test asks for no more than a positive number.
  try {
    execute();
    FAIL() << "no PrintException";
  } catch (const PrintException& e) {
    EXPECT_EQ(e.getMessage(), GetParam().message);
    EXPECT_GT(e.getLine(), 0);
  }
  // The required parts of the state are checked before the first export, so an aborted run leaves
  // no half-filled exports behind.
  EXPECT_TRUE(f.exports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    States, MissingStateTest,
    ::testing::Values(
        MissingRow{"NoService", [](FixationFixture& f) { f.removeService(); },
                   "DataSetService nicht vorhanden - BaseFixation wird abgebrochen"},
        MissingRow{"NoPrintData",
                   [](FixationFixture& f) {
                     // This service exists but wraps a null data pointer. It has to be registered
                     // under the usual name so that the lookup succeeds and the run fails at the
                     // following check, with a different message from "NoService".
                     f.service.reset(new DataSetServiceVOPADataImpl(nullptr));
                     f.state.putService(DataSetServiceVOPADataImpl::getDataSetServiceName(),
                                        f.service);
                   },
                   "Keine Steuerfalldaten vorhanden. Besteht eine VOPAData Anbindung? Klasse "
                   "nicht funktionsfaehig - BaseFixation wird abgebrochen"},
        MissingRow{"NoGlobals", [](FixationFixture& f) { f.state.setGlobalVariables(nullptr); },
                   "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen"},
        MissingRow{"NoRequest", [](FixationFixture& f) { f.daten.setRequest(nullptr); },
                   "Keine Anforderung zum Steuerfall vorhanden - BaseFixation wird abgebrochen"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BaseFixation2Test, RefusesASignatureQuestionWithoutTaxCase) {
  // Called directly, since execute stops at its own checks before it could ask this without a tax
  // case. The error is logged as well as thrown.
  EXPECT_THROW(fixation.isSigniert(nullptr), PrintException);
  EXPECT_EQ(log.lines(4), Lines{"Kein Steuerfall übergeben!"});
}

// --- Field and debug variables

TEST_F(BaseFixation2Test, ExportsTheConfiguredFieldsInListOrder) {
  f.addField("/A/Name", "Muster");
  f.addField("/A/Ort", "");
  // Both lists are separated by commas, and the export name is the prefix followed by the field
  // id, as in "feld./A/Name". An absent field from the first list stays unset, while one from the
  // optional list is exported empty, so a form can tell them apart.
  setTexts(f.fixation, {{"prefix.feldvariablen", "feld."},
                        {"feldvariablen.feldids", "/A/Name,/A/Fehlt"},
                        {"feldvariablen.feldids.optional", "/A/Ort,/A/Optional"}});
  execute();
  EXPECT_EQ(f.exported("feld./A/Name"), "Muster");
  EXPECT_EQ(f.exported("feld./A/Fehlt"), std::nullopt);  // mandatory and absent
  EXPECT_EQ(f.exported("feld./A/Ort"), "");
  EXPECT_EQ(f.exported("feld./A/Optional"), "");
}

// A debug field with the property that names its export variable; no property for "".
void addDebugField(FixationFixture& f, const std::string& id, const std::string& variable) {
  // The property sits on the DataItem, not on the data field. Fields made with addField carry no
  // such item, which the debug test below uses for one of its error cases.
  DataItemPtr item(new DataItem("Item " + id));
  if (!variable.empty())
    item->getProperties().setStringVariable("VopaPrintDebugVariable", variable);
  f.service->addDataField(DataFieldPtr(
      new DataItemDataField(DataFieldValues{.kennung = id, .wert = "Wert " + id}, item)));
}

TEST_F(BaseFixation2Test, ExportsDebugFieldsUpToTheFirstGapInDebugModeOnly) {
  // Numbers are tried upwards from 1. Field 1 is exported, 2 has no DataItem and 3 has no
  // property, so both are logged and skipped, and 4 is exported. There is no 5, which ends the
  // search, so 6 is never reached. An unusable field is thus not a gap.
  addDebugField(f, "VopaPrintDebugVariable.1", "debug.eins");
  f.addField("VopaPrintDebugVariable.2", "ohne DataItem");
  addDebugField(f, "VopaPrintDebugVariable.3", "");
  addDebugField(f, "VopaPrintDebugVariable.4", "debug.vier");
  addDebugField(f, "VopaPrintDebugVariable.6", "debug.sechs");
  f.globals().setIntVariable(getVOPAPRINT2_CONTEXT_PRINT_MODE(), kPrintModeDebug);
  execute();
  EXPECT_EQ(f.exported("debug.eins"), "Wert VopaPrintDebugVariable.1");
  EXPECT_EQ(f.exported("debug.vier"), "Wert VopaPrintDebugVariable.4");
  EXPECT_EQ(f.exported("debug.sechs"), std::nullopt);
  EXPECT_EQ(log.lines(4),
            (Lines{"Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur "
                   "mit dem neuen Data API benutzt werden!",
                   "Bei Feld mit ID >VopaPrintDebugVariable< ist die Eigenschaft >Item "
                   "VopaPrintDebugVariable.3< nicht gesetzt.Konnte Wert nicht laden - Feld wird "
                   "ignoriert"}));
}

TEST_F(BaseFixation2Test, ExportsNoDebugFieldOutsideDebugMode) {
  // The field is complete and would be exported in debug mode, so the print mode alone accounts
  // for the missing variable.
  addDebugField(f, "VopaPrintDebugVariable.1", "debug.eins");
  f.globals().setIntVariable(getVOPAPRINT2_CONTEXT_PRINT_MODE(), kPrintModePreview);
  execute();
  EXPECT_EQ(f.exported("debug.eins"), std::nullopt);
}

// --- Taxpayer names

struct NamesRow {
  const char* label;
  // Tells which data fields hold the names and whether a name may be absent.
  std::map<std::string, std::string> config;  // fixation variables
  std::map<std::string, std::string> fields;
  std::optional<std::string> steuernamen;
  bool logged;  // the level-4 line
};

class SteuernamenTest : public BaseFixation2Test, public ::testing::WithParamInterface<NamesRow> {};

TEST_P(SteuernamenTest, JoinsSurnameFirst) {
  setTexts(f.fixation, GetParam().config);
  for (const auto& [id, wert] : GetParam().fields) f.addField(id, wert);
  // Called without execute, so lines about print mode or operating mode cannot mix with the level
  // 4 line compared below.
  fixation.exportSteuernamen(f.service, f.fixation, f.exports);
  EXPECT_EQ(f.exported("export.steuernamen"), GetParam().steuernamen);
  const Lines expected =
      GetParam().logged ? Lines{"Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder "
                                ">n1< oder >v1< muss im Nutzdatensatz vorhanden sein."}
                        : Lines{};
  EXPECT_EQ(log.lines(4), expected);
}

// The lookup takes two steps: the configuration gives the field id, for example "n1" for the first
// surname, and the row's fields give the value stored under that id.
const std::map<std::string, std::string> kBothTaxpayers{{"feldid.stpfl1.nachname", "n1"},
                                                        {"feldid.stpfl1.vorname", "v1"},
                                                        {"feldid.stpfl2.nachname", "n2"},
                                                        {"feldid.stpfl2.vorname", "v2"}};

// Surname and first name are joined by a blank and the two taxpayers by " und ". A part that is
// absent leaves no extra blank, and " Max\t" is trimmed to "Max". Exactly "ja" makes the name
// optional and exports an empty text; "Ja" does not count, so the error is logged. With no field
// ids for the first taxpayer nothing is exported or logged, even if the second has a name.
INSTANTIATE_TEST_SUITE_P(
    Names, SteuernamenTest,
    ::testing::Values(NamesRow{"Couple",
                               kBothTaxpayers,
                               {{"n1", "Muster"}, {"v1", "Max"}, {"n2", "Muster"}, {"v2", "Erika"}},
                               "Muster Max und Muster Erika",
                               false},
                      NamesRow{"FirstNameOnly", kBothTaxpayers, {{"v1", " Max\t"}}, "Max", false},
                      NamesRow{"SecondFirstNameOnly",
                               kBothTaxpayers,
                               {{"n1", "Muster"}, {"v1", "Max"}, {"v2", "Erika"}},
                               "Muster Max und Erika",
                               false},
                      NamesRow{"AbsentButOptional",
                               {{"feldid.stpfl1.nachname", "n1"},
                                {"feldid.stpfl1.vorname", "v1"},
                                {"stpfl.name.optional", "ja"}},
                               {},
                               "",
                               false},
                      NamesRow{"AbsentOptionalCapitalised",
                               {{"feldid.stpfl1.nachname", "n1"},
                                {"feldid.stpfl1.vorname", "v1"},
                                {"stpfl.name.optional", "Ja"}},
                               {},
                               std::nullopt,
                               true},
                      NamesRow{"NoFirstTaxpayerConfigured",
                               {{"feldid.stpfl2.nachname", "n2"}},
                               {{"n2", "Muster"}},
                               std::nullopt,
                               false}),
    [](const auto& info) { return std::string(info.param.label); });

// --- Tax office and tax number

struct FinanzamtRow {
  const char* empfaengerId;
  const char* empfaenger;
  const char* name;
  // True when no name is found and the number is exported in its place, so the print still
  // identifies the receiver.
  bool logged;
};

class FinanzamtnameTest : public BaseFixation2Test,
                          public ::testing::WithParamInterface<FinanzamtRow> {};

TEST_P(FinanzamtnameTest, NamesTheReceivingTaxOffice) {
  f.block.setEmpfaengerId(GetParam().empfaengerId);
  f.block.setEmpfaenger(GetParam().empfaenger);
  fixation.exportFinanzamtname(&f.daten, f.exports);
  EXPECT_EQ(f.exported("export.meta.finanzamtname"), GetParam().name);
  const Lines expected = GetParam().logged
                             ? Lines{std::string("Kann Namen fuer Finanzamt mit Nr=") +
                                     GetParam().empfaenger + " nicht ermitteln - vermerke Nummer"}
                             : Lines{};
  EXPECT_EQ(log.lines(4), expected);
}

// Known numbers of kind "F" give a name. The unknown number "9999" and the receiver "22" of kind
// "L" fall back to the number and log an error.
INSTANTIATE_TEST_SUITE_P(
    Offices, FinanzamtnameTest,
    ::testing::Values(FinanzamtRow{"F", "2210", "Hamburg für Verkehrsteuern und Grundbesitz",
                                   false},
                      FinanzamtRow{"F", "1123", "Wedding", false},
                      FinanzamtRow{"F", "9999", "9999", true}, FinanzamtRow{"L", "22", "22", true}),
    [](const auto& info) {
      return nameOf(std::string(info.param.empfaengerId) + info.param.empfaenger);
    });

TEST_F(BaseFixation2Test, NamesNoTaxOfficeOfABlockOfAnotherKind) {
  // No block and no tax case at all are told apart by their messages. Neither throws, so a missing
  // office name does not stop the print.
  f.daten.setNutzdatenblock(nullptr);
  fixation.exportFinanzamtname(&f.daten, f.exports);
  fixation.exportFinanzamtname(nullptr, f.exports);
  EXPECT_EQ(f.exported("export.meta.finanzamtname"), std::nullopt);
  EXPECT_EQ(log.lines(4), (Lines{"Steuerfalldaten liegen nicht im erwarteten Format vor",
                                 "Steuerfall ist nicht gesetzt!"}));
}

TEST_F(BaseFixation2Test, FallsBackToTheNumberWithoutPrintParameters) {
  // The names are looked up through the print parameters. Without them the number of the fixture's
  // own block, "2210", is exported.
  f.daten.setPrintParameters(nullptr);
  fixation.exportFinanzamtname(&f.daten, f.exports);
  EXPECT_EQ(f.exported("export.meta.finanzamtname"), "2210");
}

TEST_F(BaseFixation2Test, ExportsTheTaxNumberInItsStatesForm) {
  f.fixation.setStringVariable("prefix.steuernummer", "StNr. ");
  // The 13 digits split into 22, 10, 0, 123 and 45678. The leading 22 and the single 0 are left
  // out, and the rest is joined with slashes to "10/123/45678" after the configured prefix.
  EXPECT_TRUE(fixation.exportSteuernummer(&f.parameters, "2210012345678", f.fixation, f.exports,
                                          "export.steuernummer"));
  EXPECT_EQ(f.exported("export.steuernummer"), "StNr. 10/123/45678");
  EXPECT_TRUE(log.lines(4).empty());
}

TEST_F(BaseFixation2Test, ExportsNoTaxNumberThatCannotBeConverted) {
  // "22100" has five digits instead of thirteen. The two calls use different variable names, so
  // the empty exports below prove that neither failure wrote its variable, and the two equal log
  // lines show that both were reported.
  EXPECT_FALSE(
      fixation.exportSteuernummer(&f.parameters, "22100", f.fixation, f.exports, "stnr.eins"));
  // Without the host's print value there is nothing to convert with.
  EXPECT_FALSE(
      fixation.exportSteuernummer(nullptr, "2210012345678", f.fixation, f.exports, "stnr.zwei"));
  EXPECT_TRUE(f.exports.empty());
  EXPECT_EQ(log.lines(4),
            Lines(2, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren"));
}

TEST_F(BaseFixation2Test, SetsTheSubCase) {
  fixation.exportUnterfallart("Lindmoor", f.exports);
  EXPECT_EQ(f.exported("export.meta.unterfallart"), "Lindmoor");
}

}  // namespace
}  // namespace vopa::print2::businesslogic
