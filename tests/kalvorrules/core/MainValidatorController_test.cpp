/*
 * Drives the controller that stands between running rules and their results. Tests store values
 * through the fixture, name the running rule with setCurrentRule and then report a finding, expand
 * a message or evaluate an application condition. Rule violations and evaluation errors arrive in
 * ergebnis, structural findings in reporter, and log lines in recordingLogger. The recorders keep
 * what they receive, so loops clear them between cases.
 */
#include "kalvorrules/core/MainValidatorController.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

#include "kalvorrules/base/FormalUngueltigException.h"
#include "kalvorrules/base/ValidatorException.h"
#include "kalvorrules/core/IApplikationsBed.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "tests/kalvorrules/core/ControllerFixture.h"

namespace kalvorrules_54_0 {
namespace {

using testing::ControllerFixture;
using testing::Filed;

// A format whose empty value is not the empty text.
class NumberWithEmptyValue final : public IFormatDefinition {
 public:
  std::int32_t check(FormatCheckArgs&, const IMetaDataValidierung*) const override { return 0; }
  const boost::any& getWert(const std::string&) const override { return emptyWert(); }
  // This is the text a message shows for a Betrag_1 without a value; it tells the format's empty
  // value apart from a plain empty string.
  std::string getLeerwert(const IMetaDataValidierung*,
                          const DarstellungsInformation*) const override {
    return "0,00";
  }
  std::int32_t getTypeCode() const override { return 0; }
  std::int32_t compare(const std::string&, const std::string&) const override { return 0; }
};

// Holds when the occurrence's first index is 1; throws for 9, and something unusual for 8.
class FirstIndexIsOne final : public IApplikationsBed {
 public:
  bool evaluate(IDaten*, const IIdentifier& identifier, IdentifierRefSet&,
                const IdentifierRefSet& errors, ILogger*) override {
    // Noted before the throws, so that a test can see how many recorded errors reached the
    // condition.
    errorsSeen = errors.size();
    const int first = identifier.getIndizes().at(0);
    if (first == 9) throw std::logic_error("boom");
    // An int is not a std::exception, so a handler for that type misses it and the controller's
    // handling of unknown exceptions is reached.
    if (first == 8) throw 8;
    return first == 1;
  }
  std::size_t errorsSeen = 0;
};

class MainValidatorControllerTest : public ::testing::Test, protected ControllerFixture {
 protected:
  // The metadata keeps the addresses of these two, so they are members and not locals of the
  // constructor.
  NumberWithEmptyValue betragFormat;
  fakes::FakeMetaFeld codeFeld;

  MainValidatorControllerTest() {
    auto& betrag = metadata.addFeld("/A/Z/Betrag", "Betrag_1", {1, 99, 9});
    betrag.metaFeldEindeutig = true;
    betrag.format = &betragFormat;
    // Makes conversion visible in messages, k2 becoming K2, and gives one input that is formally
    // invalid. The cast to unsigned char is needed because toupper is undefined for negative char
    // values.
    codeFeld.converter = [](const std::string& v) {
      if (v == "ungueltig") throw FormalUngueltigException("ungueltig");
      std::string upper = v;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return upper;
    };
    metadata.metaFelder["Code_1"] = &codeFeld;
  }

