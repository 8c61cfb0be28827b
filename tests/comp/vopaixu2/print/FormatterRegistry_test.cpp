/*
 * Pins which formatter class each field format name resolves to and what an unknown name gets. One
 * test walks a table of names through the shared registry, comparing dynamic types and counting
 * distinct objects; the other asks for names the registry lacks. Both set up a log capture before
 * the lookups, so that a registered name and a fallback to the same formatter can be told apart.
 */
#include "comp/vopaixu2/print/FormatterRegistry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::print2::businesslogic::formatter {
namespace {

struct Registration {
  const char* name;
  std::type_index type;
};

TEST(FormatterRegistry, MapsTwentySevenNamesToTenFormatters) {
  const std::type_index predefined = typeid(VordefiniertFormatter);
  const std::type_index plain = typeid(StringFormatter);
  const std::vector<Registration> registrations = {
      {"String", plain},
      {"Zahl", typeid(ZahlFormatter)},
      {"Datum", typeid(DatumFormatter)},
      {"DatumBereich", typeid(DatumBereichFormatter)},
      {"GeldBetragMitCent", typeid(GeldMitCentFormatter)},
      {"GeldBetragOhneCent", typeid(GeldOhneCentFormatter)},
      {"Ja", typeid(JaFormatter)},
      {"JaNein", typeid(JaNeinFormatter)},
      {"EMail", predefined},
      {"IDNr", predefined},
      {"EinheitswertAktenzeichen", predefined},
      {"IBAN", predefined},
      {"BIC", predefined},
      {"Steuernummer", predefined},
      {"Bundesfinanzamtsnummer", predefined},
      {"L\xC3\xA4nderk\xC3\xBCrzel", predefined},
      {"Laenderkuerzel", predefined},
      {"UStIdNr", predefined},
      {"DATUM_MMJJ", predefined},
      {"DATUM_TTMMJJ", predefined},
      {"Enumeration", typeid(EnumerationFormatter)},
      {"NichtAbgeschlosseneEnumeration", plain},
      {"Bundessteuernummer", plain},
      {"WirtschaftsIdentifikationsnummer", plain},
      {"WirtschaftsIdentifikationsnummerU", plain},
      {"EORINummer", plain},
      {"StrafAktenzeichen", plain},
  };
  ASSERT_EQ(registrations.size(), 27U);
  ixu2::testing::CapturedLog log;
  const FormatterRegistry& registry = FormatterRegistry::instance();
  // Collects addresses, so names that share a formatter count once: the twelve predefined names
  // give one object, the seven plain ones another and the remaining eight one each, 1 + 1 + 8 =
  // 10.
  std::set<const Formatter*> objects;
  for (const Registration& registration : registrations) {
    const Formatter* formatter = registry.getFormatter(registration.name);
    // Has to stop the test on null, since the next check dereferences the pointer to get the
    // dynamic type.
    ASSERT_NE(formatter, nullptr) << registration.name;
    EXPECT_EQ(std::type_index(typeid(*formatter)), registration.type) << registration.name;
    objects.insert(formatter);
  }
  EXPECT_EQ(objects.size(), 10U);
  EXPECT_EQ(registry.getFormatter("NichtAbgeschlosseneEnumeration"),
            registry.getFormatter("String"));
  // An empty log proves that the seven plain names are registered: an unknown name would get the
  // same StringFormatter, but with an error line.
  EXPECT_TRUE(log.lines().empty());
}

TEST(FormatterRegistry, AnswersAnUnknownNameWithTheStringFormatterAndAnErrorLine) {
  ixu2::testing::CapturedLog log;
  const FormatterRegistry& registry = FormatterRegistry::instance();
  // The lower-case "string" shows that the lookup is case-sensitive.
  for (const char* name : {"string", "Waehrung", ""}) {
    EXPECT_EQ(registry.getFormatter(name), registry.getFormatter("String")) << name;
  }
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{
                "4 Unbekanntes Feldformat: string. Es wird das Feldformat 'String' verwendet.",
                "4 Unbekanntes Feldformat: Waehrung. Es wird das Feldformat 'String' verwendet.",
                "4 Unbekanntes Feldformat: . Es wird das Feldformat 'String' verwendet."}));
}

}  // namespace
}  // namespace vopa::print2::businesslogic::formatter
