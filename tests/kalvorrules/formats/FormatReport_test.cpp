/*
 * Tests the helpers that turn a format error into a recorded finding. addFormatError writes the
 * entry and yields the result code, reportFormatError first puts the field path into the message,
 * and substituteFeldPlaceholders and intToString prepare message texts.
 */
#include "kalvorrules/formats/FormatReport.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace kalvorrules_54_0 {
namespace {

using testing::FormatCheckRun;

// The key decides the result code, 1 for stringZuLang and 2 for testIDNummer, and suppression
// leaves that code unchanged. Only the entry in the sink is dropped.
TEST(AddFormatError, RecordsUnderFormalCheckUnlessSuppressed) {
  struct Row {
    const char* key;
    bool suppress;
    std::int32_t result;
    std::size_t records;
  };
  const Row rows[] = {
      {"stringZuLang", false, 1, 1},
      {"stringZuLang", true, 1, 0},
      {"testIDNummer", false, 2, 1},
      {"testIDNummer", true, 2, 0},
  };
  for (const Row& row : rows) {
    FormatCheckRun run;
    EXPECT_EQ(addFormatError(&run.sink, row.key, &run.identifier, "Text", row.suppress), row.result)
        << row.key << row.suppress;
    // front() below needs an entry, so a wrong count ends the test first.
    ASSERT_EQ(run.count(), row.records);
    if (row.records == 1) {
      const ErgebnisEintrag e = run.sink.getErgebnisse().front();
      EXPECT_EQ(e.regelPfad, "formalePruefung");
      EXPECT_EQ(e.regelSchluessel, row.key);
      EXPECT_EQ(e.text, "Text");
      EXPECT_EQ(e.art, ErgebnisEintrag::kFehler);
    }
  }
}

// Only the bracketed name is replaced; dollar signs around it stay in the text.
TEST(ReportFormatError, FillsEveryFieldNameWithThePath) {
  FormatCheckRun run;
  const std::string path = run.path();
  FormatCheckArgs args;
  args.identifier = &run.identifier;
  args.sink = &run.sink;
  args.data = &run.data;
  struct Row {
    std::string message;
    std::string expected;
  };
  const Row rows[] = {
      {"ohne Platzhalter", "ohne Platzhalter"},
      {"'$<fieldName>$' und <fieldName>", "'$" + path + "$' und " + path},
  };
  // Both rows share one run, so lastText() has to return the newest entry, not the first.
  for (const Row& row : rows) {
    EXPECT_EQ(reportFormatError("k", row.message, args), 1);
    EXPECT_EQ(run.lastText(), row.expected);
  }
}

TEST(SubstituteFeldPlaceholders, FillsValueThenField) {
  FormatCheckRun run;
  FormatCheckArgs args;
  // The value replaces its placeholder together with the dollar signs, giving '$Feld$'. The field
  // step then swaps only the name and keeps the signs.
  args.value = "$Feld$";
  args.identifier = &run.identifier;
  args.data = &run.data;
  // The value is put in first, so a value that looks like the field placeholder is filled too.
  EXPECT_EQ(substituteFeldPlaceholders("'$Feld.Wert$' in '$Feld$'", args),
            "'$" + run.path() + "$' in '$" + run.path() + "$'");
  EXPECT_EQ(substituteFeldPlaceholders("", args), "");
}

// INT32_MIN is the edge case: its magnitude does not fit into an int32, so negating it before
// writing the digits would overflow.
TEST(IntToString, WritesPlainDecimalDigits) {
  const std::pair<std::int32_t, const char*> rows[] = {
      {0, "0"}, {-1, "-1"}, {100000, "100000"}, {INT32_MIN, "-2147483648"}};
  for (const auto& [value, text] : rows) EXPECT_EQ(intToString(value), text);
}

}  // namespace
}  // namespace kalvorrules_54_0
