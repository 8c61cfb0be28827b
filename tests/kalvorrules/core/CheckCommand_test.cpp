/*
 * Runs the formal check over values that each test adds through the fixture, then compares the
 * finding keys filed, the lines logged and what the command's data context holds. A test sets
 * metadata, parameters and log switches first, then adds values, calls check() and keeps the
 * returned command, because stored values are read from that command's own context. Field values
 * are looked up under the unique name from the metadata, such as Text_1 for /F/Text, while
 * containers are looked up by their path. The central rule is that a value with a formal error is
 * withheld from the context.
 */
#include "kalvorrules/core/CheckCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/kalvorrules/core/FormalCheckFixture.h"

namespace kalvorrules_54_0 {
namespace {

using ::testing::ElementsAre;
using testing::FormalCheckFixture;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class CheckCommandTest : public ::testing::Test, protected FormalCheckFixture {
 protected:
  // Reads the context of the current command, so the result of check() must have been assigned to
  // it first; until then the pointer is null.
  bool stored(const std::string& uniqueName, std::vector<int> indices, int root = -2) {
    return command->getDataContext().hasValue(RtInternalIdentifier(uniqueName, indices, root));
  }
  // Searches for a fixed part of the info message, so it tells that some finding was logged, but
  // not which one.
  bool loggedFinding() const {
    for (const auto& line : log.lines) {
      if (line.level == "info" && line.text.find("hat formalen Fehler") != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  // Owned by the test so that the data context outlives check() and can still be queried by
  // stored().
  std::unique_ptr<CheckCommand> command;
};

// One delivered value together with the single finding it must cause, or none.
struct ValueCase {
  const char* label;
  const char* name;
  std::vector<int> indices;
  // The root index as delivered; -2 marks a value without a Usb number.
  int root;
  std::string value;
  const char* key;  // null: no finding
  // Compared only when a key is expected, so it has no effect in rows whose key is null.
  bool logged;
};

class FormalFindingTest : public CheckCommandTest,
                          public ::testing::WithParamInterface<ValueCase> {};

// The null key serves as two expectations at once: nothing is filed, and the value is stored. Info
// logging has to be on before check() runs, or no row could see its log line.
TEST_P(FormalFindingTest, FilesTheFindingAndWithholdsTheValue) {
  const ValueCase& c = GetParam();
  log.infoOn = true;
  add(c.name, c.indices, c.value, c.root);
  command = check();

  if (c.key == nullptr) {
    EXPECT_THAT(filedKeys(), IsEmpty());
  } else {
    // Demands exactly one finding, so a value that breaks two rules must be reported for the first
    // alone: a single blank gives fuehrendesBlank and no feldLeer for what trimming would leave.
    EXPECT_THAT(filedKeys(), ElementsAre(c.key));
    EXPECT_EQ(ergebnis.getErgebnisse()[0].regelPfad, "formalePruefung");
    EXPECT_EQ(loggedFinding(), c.logged);
  }
  // An undefined field has no unique name to ask for, so the lookup falls back to its path.
  const std::string uniqueName =
      metadata.isFeldDefiniert(c.name) ? metadata.getUniqueName(c.name) : std::string(c.name);
  EXPECT_EQ(stored(uniqueName, c.indices, c.root), c.key == nullptr);
}

// For /F/Z/Betrag the rows sit just outside the limits: {1, 6, 1} fails on the middle index, while
// {1, 5, 4} gets past 5 there and fails on the last one. Findings about an index or Usb number of
// zero are filed without a log line, the too large ones with one. The label becomes part of the
// test name, so it must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Values, FormalFindingTest,
    ::testing::Values(
        ValueCase{"Valid", "/F/Text", {1, 1}, -2, "abc", nullptr, false},
        ValueCase{"Euro", "/F/Text", {1, 1}, -2, "5 \xE2\x82\xAC", nullptr, false},
        ValueCase{"Empty", "/F/Text", {1, 1}, -2, "", "feldLeer", true},
        ValueCase{"LeadingBlank", "/F/Text", {1, 1}, -2, " abc", "fuehrendesBlank", true},
        ValueCase{
            "LeadingBlankAndEmptyAfterTrim", "/F/Text", {1, 1}, -2, " ", "fuehrendesBlank", true},
        ValueCase{"TrailingBlank", "/F/Text", {1, 1}, -2, "abc ", "nachfolgendesBlank", true},
        ValueCase{"Tab", "/F/Text", {1, 1}, -2, "a\tb", "ZeichenNichtImZeichensatz", true},
        ValueCase{
            "ControlCharacter", "/F/Text", {1, 1}, -2, "a\x01", "ZeichenNichtImZeichensatz", true},
        ValueCase{
            "MalformedUtf8", "/F/Text", {1, 1}, -2, "a\xC3", "ZeichenNichtImZeichensatz", true},
        ValueCase{"FirstIndexZero", "/F/Z/Betrag", {0, 1, 1}, -2, "1", "zuKleineLfdNummer", false},
        ValueCase{"LastIndexZero", "/F/Z/Betrag", {1, 1, 0}, -2, "1", "zuKleineZeile", false},
        ValueCase{
            "MiddleIndexZero", "/F/Z/Betrag", {1, 0, 1}, -2, "1", "zuKleineKontextnummer", false},
        ValueCase{
            "FirstIndexTooLarge", "/F/Z/Betrag", {2, 1, 1}, -2, "1", "zuGrosseLfdNummer", true},
        ValueCase{"MiddleIndexTooLarge",
                  "/F/Z/Betrag",
                  {1, 6, 1},
                  -2,
                  "1",
                  "zuGrosseKontextnummer",
                  true},
        ValueCase{"LastIndexTooLarge", "/F/Z/Betrag", {1, 5, 4}, -2, "1", "zuGrosseZeile", true},
        ValueCase{"TooFewIndices", "/F/Z/Betrag", {1, 1}, -2, "1", "falscheAnzahlIndices", true},
        ValueCase{"UsbMissing", "/U/Feld", {1, 1}, -2, "1", "keinUsbAngegeben", true},
        ValueCase{"UsbTooLarge", "/U/Feld", {1, 1}, 4, "1", "zuGrosserUsb", true},
        ValueCase{"UsbZero", "/U/Feld", {1, 1}, 0, "1", "zuKleinerUsb", false},
        ValueCase{"UsbWithinLimit", "/U/Feld", {1, 1}, 1, "1", nullptr, false},
        ValueCase{
            "UsbOnFormWithoutUsb", "/F/Text", {1, 1}, 1, "1", "usbAngegebenBeiMaxUsbNull", true},
        ValueCase{"UndefinedField", "/F/Nix", {1, 1}, -2, "1", "feldUnbekannt", true}),
    [](const auto& info) { return info.param.label; });

// The value passes the general checks and reaches the format definition, which records it and
// objects; that finding withholds it just as the general ones do.
TEST_F(CheckCommandTest, FormatFindingWithholdsTheValue) {
  add("/F/Falsch", {1, 1}, "abc");
  command = check();
  EXPECT_THAT(filedKeys(), ElementsAre("stringZuLang"));
  EXPECT_FALSE(stored("Falsch_1", {1, 1}));
  EXPECT_THAT(failingFormat.checkedValues(), ElementsAre("abc"));
}

// Findings come in identifier order, not in the order of the add() calls: /F/Text is added last
// but reported first, and the three Betrag entries follow by ascending indices.
TEST_F(CheckCommandTest, FindingTextsNameTheOccurrenceAndItsIndices) {
  add("/F/Z/Betrag", {0, 1, 1}, "1");
  add("/F/Z/Betrag", {1, 0, 1}, "1");
  add("/F/Z/Betrag", {1, 7, 1}, "1");
  add("/F/Text", {1, 1, 1}, "1");
  command = check();
  const auto results = ergebnis.getErgebnisse();
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].text,
            "Für das Feld '/F/Text' wurden 3 Indices spezifiziert, aber 2 Indices erwartet.");
  EXPECT_EQ(results[1].text,
            "Das Feld '$/[]/[0]/F[]/Z[]/Betrag[1]$' befindet sich auf einem Vordruck mit "
            "ungültiger Nummer.");
  EXPECT_EQ(results[2].text,
            "Die Instanznummer für Kontext '/F/Z' wurde mit 0 spezifiziert, es sind aber nur "
            "Zahlen größer 0 erlaubt.");
  EXPECT_EQ(results[3].text,
            "Die Instanznummer für Kontext '/F/Z' wurde mit 7 spezifiziert, es sind aber maximal 5 "
            "erlaubt.");
}

// The log line keeps the placeholder for the field name as it stands in the message template,
// whereas filed texts have it filled in. ElementsAre also fails on any additional log line.
TEST_F(CheckCommandTest, LogsFindingsWithTheirUnfilledText) {
  log.infoOn = true;
  add("/F/Text", {1, 1}, "");
  command = check();
  EXPECT_THAT(log.lines, ElementsAre(fakes::RecordingLogger::Line{
                             "info",
                             "Feld </[]/[1]/F[]/Text[1]> hat formalen Fehler "
                             "feldLeer: Der Wert des Feldes '$<fieldName>$' "
                             "darf kein Leerstring sein."}));
}

// The limit counts characters, not bytes: 99,999 two-byte characters take 199,998 bytes and pass,
// and one more letter makes 100,000 characters, which is refused.
TEST_F(CheckCommandTest, RefusesValuesOfOneHundredThousandCharacters) {
  std::string shortEnough;
  for (int i = 0; i < 99999; ++i) shortEnough += "\xC3\xA4";
  add("/F/Text", {1, 1}, shortEnough);
  add("/F/Z/Betrag", {1, 1, 1}, shortEnough + "a");
  command = check();
  EXPECT_THAT(filedKeys(), ElementsAre("wertZuLang"));
  EXPECT_TRUE(stored("Text_1", {1, 1}));
  EXPECT_FALSE(stored("Betrag_1", {1, 1, 1}));
  EXPECT_EQ(textFormat.checkedValues().size(), 1u);
}

// A carriage return is dropped only directly before a line feed. The two pairs after a and b
// shrink to line feeds, while the lone carriage return before c stays. The format check and the
// context both see the converted text.
TEST_F(CheckCommandTest, ChecksAndStoresLineBreaksWithoutCarriageReturns) {
  add("/F/Text", {1, 1}, "a\r\nb\r\n\rc");
  command = check();
  EXPECT_THAT(textFormat.checkedValues(), ElementsAre("a\nb\n\rc"));
  EXPECT_EQ(command->getDataContext().getRawValue(RtInternalIdentifier("Text_1", {1, 1}, -2)),
            "a\nb\n\rc");
}

// The same single blank is a finding for /F/Text. Here it is accepted, and the context holds the
// marker X in place of the delivered text.
TEST_F(CheckCommandTest, PassesUncheckedValuesAsMarkers) {
  add("/F/Frei", {1, 1}, " ");
  command = check();
  EXPECT_THAT(filedKeys(), IsEmpty());
  EXPECT_EQ(command->getDataContext().getValue(RtInternalIdentifier("Frei_1", {1, 1}, -2)), "X");
}

// Three occurrences, one of them with root 2, collapse into one finding. Its identifier keeps the
// number of indices but sets them to zero and the root to -2, so it stands for the name rather
// than for one occurrence.
TEST_F(CheckCommandTest, ReportsAnUndefinedNameOnceWithZeroIndices) {
  add("/F/Nix", {1, 1}, "a");
  add("/F/Nix", {1, 2}, "b");
  add("/F/Nix", {1, 3}, "c", 2);
  command = check();
  const auto results = ergebnis.getErgebnisse();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].regelSchluessel, "feldUnbekannt");
  EXPECT_EQ(results[0].identifier, RtInternalIdentifier("/F/Nix", {0, 0}, -2));
}

