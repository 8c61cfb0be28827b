// The formats of the dataset's fields against the values a formal check of a notification meets.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "generated/vgnanzeigehh_3/MetaTabellen.h"
#include "kalvorrules/meta/FormatDefinitionFactory.h"
#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"
#include "tests/kalvorrules/formats/DatumCheckRun.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace vopa_vgnanzeigehh_3 {
namespace {

using namespace kalvorrules_54_0;

std::unique_ptr<IFormatDefinition> formatOf(std::string_view uniqueName) {
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    if (f->uniqueName == uniqueName) {
      return createCheckedFormatDefinition(f->feldtyp, f->formatParameter, {});
    }
  }
  throw std::invalid_argument("no field " + std::string(uniqueName));
}

// A refused value names its catalogue error (a positive id) or any refusal (-1); a text given is
// the refusal's own.
TEST(VgnAnzeigeHhFieldFormats, FieldValuesPassOrFailAsTheirRecordsSay) {
  const struct {
    const char* field;
    std::string value;
    std::int32_t error;  // 0 valid, else the catalogue id of the refusal or -1
    const char* text = nullptr;
  } rows[] = {
      {"Finanzamt", "2210", 0},
      {"Finanzamt", "2211", -1},
      {"TestFA", "2293", 0},
      {"TestFA", "2210", -1},
      {"AnredeId_0", "5", 0},
      {"AnredeId_1", "4", -1},
      {"Kat", "3", 0},
      {"Kat", "4", -1},
      {"AlsAufsteller", "X", 0},
      {"AbfEntfernung_1", "x", 50},
      {"RueckmeldungGewuenscht", "false", 0},
      {"RueckmeldungGewuenscht", "ja", 49},
      {"LfdNr_0", "0", 0},
      {"GesamtbestandAlt_0", "-1", -1},
      {"GesamtbestandNeu_1", "1.5", -1},
      {"Zulassungsnummer", "4711", 0},
      {"Dateigroesse", "0", -1},
      {"Dateigroesse", "1", 0},
      {"Ort_0", "Hamburg", 0},
      {"Ort_1", "Hamburg 1", -1, "Der inländische Ortsname darf keine Ziffern enthalten."},
      {"Plz_0", "20359", 0},
      {"HausNr_1", "12a", -1},
      {"Bezeichnung_0", std::string(100, 'x'), 0},
      {"Bezeichnung_0", std::string(101, 'x'), -1},
      {"Aufstellort_1", "Reeperbahn\n36", 48},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.field) + " = " + row.value);
    const auto format = formatOf(row.field);
    kalvorrules_54_0::testing::FormatCheckRun run;
    const std::int32_t result = run.check(*format, row.value);
    EXPECT_EQ(result != 0, row.error != 0) << run.lastKey() << ": " << run.lastText();
    if (row.error > 0) {
      EXPECT_TRUE(kalvorrules_54_0::testing::isTextOf(row.error, run.lastText())) << run.lastText();
    }
    if (row.text != nullptr) {
      EXPECT_EQ(run.lastText(), row.text);
    }
  }
}

// Every date of the dataset is a full day from 1900 on.
TEST(VgnAnzeigeHhFieldFormats, DatesAreDaysFrom1900On) {
  const struct {
    const char* field;
    const char* value;
    std::int32_t error;
  } rows[] = {
      {"DatumVom_0", "01.02.2025", 0},
      {"GebDatum_1", "31.12.1899", 53},
      {"Aufstellungstag_1", "1.3.2025", -1},
      {"Entfernungstag_0", "30.02.2025", -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.field) + " = " + row.value);
    const auto format = formatOf(row.field);
    kalvorrules_54_0::testing::DatumCheckRun run;
    EXPECT_EQ(run.check(*format, row.value) != 0, row.error != 0) << run.lastKey();
    if (row.error > 0) {
      EXPECT_TRUE(kalvorrules_54_0::testing::isTextOf(row.error, run.lastText()));
    }
  }
}

// The content of an attachment is passed on unchecked by the formal check of a run: any length,
// line breaks included; a designation over its 50 characters is refused there.
TEST(VgnAnzeigeHhFieldFormats, TheFormalCheckPassesAttachmentContentUnchecked) {
  using namespace testing;
  const Values values =
      validNotification() + replyRequested() +
      attachment(1, "Aufstellvertrag", "application/pdf", std::string(200, 'Q') + "\nQUJD", "");
  const ValidationRun run = Support::check(values, 0);
  EXPECT_EQ(run.findings, std::vector<Finding>{});
  const ValidationRun tooLong = Support::check(
      with(values, "/Anhaenge/Anhaenge/Anhang[1]/Dateibezeichnung", std::string(51, 'a')), 0);
  ASSERT_EQ(tooLong.findings.size(), 1u);
  EXPECT_EQ(tooLong.findings[0].field, attachmentField(1, "Dateibezeichnung"));
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3
