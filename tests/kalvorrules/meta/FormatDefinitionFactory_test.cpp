#include "kalvorrules/meta/FormatDefinitionFactory.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/ITableCache.h"
#include "kalvorrules/formats/FormatDatumBereichDef.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatOffeneEnumerationDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatTabellenEnumerationDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/kalvorrules/meta/CompressedTable.h"

namespace kalvorrules_54_0 {
namespace {

const char* const kWerte[] = {"1", "2", nullptr};
const FormatZahlDef kZahl = {false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
const FormatStringDef kString = {-1, 72, 1, 72, "", "", false, false};
const FormatDatumDef kDatum = {"dd.MM.yyyy", true, 0};
const FormatDatumBereichDef kDatumBereich = {"dd.MM.yyyy", false, "-", 0};
const FormatJaDef kJa = {"X"};
const FormatJaNeinDef kJaNein = {"true", "false"};
const FormatEnumerationDef kEnumeration = {"", kWerte, nullptr, nullptr, nullptr, ""};
const FormatOffeneEnumerationDef kOffen = {50, kWerte};
const FormatTabellenEnumerationDef kTabelle = {"", "Laender", "Code", nullptr};
const FormatVordefiniertDef kVordefiniert = {-1, 128, "EMail"};

const TableCacheSource kNoCache = []() -> ITableCache* {
  throw std::runtime_error("kein ITableCache");
};

std::string feldtyp(const IFormatDefinition& format) {
  return boost::any_cast<std::string>(format.getWert("Feldtyp"));
}

TEST(CreateFormatDefinition, BuildsTheClassOfEachCode) {
  struct Row {
    std::int32_t code;
    const void* record;
    std::int32_t typeCode;
    const char* feldtyp;
  };
  const Row rows[] = {
      {0, &kZahl, 0, "Zahl"},
      {1, &kString, 1, "String"},
      {2, &kDatum, 2, "Datum"},
      {3, &kDatumBereich, 3, "DatumBereich"},
      {4, &kJa, 4, "Ja"},
      {5, &kJaNein, 5, "JaNein"},
      {6, &kVordefiniert, 6, "EMail"},
      {7, &kEnumeration, 1, "Enumeration"},
      {8, &kOffen, 1, "NichtAbgeschlosseneEnumeration"},
  };
  for (const Row& row : rows) {
    // A dataset without table cache builds every format but the table-backed one.
    const auto format = createFormatDefinition(row.code, row.record, kNoCache);
    ASSERT_NE(format, nullptr) << row.code;
    EXPECT_EQ(format->getTypeCode(), row.typeCode);
    EXPECT_EQ(feldtyp(*format), row.feldtyp);
  }
}

TEST(CreateFormatDefinition, TableBackedFormatAsksForTheTableCache) {
  const testing::CompressedTable laender("Laender", "Code;Code_Display\nDE;Deutschland\n");
  const TabellenDef defs[] = {laender.def, testing::kTabellenEnde};
  ITableCache cache(defs);

  const auto format = createFormatDefinition(9, &kTabelle, [&cache] { return &cache; });
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(format->getTypeCode(), 1);
  EXPECT_EQ(feldtyp(*format), "Enumeration");
  EXPECT_THROW(createFormatDefinition(9, &kTabelle, kNoCache), std::runtime_error);
}

TEST(CreateFormatDefinition, UnknownCodeGivesNull) {
  for (const std::int32_t code : {-1, 10, 1000}) {
    EXPECT_EQ(createFormatDefinition(code, &kZahl, kNoCache), nullptr) << code;
  }
}

TEST(CreateCheckedFormatDefinition, RefusesAnUnknownCode) {
  EXPECT_NE(createCheckedFormatDefinition(0, &kZahl, kNoCache), nullptr);
  try {
    createCheckedFormatDefinition(10, &kZahl, kNoCache);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unbekannter Feldtyp 10: keine Formatdefinition vorhanden");
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
