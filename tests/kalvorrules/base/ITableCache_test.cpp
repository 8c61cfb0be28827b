/*
 * Covers reading semicolon-separated text into a map from column name to cells, and the cache that
 * inflates compressed tables and serves them by name. Malformed rows and damaged data must raise
 * std::runtime_error with an exact text, the latter already in the cache's constructor. An unknown
 * table name raises std::out_of_range on lookup.
 */
#include "kalvorrules/base/ITableCache.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/kalvorrules/meta/CompressedTable.h"

namespace kalvorrules_54_0 {
namespace {

using Cells = std::vector<std::string>;

using testing::CompressedTable;
using testing::kTabellenEnde;

TEST(ParseCsvTabelle, ReadsColumnsAndCells) {
  struct Row {
    const char* csv;
    Tabelle expected;
  };
  // The second case shows that blanks, tabs and carriage returns around cells are dropped, empty
  // lines are skipped and the last line needs no line break. With the header A;A both cells of a
  // row go to the same column, row by row: 1, 2, then 3, 4.
  const Row rows[] = {
      {"A;B\n1;x\n2;y\n", {{"A", {"1", "2"}}, {"B", {"x", "y"}}}},
      {" A ;\tB\r\n1 ; x \r\n\n2;y", {{"A", {"1", "2"}}, {"B", {"x", "y"}}}},
      {"A;B", {{"A", {}}, {"B", {}}}},
      {"A;A\n1;2\n3;4", {{"A", {"1", "2", "3", "4"}}}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(parseCsvTabelle("T", row.csv), row.expected) << row.csv;
  }
}

TEST(ParseCsvTabelle, RejectsLineThatDoesNotFitTheHeader) {
  struct Row {
    const char* csv;
    const char* message;
  };
  // The trailing semicolon in 1;2; opens another, empty cell, so the row no longer fits two
  // columns.
  const Row rows[] = {
      {"A;B\n1;2;\n", "Erroneous csv-file T values 1;2; do not correspond to header size 2"},
      {"A;B\n1\n", "Erroneous csv-file T values 1 do not correspond to header size 2"},
  };
  for (const Row& row : rows) {
    try {
      parseCsvTabelle("T", row.csv);
      ADD_FAILURE() << row.csv;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
  }
}

TEST(ITableCache, InflatesTablesAndKeepsTheFirstOfAName) {
  CompressedTable laender("Laender", "Code;Code_Display\nDE;Deutschland\nAT;Oesterreich\n");
  CompressedTable doppelt("Laender", "Code\nXX\n");
  CompressedTable leer("Leer", "X");
  // The constructor receives no length; the end marker closes the array.
  const TabellenDef defs[] = {laender.def, doppelt.def, leer.def, kTabellenEnde};

  const ITableCache cache(defs);
  // The second Laender table, holding XX, must neither replace nor extend the first.
  EXPECT_EQ(cache.getTabelle("Laender").at("Code"), (Cells{"DE", "AT"}));
  EXPECT_EQ(cache.getTabelle("Laender").at("Code_Display"), (Cells{"Deutschland", "Oesterreich"}));
  EXPECT_TRUE(cache.getTabelle("Leer").at("X").empty());
  try {
    cache.getTabelle("Fehlt");
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid map<K, T> key");
  }
}

TEST(ITableCache, RejectsDataThatDoNotInflateToTheStatedSize) {
  CompressedTable table("T", "A\n1\n");
  TabellenDef tooLong = table.def;
  // The text has 4 bytes, so 5 are claimed: inflating succeeds with code 0, but the length check
  // fails.
  tooLong.uncompressedSize += 1;
  TabellenDef damaged = table.def;
  const unsigned char garbage[] = {1, 2, 3, 4};
  // These bytes are no zlib stream; uncompress reports -3, zlib's data error, and 0 bytes are
  // produced.
  damaged.data = garbage;
  damaged.compressedSize = sizeof garbage;

  struct Row {
    TabellenDef def;
    const char* message;
  };
  const Row rows[] = {
      {tooLong, "0 != Z_OK || 4 != static_cast<uLongf>(5)"},
      {damaged, "-3 != Z_OK || 0 != static_cast<uLongf>(4)"},
  };
  for (const Row& row : rows) {
    const TabellenDef defs[] = {row.def, kTabellenEnde};
    try {
      ITableCache cache(defs);
      ADD_FAILURE() << row.message;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
