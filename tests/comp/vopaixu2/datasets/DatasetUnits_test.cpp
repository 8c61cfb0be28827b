#include "comp/vopaixu2/datasets/DatasetUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "comp/vopaixu2/datasets/DatasetPropertyLists.h"
#include "comp/vopaixu2/print/DruckvorlageInformation.h"

namespace vopa::ixu2 {
namespace {

std::string str(std::string_view s) { return std::string(s); }

class DatasetUnitTest : public ::testing::TestWithParam<const DatasetUnit*> {};

// The literals of a unit are typed out per dataset; they must agree with its name parts.
TEST_P(DatasetUnitTest, DerivedTextsAgreeWithDatenartGenerationAndVersion) {
  const DatasetUnit& u = *GetParam();
  const std::string d = str(u.datenart), g = str(u.generation), v = str(u.version);
  std::string lower = str(u.name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string lowerDatenart = d;
  std::transform(lowerDatenart.begin(), lowerDatenart.end(), lowerDatenart.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool anmeldung = d.find("Anmeldung") != std::string::npos;

  EXPECT_EQ(str(u.name), d + "_" + g);
  EXPECT_EQ(str(u.lowerName), lower);
  EXPECT_EQ(str(u.labelLine), g + ";" + d + ";" + v + ";;;" + v + ";;\n");
  EXPECT_EQ(str(u.templateName), g + "_" + lowerDatenart + ".xml");
  EXPECT_EQ(makeDruckvorlageInformation(u.templateName, u.version), str(u.templateName) + "*" + v);
  EXPECT_TRUE(u.resolverName.starts_with(d + " (" + v + "-43.4-")) << u.resolverName;
  EXPECT_EQ(str(u.dvlNamespace),
            "http://www.lindmoor.example/kalvor/" +
                std::string(anmeldung ? "kalvoranmeldung" : "kalvornachricht") + "/" +
                lowerDatenart + "/v" + g);
  EXPECT_EQ(str(u.schemaUris[0]), "vopa://th12/kalvor12_" + d + "_" + g + "_extern.xsd");
  EXPECT_EQ(str(u.schemaUris[1]), "vopa://th11/kalvor11_" + d + "_" + g + "_extern.xsd");
  EXPECT_EQ(str(u.schemaUris[2]), "vopa://" + d + "-" + g + ".xsd");
  EXPECT_EQ(str(u.schemaUris[3]), "vopa://" + d + "-" + g + "-Nutzdaten.xsd");
  EXPECT_EQ(str(u.schemaUris[4]), "vopa://Anhaenge-simple-3.xsd");
  EXPECT_EQ(str(u.rootSchemaList), str(u.schemaUris[0]) + ";" + str(u.schemaUris[1]));
  ASSERT_GE(u.ownProperties.size(), 2u);
  EXPECT_EQ(u.ownProperties[0].key, "verfahren");
  EXPECT_EQ(u.ownProperties[0].value, anmeldung ? "KalvorAnmeldung" : "KalvorNachricht");
  EXPECT_EQ(u.ownProperties[1].key, "datenArt");
  EXPECT_EQ(u.ownProperties[1].value, u.datenart);
}

INSTANTIATE_TEST_SUITE_P(AllDatasets, DatasetUnitTest, ::testing::ValuesIn(kRegistrationOrder),
                         [](const auto& info) { return std::string(info.param->name); });

TEST(DatasetUnits, BothOrdersHoldEachDatasetOnce) {
  const std::set<const DatasetUnit*> registered(kRegistrationOrder.begin(),
                                                kRegistrationOrder.end());
  const std::set<const DatasetUnit*> labelled(kLabelOrder.begin(), kLabelOrder.end());
  EXPECT_EQ(registered.size(), 10u);
  EXPECT_EQ(labelled, registered);
  EXPECT_EQ(kRegistrationOrder.front(), &kKTTAnmeldungHH3);
  EXPECT_EQ(kRegistrationOrder.back(), &kWTBAnmeldungHB2);
  EXPECT_EQ(kLabelOrder.front()->labelLine, "3;VGNAnzeigeHH;3.3;;;3.3;;\n");
  EXPECT_EQ(kLabelOrder.back()->labelLine, "3;KTTAnmeldungHH;3.1;;;3.1;;\n");
}

TEST(DatasetUnits, ResolverNamesEndInTheDatasetsOwnBuildNumber) {
  // Two datasets end in "-1"; the prefix test above cannot tell them from the others.
  const std::pair<const DatasetUnit&, const char*> rows[] = {
      {kKTTAnmeldungHH3, "KTTAnmeldungHH (3.1-43.4-0)"},
      {kKTTAnzeigeHH3, "KTTAnzeigeHH (1.5-43.4-1)"},
      {kUENSTAnmeldungBE3, "UENSTAnmeldungBE (1.3-43.4-0)"},
      {kUENSTAnzeigeBE3, "UENSTAnzeigeBE (1.1-43.4-0)"},
      {kVGNAnmeldungBE2, "VGNAnmeldungBE (5.2-43.4-1)"},
      {kVGNAnmeldungHB2, "VGNAnmeldungHB (5.0-43.4-0)"},
      {kVGNAnmeldungHH2, "VGNAnmeldungHH (2.3-43.4-0)"},
      {kVGNAnzeigeBE3, "VGNAnzeigeBE (1.1-43.4-0)"},
      {kVGNAnzeigeHH3, "VGNAnzeigeHH (3.3-43.4-0)"},
      {kWTBAnmeldungHB2, "WTBAnmeldungHB (3.0-43.4-0)"},
  };
  for (const auto& [unit, name] : rows) EXPECT_EQ(unit.resolverName, name) << unit.name;
}

TEST(DatasetPropertyLists, HoldOwnPairsBetweenBetaFlagAndDefaults) {
  struct Row {
    const DatasetUnit& unit;
    std::size_t size;
    const char* allowMultipleData;
  };
  const Row rows[] = {
      {kKTTAnmeldungHH3, 11, "4294967295"}, {kUENSTAnmeldungBE3, 12, "1"},
      {kUENSTAnzeigeBE3, 11, "4294967295"}, {kVGNAnmeldungBE2, 11, "4294967295"},
      {kWTBAnmeldungHB2, 11, "4294967295"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.unit.name);
    const PropertyList& list = datasetPropertyList(row.unit);
    EXPECT_EQ(list.size(), row.size);
    EXPECT_EQ(list[0], (std::pair<std::string, std::string>("isBetaVersion", "false")));
    EXPECT_EQ(list[1].first, "verfahren");
    EXPECT_EQ(list[2], (std::pair<std::string, std::string>("datenArt", str(row.unit.datenart))));
    EXPECT_EQ(*findProperty(list, "allowMultipleData"), row.allowMultipleData);
    EXPECT_EQ(findProperty(list, "validReceiver"), nullptr);
    EXPECT_EQ(&datasetPropertyList(row.unit), &list);
  }
}

TEST(DatasetPropertyLists, OnlyVgnAnmeldungBeProcessesWithTheDefaults) {
  for (const DatasetUnit* unit : kRegistrationOrder) {
    SCOPED_TRACE(unit->name);
    const PropertyList& list = dataProcessingPropertyList(*unit);
    if (unit == &kVGNAnmeldungBE2) {
      EXPECT_EQ(&list, &getDefaultProperties());
      EXPECT_EQ(findProperty(list, "verfahren"), nullptr);
      EXPECT_EQ(findProperty(list, "datenArt"), nullptr);
    } else {
      EXPECT_EQ(&list, &datasetPropertyList(*unit));
    }
  }
}

}  // namespace
}  // namespace vopa::ixu2