  // Gives the path a message should show for an occurrence under root index -2, going through the
  // external identifier as daten knows no internal names.
  std::string pathOf(const std::string& name, std::vector<int> indices) {
    return daten.getPfad(data->toExternal(RtInternalIdentifier(name, std::move(indices), -2)));
  }
  std::string expand(const std::string& message, const IterationState& state) {
    return controller->expandMessage(message, state);
  }
};

// Severity 0 files an error and 1 a hint; 7 shows that a value beyond these files as information.
// The rule path comes from setCurrentRule, while the key is passed with each report.
TEST_F(MainValidatorControllerTest, FilesByTheSeverityOfTheRunningRule) {
  store("Name_1", {1, 1}, "Meier");
  const IterationState state({5, 1, 1}, "");
  const struct {
    int severity;
    const char* kind;
    const char* logLine;
  } cases[] = {
      {0, "Fehler", "Fuege Fehler ein"},
      {1, "Hinweis", "Fuege Hinweis ein"},
      {7, "Info", "Fuege Info ein"},
  };
  for (const auto& c : cases) {
    // Both recorders are emptied, or the size check and the first log line would still see the
    // previous case.
    ergebnis.filed.clear();
    recordingLogger.lines.clear();
    controller->setCurrentRule("/A/R_" + std::to_string(c.severity), c.severity, false);
    // The text passes through placeholder expansion, which turns a doubled dollar sign into one.
    controller->reportViolation("Name_1", state, "K1", "Text $$");
    ASSERT_EQ(ergebnis.filed.size(), 1u);
    const Filed& f = ergebnis.filed[0];
    EXPECT_EQ(f.kind, c.kind);
    EXPECT_EQ(f.rulePath, "/A/R_" + std::to_string(c.severity));
    EXPECT_EQ(f.ruleKey, "K1");
    EXPECT_EQ(f.text, "Text $");
    EXPECT_EQ(f.identifier.getName(), "/A/Name");
    EXPECT_EQ(f.identifier.getRootIndex(), 5) << "the state's first index";
    // The indices of the state behind its first one.
    EXPECT_EQ(f.identifier.getIndizes(), (std::vector<int>{1, 1}));
    ASSERT_FALSE(recordingLogger.lines.empty());
    EXPECT_EQ(recordingLogger.lines.front().text, c.logLine);
  }
}

// Severity 1 makes this a hint even though evaluation failed. The exception's text is appended to
// a fixed introduction, and no message of the rule is involved.
TEST_F(MainValidatorControllerTest, EvaluationErrorsFileAtTheRulesSeverity) {
  controller->setCurrentRule("/A/Hinweis_Str_HausNr", 1, false);
  controller->reportEvaluationError("Name_1", IterationState({-2, 1, 1}, ""), "H1",
                                    std::runtime_error("Fehlerhafte Codeerzeugung: x"));
  ASSERT_EQ(ergebnis.filed.size(), 1u);
  EXPECT_EQ(ergebnis.filed[0].kind, "Hinweis");
  EXPECT_EQ(ergebnis.filed[0].text,
            "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Fehlerhafte Codeerzeugung: x");
}

TEST_F(MainValidatorControllerTest, KeptRootIndexIsTheDatasOwn) {
  // The last argument governs the root index of what is filed; this is the one test that sets it
  // to true.
  controller->setCurrentRule("/A/R", 0, true);
  controller->reportViolation("Name_1", IterationState({-2, 1, 1}, ""), "K", "m");
  ASSERT_EQ(ergebnis.filed.size(), 1u);
  EXPECT_EQ(ergebnis.filed[0].identifier.getRootIndex(), -2);
}

// Text between two dollar signs is replaced, and blanks around it are ignored. A bare #n counts
// from the first index behind the root: in {-2, 2, 3}, #0 is 2 and #1 is 3. With an offset the
// result does not go below zero: index 4 gives 4 + 2 = 6 and 4 - 1 = 3, but 4 - 5 gives 0.
TEST_F(MainValidatorControllerTest, ExpandsPlaceholdersBetweenDollarSigns) {
  // Sits where @e leads for the first state: @e takes the state's index of the same level, here 3.
  store("Name_1", {1, 3}, "Meier");
  // Reached by index(Code_1) from states that begin with -2, 1, 2; the one beginning with -2, 1, 3
  // finds no value and gives an empty text.
  store("Code_1", {1, 2, 1}, "k2");
  const IterationState state({-2, 2, 3}, "");
  const IterationState deep({-2, 1, 2, 4}, "");
  // A field without a suffix expands to its path and keeps the dollar signs around it, unlike a
  // value or an index.
  const std::string namePath = "$" + pathOf("Name_1", {1, 3}) + "$";
  const struct {
    // The same field reference gives three things: its path as it stands, its value with .Wert
    // behind it, and its index with # before it. A missing value becomes the format's empty value,
    // so Name_1 gives nothing and Betrag_1 gives 0,00.
    std::string message;
    // The state's key goes before the stored value: with key abc the message shows ABC, although
    // k2 is stored there. A key the converter refuses becomes an empty text and does not end the
    // expansion.
    IterationState state;
    std::string expected;
  } cases[] = {
      {"ohne Platzhalter", state, "ohne Platzhalter"},
      {"", state, ""},
      {"Ende $$", state, "Ende $"},
      {"$$$$", state, "$$"},
      {"$#3+2$", IterationState({-2, 1, 4}, ""), "6"},
      {"$#3-5$", IterationState({-2, 1, 4}, ""), "0"},
      {"$#3-1$", IterationState({-2, 1, 4}, ""), "3"},
      {"Zeile $ #0 $", state, "Zeile 2"},
      {"$#1$", state, "3"},
      {"$#LfdNr.AnlageNBez$", state, "Ehefrau/Person B"},
      {"$#LfdNr.AnlageNBez$", IterationState({-2, 1}, ""),
       "steuerpflichtige Person/Ehemann/Person A"},
      {"$#Usb$", state, "0"},
      {"$#Usb$", IterationState(), "0"},
      {"Feld $Name_1@-2@1@e$ fehlt", state, "Feld " + namePath + " fehlt"},
      {"Feld $  Name_1@-2@1@e $ fehlt", state, "Feld " + namePath + " fehlt"},
      {"Wert $Name_1@-2@1@e.Wert$", state, "Wert Meier"},
      {"Wert $Name_1@-2@1@4.Wert$", state, "Wert "},
      {"$Betrag_1@-2@1@1@3.Wert$", state, "0,00"},
      {"$#Name_1@-2@1@e$", state, "3"},
      {"$index(Code_1).Wert$", deep, "K2"},
      {"$index(Code_1).Wert$", IterationState({-2, 1, 2, 4}, "abc"), "ABC"},
      {"$index(Code_1).Wert$", IterationState({-2, 1, 3, 4}, ""), ""},
      {"[$index(Code_1).Wert$]", IterationState({-2, 1, 2, 4}, "ungueltig"), "[]"},
  };
  for (const auto& c : cases) EXPECT_EQ(expand(c.message, c.state), c.expected) << c.message;
}

// An arrow asks for a column of the enumeration instead of the value itself. The stored B is the
// second value, so kurz gives the second entry, b-kurz. A column that does not exist, such as
// lang, gives an empty text.
TEST_F(MainValidatorControllerTest, CategoryPlaceholdersReadTheEnumerationsColumn) {
  // The null pointers end the lists. With one category, kCategoryValues runs parallel to kValues,
  // so the two must keep the same order.
  static const char* const kValues[] = {"A", "B", nullptr};
  static const char* const kCategories[] = {"kurz", nullptr};
  static const char* const kCategoryValues[] = {"a-kurz", "b-kurz", nullptr};
  const FormatDefinitionString art(
      FormatEnumerationDef{"", kValues, nullptr, kCategories, kCategoryValues, ""});
  // Only the address is stored, so the format must live until the last expansion of this test.
  metadata.addFeld("/A/T/Art", "Art_1", {1, 20, 1}).format = &art;
  store("Art_1", {1, 2, 1}, "B");
  const IterationState state({-2, 1, 2, 1}, "");
  EXPECT_EQ(expand("$index(Art_1)->kurz$", state), "b-kurz");
  EXPECT_EQ(expand("$index(Art_1)->lang$", state), "");
  EXPECT_EQ(expand("$Art_1@-2@1@e@1->kurz$", state), "b-kurz");
}

// The placeholder looks for the occurrence whose key equals the quoted text and gives its index at
// the -4 level. Key 7 is stored under {1, 3, 1}, hence 3.
TEST_F(MainValidatorControllerTest, KeyedPlaceholdersGiveAQuestionMarkForUnknownKeys) {
  store("Schl_1", {1, 3, 1}, "7");
  const IterationState state({-2, 1}, "");
  EXPECT_EQ(expand("$#/A/K@-2@1@-4#\"7\"$", state), "3");
  EXPECT_EQ(expand("$#/A/K@-2@1@-4#\"9\"$", state), "?");
}

// Structural findings go to the reporter whatever the severity of the running rule. The text for a
// missing mandatory field comes from the field's own metadata; the other two have none there and
// use general texts.
TEST_F(MainValidatorControllerTest, StructuralFindingsGoToTheCommandAndExcludeTheOccurrence) {
  // Mixes the spellings of a placeholder for the field in question: the first gives its path, the
  // other two its value.
  metadata.addFeld("/A/Name", "Name_1", {1, 1}).pflichtfeldFehlertext =
      "Pflicht: $Feld$ hat $<fieldName>.Value$ ($Feld.Wert$)";
  store("Name_1", {1, 1}, "leer", 4);
  controller->setCurrentRule("/A/vk_Name_req", 1, false);
  const IterationState state({4, 1, 1}, "");
  controller->reportFormalError("Name_1", state, "mandatoryField", 94);
  // Nothing is stored at {1, 2}, so the finding also has to be worded for an occurrence without a
  // value.
  controller->reportFormalError("Name_1", IterationState({4, 1, 2}, ""), "uniqueIndex", 95);
  controller->reportFormalError("Name_1", state, "solitaryIndex", 96);
  EXPECT_TRUE(ergebnis.filed.empty()) << "the command files structural findings";
  ASSERT_EQ(reporter.findings.size(), 3u);
  const Filed& f = reporter.findings[0];
  EXPECT_EQ(f.ruleKey, "mandatoryField");
  const RtExternalIdentifier external = data->toExternal(RtInternalIdentifier("Name_1", {1, 1}, 4));
  EXPECT_EQ(f.identifier, external) << "the root index stays the data's";
  EXPECT_EQ(f.text, "Pflicht: $" + daten.getPfad(external) + "$ hat leer (leer)");
  EXPECT_EQ(reporter.findings[1].ruleKey, "uniqueIndex");
  EXPECT_FALSE(reporter.findings[1].text.empty());
  // The exact wording is left open here; what counts is that the placeholder was replaced.
  EXPECT_EQ(reporter.findings[1].text.find("$Feld$"), std::string::npos);
  EXPECT_EQ(reporter.findings[2].text,
            "Sie haben angegeben, dass Sie Angaben für 'leer' machen möchten, haben aber außer der "
            "Angabe im Feld '$<fieldName>$' keine weiteren Angaben getätigt.");
  // Reporting has a lasting effect: from then on rules no longer apply to this occurrence.
  EXPECT_FALSE(controller->isApplicable(RtInternalIdentifier("Name_1", {1, 1}, 4), 0));
  // A number without a known text throws instead of filing a finding with an empty one.
  EXPECT_THROW(controller->reportFormalError("Name_1", state, "x", 999999), std::runtime_error);
}

// A condition that returns decides between COND_TRUE and COND_FALSE. One that is missing or throws
// ends the run with a ValidatorException, which names the condition and the running rule.
TEST_F(MainValidatorControllerTest, ApplicationConditionsDecideOrEndTheRun) {
  FirstIndexIsOne condition;
  data->setApplicationConditions({{"Bed", &condition}});
  // Recorded before the evaluation, so that the condition is handed a set with exactly one error.
  data->recordFormalError(RtExternalIdentifier("/A/Name", {1, 2}, -2));
  controller->setCurrentRule("/A/R", 0, false);
  EXPECT_EQ(
      controller->evaluateApplicationCondition("Bed", RtInternalIdentifier("Name_1", {1, 1}, -2)),
      COND_TRUE);
  EXPECT_EQ(condition.errorsSeen, 1u);
  EXPECT_EQ(
      controller->evaluateApplicationCondition("Bed", RtInternalIdentifier("Name_1", {2, 1}, -2)),
      COND_FALSE);
  const struct {
    const char* name;
    int first;
    std::string message;
    bool logged;
  } failures[] = {
      {"Fehlt", 1, "Applikationsbedingung 'Fehlt' für Regel '/A/R' fehlt", false},
      {"Bed", 9, "Applikationsbedingung 'Bed' in Regel '/A/R' wirft Exception: 'boom'.", true},
      {"Bed", 8, "Applikationsbedingung 'Bed' in Regel '/A/R' wirft unbekannte Exception", true},
  };
  // The missing condition is reported by the exception alone; the two that throw are logged as
  // errors as well, with the same text.
  for (const auto& f : failures) {
    recordingLogger.lines.clear();
    try {
      controller->evaluateApplicationCondition(f.name,
                                               RtInternalIdentifier("Name_1", {f.first, 1}, -2));
      // Unlike FAIL, this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << f.message;
    } catch (const ValidatorException& e) {
      EXPECT_EQ(e.getMessage(), f.message);
      EXPECT_EQ(e.getDatenart(), metadata.datenart);
      EXPECT_EQ(e.getAnwendung(), metadata.anwendung);
    }
    const fakes::RecordingLogger::Line line{"error", f.message};
    // Compared with the expected flag, this also proves that the missing condition leaves no such
    // line. The empty check must come first, as back on an empty vector is undefined.
    EXPECT_EQ(!recordingLogger.lines.empty() && recordingLogger.lines.back() == line, f.logged)
        << f.message;
  }
}

TEST_F(MainValidatorControllerTest, RuleNotEvaluatedIsTracedWithTheRunningRule) {
  controller->setCurrentRule("/A/R9", 0, false);
  controller->ruleNotEvaluated("weil");
  // Must end the test if nothing was logged, because back needs an element.
  ASSERT_FALSE(recordingLogger.lines.empty());
  EXPECT_EQ(recordingLogger.lines.back().text, "Regel </A/R9> wird nicht ausgewertet. weil");
}

}  // namespace
}  // namespace kalvorrules_54_0