// Unlike the findings in the tests above, a test id finding raises a counter of its own and leaves
// the value in the context.
TEST_F(CheckCommandTest, CountsTestIdFindingsAndKeepsTheirValues) {
  add("/F/Test", {1, 1}, "123");
  command = check();
  EXPECT_EQ(command->getTestIdFindingCount(), 1);
  EXPECT_TRUE(stored("TestId_1", {1, 1}));
}

// With regelart 1 the check still decides what may be stored: the value with a leading blank is
// missing from the context although nothing was filed or logged, and the valid one beside it is
// kept.
TEST_F(CheckCommandTest, HintRunsFileNothingButStillWithholdInvalidValues) {
  log.infoOn = true;
  parameters.regelart = 1;
  add("/F/Text", {1, 1}, " a");
  add("/F/Z/Betrag", {1, 1, 1}, "ok");
  add("/F/Nix", {1, 1}, "a");
  command = check();
  EXPECT_THAT(filedKeys(), IsEmpty());
  EXPECT_FALSE(loggedFinding());
  EXPECT_FALSE(stored("Text_1", {1, 1}));
  EXPECT_TRUE(stored("Betrag_1", {1, 1, 1}));
}

// Besides withholding the value, the check marks its identifier as excluded in the context.
TEST_F(CheckCommandTest, ExcludesValuesWithFormalErrorsFromTheRules) {
  add("/F/Text", {1, 1}, " a");
  command = check();
  EXPECT_TRUE(
      command->getDataContext().isExcluded(RtInternalIdentifier("Text_1", {1, 1}, -2), false));
}

