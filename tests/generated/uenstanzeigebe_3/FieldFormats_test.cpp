#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "generated/uenstanzeigebe_3/MetaTabellen.h"
#include "kalvorrules/meta/FormatDefinitionFactory.h"
#include "tests/generated/common/support/MetaTableLookup.h"
#include "tests/kalvorrules/formats/DatumCheckRun.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace vopa_uenstanzeigebe_3 {
namespace {

using namespace kalvorrules_54_0;

std::unique_ptr<IFormatDefinition> formatOf(std::string_view uniqueName) {
  const MetaFeldDef& f = vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
  return createCheckedFormatDefinition(f.feldtyp, f.formatParameter, {});
}

// The values a formal check meets, against the formats the tables give the fields; where the
// record has a pattern, its error text is the finding's.
TEST(FeldFormateUENSTAnzeigeBE, FieldValuesPassOrFailAsTheirRecordsSay) {
  const std::string plzFehler = "muss eine gültige fünfstellige deutsche Postleitzahl sein.";
  const std::string ziffernFehler = "darf nur Ziffern enthalten.";
  const struct {
    const char* feld;
    std::string wert;
    std::int32_t ergebnis;  // 0 valid, 1 formal error
    std::string text;       // part of the finding's text, empty: not looked at
  } rows[] = {
      {"Plz_1", "10115", 0, ""},
      {"Plz_1", "00123", 1, plzFehler},
      {"Plz_1", "1011", 1, ""},
      {"HausNr_2", "12", 0, ""},
      {"HausNr_2", "12a", 1, ziffernFehler},
      {"HausNr_2", "12345", 1, ""},
      {"RufNr_0", "1234567", 0, ""},
      {"RufNr_0", "123-4567", 0, ""},
      {"RufNr_0", "-123", 1, "maximal 13-stellige Rufnummer"},
      {"RufNr_0", "12--34", 1, ""},
      {"IntVorw_0", "0049", 0, ""},
      {"IntVorw_0", "+49", 0, ""},
      {"IntVorw_0", "49", 1, "beginnend mit \"00\" oder \"+\""},
      {"Ort_1", "Berlin 1", 1, "Der inländische Ortsname darf keine Ziffern enthalten."},
      {"Ort_0", "Berlin 1", 0, ""},
      {"Finanzamt", "1133", 0, ""},
      {"Finanzamt", "1197", 1, ""},
      {"TestFA", "1197", 0, ""},
      {"AnredeId_0", "1", 0, ""},
      {"AnredeId_0", "2", 0, ""},
      {"AnredeId_0", "3", 0, ""},
      {"AnredeId_0", "5", 0, ""},
      {"AnredeId_0", "4", 1, ""},
      {"Beginn_j", "X", 0, ""},
      {"Beginn_j", "x", 1, ""},
      {"Quartal", "1", 1, ""},
      {"Beratung_j_n", "1", 0, ""},
      {"Beratung_j_n", "2", 0, ""},
      {"Beratung_j_n", "3", 1, ""},
      {"RueckmeldungGewuenscht", "true", 0, ""},
      {"RueckmeldungGewuenscht", "false", 0, ""},
      {"RueckmeldungGewuenscht", "1", 1, ""},
      {"Anzahl_Betten", "0", 0, ""},
      {"Anzahl_Betten", "12", 0, ""},
      {"Anzahl_Betten", "-1", 1, ""},
      {"Anzahl_Betten", "012", 1, ""},
      {"Anzahl_Betten", "1.5", 1, ""},
      {"Dateigroesse", "10485760", 0, ""},
      {"Dateigroesse", "0", 1, ""},
      {"StaatId", "Deutschland", 0, ""},
      {"StaatId", "Atlantis", 0, ""},
      {"StaatId", std::string(50, 'a'), 0, ""},
      {"StaatId", std::string(51, 'a'), 1, ""},
      {"Dateiinhalt", "JVBE\nRi0=", 0, ""},
      {"SchluesselRueckmeldung", "a\r\nb", 0, ""},
      {"Geldinstitut", std::string(101, 'a'), 1, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.feld) + " = " + row.wert);
    const auto format = formatOf(row.feld);
    kalvorrules_54_0::testing::FormatCheckRun run;
    EXPECT_EQ(run.check(*format, row.wert), row.ergebnis) << run.lastKey();
    if (!row.text.empty()) {
      EXPECT_NE(run.lastText().find(row.text), std::string::npos) << run.lastText();
    }
  }
}

TEST(FeldFormateUENSTAnzeigeBE, BankDetailsAreCheckedByTheirPredefinedTypes) {
  const struct {
    const char* feld;
    const char* wert;
    std::int32_t ergebnis;
  } rows[] = {
      {"IBAN", "DE02120300000000202051", 0},
      {"IBAN", "DE02120300000000202052", 1},
      {"BIC", "BYLADEM1001", 0},
      {"BIC", "BYLADEM", 1},
      {"StNr", "1133012345678", 0},
      {"StNr", "113301234567", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.feld) + " = " + row.wert);
    const auto format = formatOf(row.feld);
    kalvorrules_54_0::testing::FormatCheckRun run;
    EXPECT_EQ(run.check(*format, row.wert), row.ergebnis) << run.lastKey();
  }
}

// Day, month and year with dots, from 1900 on.
TEST(FeldFormateUENSTAnzeigeBE, DatesOfTheBeginningAndEnd) {
  const struct {
    const char* feld;
    const char* wert;
    std::int32_t ergebnis;
  } rows[] = {
      {"Beginn_Datum", "01.07.2024", 0}, {"Beginn_Datum", "01.07.1899", 1},
      {"Ende_Datum", "2024-07-01", 1},   {"Ende_Datum", "07.2024", 1},
      {"Ende_Datum", "31.12.2025", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.feld) + " = " + row.wert);
    const auto format = formatOf(row.feld);
    kalvorrules_54_0::testing::DatumCheckRun run;
    EXPECT_EQ(run.check(*format, row.wert), row.ergebnis) << run.lastKey();
  }
}

// The display information of a run may name other yes and no values.
TEST(FeldFormateUENSTAnzeigeBE, YesAndNoValuesFollowTheDisplayInformation) {
  const auto info =
      kalvorrules_54_0::testing::information({{"WertWahr", "J"}, {"WertFalsch", "N"}});
  const struct {
    const char* feld;
    const char* wert;
    std::int32_t ergebnis;
  } rows[] = {
      {"Beginn_j", "J", 0},
      {"Beratung_j_n", "J", 0},
      {"Beratung_j_n", "N", 0},
      {"RueckmeldungGewuenscht", "N", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.feld) + " = " + row.wert);
    const auto format = formatOf(row.feld);
    kalvorrules_54_0::testing::FormatCheckRun run(info);
    EXPECT_EQ(run.check(*format, row.wert), row.ergebnis) << run.lastKey();
  }
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3
