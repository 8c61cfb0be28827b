/*
 * Checks the conditions that steer a print: whether it is a preview, whether it is not meant for
 * the tax office, and what a field says about Kennzahl, Mzi, Untersachbereich and Sachbereich. The
 * inputs reach the conditions through the global variables of the format state, through the
 * data-set service, or as a field argument. Tables vary one input at a time and include absent
 * ones, and most tests compare the log as well, because several different causes give the same
 * false answer.
 */
#include "comp/vopaixu2/print/PrintConditions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/print2/PrintException.h"
#include "host/print2/PrintNames.h"
#include "tests/comp/vopaixu2/print/PrintTestSupport.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::print2 {
namespace {

using testing::makeField;
using testing::PrintFixture;

// The global variables of one print (none: absent) and what the conditions answer.
struct ModeCase {
  const char* label;
  std::optional<std::string> betriebsmodus;
  std::optional<std::string> dokumentTyp;
  std::optional<std::int32_t> printMode;
  // Kept as text, not as a flag, since the condition reads the words "ja" and "nein" from a string
  // variable; an absent variable is a case of its own.
  std::optional<std::string> istSigniert;
  bool istVorschau;
  bool nichtFuerFABestimmt;
};

class PrintConditionTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PrintConditionTest, DecidesOnModeDocumentTypePrintModeAndSignature) {
  const ModeCase& row = GetParam();
  PrintFixture fixture;
  FormatStateVariables& globals = fixture.globals();
  // Sets a variable only if the row has it, so that absent and set values stay distinct for the
  // conditions.
  if (row.betriebsmodus)
    globals.setStringVariable("export.vopaprint.betriebsmodus", *row.betriebsmodus);
  if (row.dokumentTyp) globals.setStringVariable("export.dokument.typ", *row.dokumentTyp);
  if (row.printMode) globals.setIntVariable(getVOPAPRINT2_CONTEXT_PRINT_MODE(), *row.printMode);
  if (row.istSigniert) globals.setStringVariable("export.steuerfall.istSigniert", *row.istSigniert);
  ixu2::testing::CapturedLog log;
  EXPECT_EQ(Bedingung_istVorschau().evaluate(fixture.state), row.istVorschau);
  EXPECT_EQ(Bedingung_nichtFuerFABestimmt().evaluate(fixture.state), row.nichtFuerFABestimmt);
  EXPECT_FALSE(Bedingung_istFalse().evaluate(fixture.state));
  EXPECT_TRUE(log.lines().empty());
}