// Each container takes as many leading indices as it has levels: {1, 2, 3} yields /F/Z at {1, 2}
// and /F at {1}. The last index belongs to the value itself.
TEST_F(CheckCommandTest, RecordsTheContainersAboveEveryValue) {
  add("/F/Z/Betrag", {1, 2, 3}, "7");
  command = check();
  EXPECT_EQ(command->getDataContext().getValue(RtInternalIdentifier("/F/Z", {1, 2}, -2)), "X");
  EXPECT_EQ(command->getDataContext().getValue(RtInternalIdentifier("/F", {1}, -2)), "X");
}

TEST_F(CheckCommandTest, StoresEveryValueAndEachContainerAboveThemOnce) {
  // Delivered out of identifier order, with rows and groups that share their containers.
  add("/F/Z/Betrag", {1, 3, 2}, "b");
  add("/F/Text", {1, 1}, "t");
  add("/F/Z/Betrag", {1, 1, 1}, "a");
  add("/F/Z/Betrag", {1, 3, 1}, "c");
  command = check();
  const struct {
    const char* name;
    std::vector<int> indices;
    const char* raw;  // null: nothing stored
  } cases[] = {
      {"Betrag_1", {1, 3, 2}, "b"},
      {"Betrag_1", {1, 1, 1}, "a"},
      {"Betrag_1", {1, 3, 1}, "c"},
      {"Text_1", {1, 1}, "t"},
      {"/F/Z", {1, 3}, "X"},
      {"/F/Z", {1, 1}, "X"},
      {"/F", {1}, "X"},
      {"/F/Z", {1, 2}, nullptr},
      {"/F/Z", {1, 3, 2}, nullptr},
      {"/F", {1, 1}, nullptr},
      {"Betrag_1", {1, 3}, nullptr},
      {"/F/Text", {1, 1}, nullptr},
  };
  // The null rows guard against entries nobody delivered: group 2 between groups 1 and 3,
  // identifiers with too many or too few indices, and a field stored under its path instead of its
  // unique name.
  for (const auto& c : cases) {
    const RtInternalIdentifier identifier(c.name, c.indices, -2);
    EXPECT_EQ(stored(c.name, c.indices), c.raw != nullptr) << c.name;
    if (c.raw != nullptr) {
      EXPECT_EQ(command->getDataContext().getRawValue(identifier), c.raw) << c.name;
    }
  }
}

