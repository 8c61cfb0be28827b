#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/print2/DataField.h"
#include "host/print2/DataItemSetVOPAData2.h"
#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/FormatFixationExternalClass.h"
#include "host/print2/FormatState.h"
#include "tests/host/CapturedHostLog.h"
#include "tests/host/print2/FakePrintDaten.h"

namespace vopa::print2 {
namespace {

using testing::FakeIdentifier;
using testing::FakePrintDaten;

// The smallest fixation: exportDataField as the engine defines it.
class PlainFixation final : public FormatFixationExternalClass {
 public:
  void execute(FormatState&, TemplateParameters, SimplyTypedMap&, SimplyTypedMap&) override {}
  void finish() override {}
};

struct ExportCase {
  const char* label;
  std::string fieldId;
  bool optional;
  bool withService;
  bool result;
  std::optional<std::string> exported;  // none: the variable stays unset
  std::vector<std::string> logLines;
};

class ExportDataFieldTest : public hostsim::testing::CapturedHostLogTest,
                            public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportDataFieldTest, ExportsPresentFieldsAndTreatsAbsentOnesByTheOptionalFlag) {
  const ExportCase& row = GetParam();
  FakePrintDaten daten;
  FormatState state;
  if (row.withService) {
    DataSetServicePtr service(new DataSetServiceVOPADataImpl(&daten));
    service->addDataField(DataFieldPtr(new DataField({.kennung = "/Tel", .wert = "040 123"})));
    service->addDataField(DataFieldPtr(new DataField({.kennung = "/Leer", .wert = ""})));
    state.putService(DataSetServiceVOPADataImpl::getDataSetServiceName(), service);
  }
  SimplyTypedMap exports;
  PlainFixation fixation;
  EXPECT_EQ(
      fixation.exportDataField(state, row.fieldId, exports, "export.tel", row.optional, "Tel.: "),
      row.result);
  std::string value;
  if (row.exported) {
    ASSERT_TRUE(exports.getStringVariable("export.tel", value));
    EXPECT_EQ(value, *row.exported);
  } else {
    EXPECT_FALSE(exports.hasVariable("export.tel"));
  }
  EXPECT_EQ(loggedTexts(), row.logLines);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExportDataFieldTest,
    ::testing::Values(
        ExportCase{"Present", "/Tel", false, true, true, "Tel.: 040 123", {}},
        ExportCase{"PresentOptional", "/Tel", true, true, true, "Tel.: 040 123", {}},
        ExportCase{"PresentEmptyGetsNoPrefix", "/Leer", false, true, true, "", {}},
        ExportCase{"AbsentOptional", "/Fax", true, true, true, "", {}},
        ExportCase{"AbsentMandatory",
                   "/Fax",
                   false,
                   true,
                   false,
                   std::nullopt,
                   {"Feld mit ID >/Fax< nicht vorhanden - Variable >export.tel< wird nicht "
                    "exportiert"}},
        ExportCase{"NoService",
                   "/Tel",
                   true,
                   false,
                   false,
                   std::nullopt,
                   {"Kein Datenfeldservice vorhanden - Variable >export.tel< wird nicht "
                    "exportiert"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FindDataSetServiceTest, AnswersNullForAMissingOrForeignEntry) {
  FormatState state;
  EXPECT_FALSE(findDataSetService(state));
  state.putService(DataSetServiceVOPADataImpl::getDataSetServiceName(),
                   BaseObjectPtr(new DataField({.kennung = "/x"})));
  EXPECT_FALSE(findDataSetService(state));
  DataSetServicePtr service(new DataSetServiceVOPADataImpl(nullptr));
  state.putService(DataSetServiceVOPADataImpl::getDataSetServiceName(), service);
  EXPECT_EQ(findDataSetService(state), service);
  EXPECT_EQ(service->getPrintDaten(), nullptr);
}

// The engine's data fields of a block: one per field id, its first occurrence, with the values
// and properties the block answers.
TEST(DataSetServiceTest, DataFieldsOfPrintDatenCarryTheFirstOccurrenceAndItsProperties) {
  using Names = DataItemSetVOPAData2;
  FakePrintDaten daten;
  daten.add(FakeIdentifier("/A/Betrag", {2, 1}), "500");
  daten.add(FakeIdentifier("/A/Betrag", {1, 1}), "1234567");
  daten.add(FakeIdentifier("/A/Ort", {1, 1}, 3), "Lübeck");
  daten.describe(
      "/A/Betrag",
      {.feldtyp = "GeldBetragMitCent", .nachkommastellen = 2, .sbKz = "KZ10", .sbKzText = "SB1"});
  daten.setReferenzId("/A/Ort", "R-7");
  DataSetServiceVOPADataImpl service(&daten);
  service.addDataFieldsOfPrintDaten();

  const DataFieldPtr betrag = service.getDataField("/A/Betrag");
  ASSERT_TRUE(betrag);
  EXPECT_EQ(betrag->getWert(), "1234567");
  EXPECT_EQ(betrag->getFeldformat(), "GeldBetragMitCent");
  EXPECT_EQ(betrag->getNachkommastellen(), 2);
  EXPECT_EQ(betrag->getSachbereich(), "SB1");
  EXPECT_EQ(betrag->getKennzahl(), "KZ10");
  EXPECT_FALSE(betrag->hasUntersachbereich());
  EXPECT_FALSE(betrag->isRabeMarkiert());

  const DataFieldPtr ort = service.getDataField("/A/Ort");
  ASSERT_TRUE(ort);
  EXPECT_FALSE(ort->hasSachbereich());
  EXPECT_FALSE(ort->hasKennzahl());
  EXPECT_EQ(ort->getUntersachbereich(), 3);
  EXPECT_TRUE(ort->isRabeMarkiert());
  auto* withItem = dynamic_cast<DataItemDataField*>(ort.get());
  ASSERT_NE(withItem, nullptr);
  ASSERT_NE(withItem->getDataItem(), nullptr);
  const SimplyTypedMap& properties = withItem->getDataItem()->getProperties();
  std::string text;
  std::int32_t number = 0;
  std::uint32_t length = 0;
  EXPECT_TRUE(properties.getStringVariable(Names::getPropertyFeldkennung(), text));
  EXPECT_EQ(text, "/A/Ort");
  EXPECT_TRUE(properties.getUnsignedVariable(Names::getPropertyWertlaenge(), length));
  EXPECT_EQ(length, 6U) << "characters, not bytes";
  EXPECT_TRUE(properties.getIntVariable(Names::getPropertyIndex() + "1", number));
  EXPECT_EQ(number, 1);
  EXPECT_TRUE(properties.getIntVariable(Names::getPropertyUntersachbereich(), number));
  EXPECT_EQ(number, 3);
  EXPECT_TRUE(properties.getStringVariable(Names::getPropertyReferenzId(), text));
  EXPECT_EQ(text, "R-7");
  EXPECT_EQ(withItem->getDataItem()->getIdentification(), "/A/Ort[1][1]");

  std::vector<std::string> names;
  for (auto it = withItem->getDataItem()->createPropertyIterator(); it->hasNext();) {
    names.push_back(it->next().getName());
  }
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(names.size(), properties.size());

  EXPECT_FALSE(service.getDataField("/A/Fehlt"));
  EXPECT_FALSE(service.addDataField(DataFieldPtr(new DataField({.kennung = "/A/Ort"}))))
      << "the first field of an id stays";
}

}  // namespace
}  // namespace vopa::print2