// A preview needs the operating mode "client" or "unbekannt", a document type other than FZD and a
// print mode other than 2; even a missing print mode counts, as in ClientWithoutPrintMode. Not
// being meant for the tax office needs "client", print mode 2, the signature "ja" and again a type
// other than FZD, while a missing type does no harm. The mode is compared with its case, so
// "Client" fails both. No row answers true to both conditions, and ClientLiveUnsigned answers
// false to both.
INSTANTIATE_TEST_SUITE_P(
    TruthTable, PrintConditionTest,
    ::testing::Values(
        ModeCase{"ServerPreview", "server", "KE", 1, "ja", false, false},
        ModeCase{"ServerLiveSigned", "server", "KE", 2, "ja", false, false},
        ModeCase{"ServerDebug", "server", "KE", 3, "ja", false, false},
        ModeCase{"UnknownPreview", "unbekannt", "KE", 1, "nein", true, false},
        ModeCase{"UnknownLiveSigned", "unbekannt", "KE", 2, "ja", false, false},
        ModeCase{"ClientTaxOfficePreview", "client", "FZD", 1, "ja", false, false},
        ModeCase{"ClientTaxOfficeLiveSigned", "client", "FZD", 2, "ja", false, false},
        ModeCase{"ClientTaxOfficeDebug", "client", "FZD", 3, "ja", false, false},
        ModeCase{"UnknownTaxOfficePreview", "unbekannt", "FZD", 1, "ja", false, false},
        ModeCase{"ClientLiveUnsigned", "client", "KE", 2, "nein", false, false},
        ModeCase{"ClientLiveSigned", "client", "KE", 2, "ja", false, true},
        ModeCase{"ClientLiveSignedOtherType", "client", "KEeU", 2, "ja", false, true},
        ModeCase{"ClientLiveSignedWithoutType", "client", std::nullopt, 2, "ja", false, true},
        ModeCase{"CapitalClientPreview", "Client", "KE", 1, "ja", false, false},
        ModeCase{"CapitalClientLiveSigned", "Client", "KE", 2, "ja", false, false},
        ModeCase{"ClientDebugSigned", "client", "KE", 3, "ja", true, false},
        ModeCase{"ClientUnknownModeSigned", "client", "FZDoMStB", 0, "ja", true, false},
        ModeCase{"ClientWithoutPrintMode", "client", "KE", std::nullopt, "ja", true, false},
        ModeCase{"ClientLiveWithoutSignature", "client", "KE", 2, std::nullopt, false, false},
        ModeCase{"WithoutOperatingMode", std::nullopt, "KE", 1, "ja", false, false},
        ModeCase{"NothingSet", std::nullopt, std::nullopt, std::nullopt, std::nullopt, false,
                 false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PrintCondition, StopsThePrintWithoutGlobalVariables) {
  FormatState state;
  // Removes the whole variable store, which differs from the NothingSet row: there the store
  // exists but is empty, and the conditions answer false without throwing.
  state.setGlobalVariables(nullptr);
  ixu2::testing::CapturedLog log;
  // Both conditions raise the same text, although it names only the preview.
  const std::string message =
      "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.";
  try {
    Bedingung_istVorschau().evaluate(state);
    // Reached only if evaluate returns. FAIL leaves the test function at once, so the second
    // condition is then not tried.
    FAIL() << "no exception";
  } catch (const PrintException& exception) {
    EXPECT_EQ(exception.getMessage(), message);
  }
  try {
    Bedingung_nichtFuerFABestimmt().evaluate(state);
    FAIL() << "no exception";
  } catch (const PrintException& exception) {
    EXPECT_EQ(exception.getMessage(), message);
  }
  EXPECT_FALSE(Bedingung_istFalse().evaluate(state));
  // Expected twice, once for each condition that threw; Bedingung_istFalse answers without
  // touching the variables and adds no line.
  const std::string line =
      "4 Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - Bedingung "
      "wird ignoriert!";
  EXPECT_EQ(log.lines(), (std::vector<std::string>{line, line}));
}

struct FieldTestCase {
  const char* label;
  std::optional<DataFieldValues> field;  // none: no field
  bool kennzahl;
  bool mziOne;
  std::vector<std::string> log;
};

TEST(PrintCondition, TestsKennzahlAndFirstMziOfAField) {
  // The log holds the lines of hasKennzahl first, then those of hasMziOne. Without a field both
  // complain, hence the same line twice. A field that lacks a Kennzahl logs nothing for it, which
  // leaves only "kein Mzi" in the Plain row, and an Mzi of 2 is refused without any line.
  const std::vector<FieldTestCase> rows = {
      {"NoField",
       std::nullopt,
       false,
       false,
       {"1 keine Daten vorhanden", "1 keine Daten vorhanden"}},
      {"Plain", DataFieldValues{}, false, false, {"1 kein Mzi"}},
      {"KennzahlMziOne",
       DataFieldValues{.kennzahl = "21", .mzi = 1},
       true,
       true,
       {"1 eine kennzahl vorhanden ", "1 Mzi ist 1"}},
      {"MziTwo", DataFieldValues{.mzi = 2}, false, false, {}},
  };
  for (const FieldTestCase& row : rows) {
    const DataFieldPtr field = row.field ? makeField(*row.field) : nullptr;
    ixu2::testing::CapturedLog log;
    EXPECT_EQ(hasKennzahl(field), row.kennzahl) << row.label;
    EXPECT_EQ(hasMziOne(field), row.mziOne) << row.label;
    EXPECT_EQ(log.lines(), row.log) << row.label;
  }
}

struct UntersachbereichCase {
  const char* label;
  bool withField;
  bool withService;
  bool withGlobals;
  std::optional<std::string> dokumentTyp;
  bool hasUsb;
  bool result;
  std::vector<std::string> log;
};

TEST(PrintCondition, TestsUntersachbereichOutsideTaxOfficeDocuments) {
  const std::string noService =
      "4 Kann Service DataSetServiceVOPAData zum Zugriff auf VOPAData nicht auffinden - "
      "Bedingung wird ignoriert";
  const std::string noGlobals =
      "4 Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - Bedingung "
      "wird ignoriert!";
  // Each of the first three rows takes away one prerequisite and expects the line that belongs to
  // it. The types FZD, FZDoMStB and KEeU then answer false silently, although the field has an
  // Untersachbereich. Only past that check is the field itself tested and the outcome logged, and
  // a missing document type passes just like KE.
  const std::vector<UntersachbereichCase> rows = {
      {"NoField", false, true, true, "KE", true, false, {"1 keine Daten vorhanden"}},
      {"NoService", true, false, true, "KE", true, false, {noService}},
      {"NoGlobals", true, true, false, "KE", true, false, {noGlobals}},
      {"TaxOffice", true, true, true, "FZD", true, false, {}},
      {"TaxOfficeWithoutTaxBill", true, true, true, "FZDoMStB", true, false, {}},
      {"OwnCopyWithoutSignature", true, true, true, "KEeU", true, false, {}},
      {"OwnCopy", true, true, true, "KE", true, true, {"1 hat USB"}},
      {"OwnCopyWithoutUsb", true, true, true, "KE", false, false, {"1 hat kein USB"}},
      {"NoDocumentType", true, true, true, std::nullopt, true, true, {"1 hat USB"}},
  };
  for (const UntersachbereichCase& row : rows) {
    PrintFixture fixture;
    if (row.withService) fixture.attach();
    if (row.dokumentTyp)
      fixture.globals().setStringVariable("export.dokument.typ", *row.dokumentTyp);
    // Has to come after the document type was written, because that goes through the very
    // variables detached here.
    if (!row.withGlobals) fixture.state.setGlobalVariables(nullptr);
    DataFieldValues values;
    if (row.hasUsb) values.untersachbereich = 4;
    const DataFieldPtr field = row.withField ? makeField(values) : nullptr;
    // Only serves as the condition object the function asks for; its own evaluate is not called in
    // this test.
    Bedingung_istFalse condition;
    ixu2::testing::CapturedLog log;
    EXPECT_EQ(hasUntersachbereich(condition, field, fixture.state), row.result) << row.label;
    EXPECT_EQ(log.lines(), row.log) << row.label;
  }
}

struct SachbereichCase {
  const char* label;
  bool withService;
  std::optional<DataFieldValues> current;
  std::optional<std::string> last;
  bool result;
  std::vector<std::string> log;
};

TEST(PrintCondition, TestsWhetherTheCurrentFieldChangesTheSachbereich) {
  // With no previous Sachbereich, the first one counts as a change. Otherwise the two are
  // compared: "A" after "A" gives false and one line, "B" after "A" gives true and a second line
  // with the current value. A missing field or a field without Sachbereich is no change, even
  // though "A" came before.
  const std::vector<SachbereichCase> rows = {
      {"NoService",
       false,
       std::nullopt,
       std::nullopt,
       false,
       {"4 Kann Service DataSetServiceVOPAData zum Zugriff auf VOPAData nicht auffinden - "
        "Bedingung wird ignoriert"}},
      {"NoCurrentField", true, std::nullopt, "A", false, {"1 keine Daten vorhanden"}},
      {"NoSachbereich", true, DataFieldValues{}, "A", false, {"1 Kein aktueller Sachbereich"}},
      {"FirstSachbereich",
       true,
       DataFieldValues{.sachbereich = "A"},
       std::nullopt,
       true,
       {"1 Kein vorangangener Sachbereich"}},
      {"SameSachbereich",
       true,
       DataFieldValues{.sachbereich = "A"},
       "A",
       false,
       {"1 Letzter Sachbereich ist=A"}},
      {"OtherSachbereich",
       true,
       DataFieldValues{.sachbereich = "B"},
       "A",
       true,
       {"1 Letzter Sachbereich ist=A", "1 Aktueller Sachbereich ist=B"}},
  };
  for (const SachbereichCase& row : rows) {
    PrintFixture fixture;
    if (row.withService) {
      const DataSetServicePtr service = fixture.attach();
      // The current field is not an argument of the function; it is found through the service.
      if (row.current) service->setCurrentDataField(makeField(*row.current));
    }
    // The previous Sachbereich lives in a global variable, so leaving it unset plays the start of
    // a print.
    if (row.last) fixture.globals().setStringVariable(getContext_KEY_LETZTER_SB(), *row.last);
    Bedingung_istFalse condition;
    ixu2::testing::CapturedLog log;
    EXPECT_EQ(changesSachbereich(condition, fixture.state), row.result) << row.label;
    EXPECT_EQ(log.lines(), row.log) << row.label;
  }
}

}  // namespace
}  // namespace vopa::print2