// A delivered container entry keeps its own text instead of the marker X. An empty one is neither
// stored nor reported, and one beyond the limit is reported by its last index as a row, even
// though that index is the context number for the fields below it.
TEST_F(CheckCommandTest, RecordsContainerEntriesWithTheirValue) {
  add("/F/Z", {1, 2}, "Gruppe");
  add("/F/Z", {1, 3}, "");
  add("/F/Z", {1, 9}, "zu weit");
  command = check();
  EXPECT_EQ(command->getDataContext().getValue(RtInternalIdentifier("/F/Z", {1, 2}, -2)), "Gruppe");
  EXPECT_FALSE(stored("/F/Z", {1, 3}));
  EXPECT_THAT(filedKeys(), ElementsAre("zuGrosseZeile"));
}

// With this switch on, the container entry itself is unknown, and the value below it does not add
// the container either, so {1, 2} stays empty from both sides.
TEST_F(CheckCommandTest, WithoutB77DvContainersAreUnknownAndNotAdded) {
  metadata.hModell = true;
  add("/F/Z", {1, 2}, "Gruppe");
  add("/F/Z/Betrag", {1, 2, 3}, "7");
  command = check();
  EXPECT_THAT(filedKeys(), ElementsAre("feldUnbekannt"));
  EXPECT_FALSE(stored("/F/Z", {1, 2}));
}

// The delivered number 3 is the sole one in the data and becomes internal number 1, so a lookup
// under 3 finds nothing.
TEST_F(CheckCommandTest, GivesUsbValuesTheirInternalNumber) {
  add("/U/Feld", {1, 1}, "a", 3);
  command = check();
  EXPECT_TRUE(stored("UFeld_1", {1, 1}, 1));
  EXPECT_FALSE(stored("UFeld_1", {1, 1}, 3));
}

TEST_F(CheckCommandTest, EnumerationsConvertedFromDisplayTextsSkipTheCharacterCheck) {
  // The metadata keeps the address of this local object, so the commands that use it have to run
  // inside this test.
  fakes::FakeFormatDefinition enumeration{1, 0};
  enumeration.werte["Feldtyp"] = std::string("Enumeration");
  metadata.addFeld("/F/Art", "Art_1", {1, 1}).format = &enumeration;
  add("/F/Art", {1, 1}, "a\tb");
  command = check();
  EXPECT_THAT(filedKeys(), ElementsAre("ZeichenNichtImZeichensatz"));

  parameters.darstellungsInformation.add("KonvertiereEnumerationen", "j");
  // A separate sink is needed because the fixture's own already holds the finding of the first
  // run.
  ErgebnisFacade converted;
  CheckCommand convertingCommand(regeln, parameters, metadata, &log);
  convertingCommand.getDataContext().setDaten(&daten);
  convertingCommand.runFormalCheck(converted);
  EXPECT_THAT(converted.getErgebnisse(), IsEmpty());
  // One recorded value after two runs shows that the character finding of the first run stopped
  // the value before its format check, and that the converting run let it through.
  EXPECT_THAT(enumeration.checkedValues(), ElementsAre("a\tb"));
}

}  // namespace
}  // namespace kalvorrules_54_0
