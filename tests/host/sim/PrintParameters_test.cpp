/*
 * Checks two lookups of the print parameters built on the state definitions: laying out a 13-digit
 * tax number for display and finding a tax office by its four-digit number. Both answer 0 on
 * success and 1 on failure, and the tests seed out texts to see whether a failed call leaves them
 * alone.
 */
#include "host/sim/PrintParameters.h"

#include <gtest/gtest.h>

#include <string>

#include "host/sim/SteuernummerDefinitionen.h"

namespace vopa::hostsim {
namespace {

struct ConversionRow {
  const char* steuernummer;
  int result;
  const char* anzeige;  // the out text afterwards; "untouched" when the conversion fails
};

class PrintParametersConversion : public ::testing::TestWithParam<ConversionRow> {};

TEST_P(PrintParametersConversion, ShowsTheNumberInItsStatesLayout) {
  const SteuernummerDefinitionen definitions;
  const PrintParameters parameters(definitions);
  std::string anzeige = "untouched";
  EXPECT_EQ(parameters.convertSteuernummer(GetParam().steuernummer, anzeige), GetParam().result);
  EXPECT_EQ(anzeige, GetParam().anzeige);
}

// The fifth digit must be 0 and is left out of the display. 2243012345679 splits into 22, 43, 0,
// 123 and 45679 and shows 43/123/45679. Bayern and NRW have a one-digit prefix, so 9181012345670
// keeps 181 and 5133012345678 shows 133/1234/5678.
INSTANTIATE_TEST_SUITE_P(
    Rows, PrintParametersConversion,
    ::testing::Values(ConversionRow{"2243012345679", 0, "43/123/45679"},   // Hamburg
                      ConversionRow{"1133012345678", 0, "33/123/45678"},   // Berlin
                      ConversionRow{"2460012345678", 0, "60 123 45678"},   // Bremen, blanks
                      ConversionRow{"9181012345670", 0, "181/123/45670"},  // Bayern, 3 digits
                      ConversionRow{"5133012345678", 0, "133/1234/5678"},  // NRW, 4-digit district
                      ConversionRow{"3048012345678", 0, "048/123/45678"},  // Brandenburg prefix
                      ConversionRow{"224301234567", 1, "untouched"},       // 12 digits
                      ConversionRow{"22430123456X", 1, "untouched"},
                      ConversionRow{"0043012345679", 1, "untouched"},  // no such state
                      ConversionRow{"2243112345679", 1, "untouched"},  // fifth digit not 0
                      ConversionRow{"", 1, "untouched"}),
    [](const auto& info) {
      const std::string number = info.param.steuernummer;
      // An empty number gets a fixed name; the others use the row index, which keeps the test
      // names unique.
      return number.empty() ? std::string("Empty") : "Number" + std::to_string(info.index);
    });

TEST(PrintParameters, LooksUpTheTaxOfficesOfTheDatasets) {
  const SteuernummerDefinitionen definitions;
  const PrintParameters parameters(definitions);
  std::string name1;
  // Seeded to show that a hit also clears the parts an office does not have: 2210 has no street,
  // 1123 no second name.
  std::string name2 = "stale";
  std::string strasse = "stale";
  std::string plz;
  std::string ort;
  ASSERT_EQ(parameters.lookupFinanzamt("2210", name1, name2, strasse, plz, ort, false), 0);
  EXPECT_EQ(name1, "Hamburg für Verkehrsteuern");
  EXPECT_EQ(name2, "und Grundbesitz");
  EXPECT_EQ(strasse, "");
  ASSERT_EQ(parameters.lookupFinanzamt("1123", name1, name2, strasse, plz, ort, false), 0);
  EXPECT_EQ(name1, "Wedding");
  EXPECT_EQ(name2, "");

  name1 = "untouched";
  EXPECT_EQ(parameters.lookupFinanzamt("2201", name1, name2, strasse, plz, ort, false), 1);
  EXPECT_EQ(parameters.lookupFinanzamt("", name1, name2, strasse, plz, ort, false), 1);
  EXPECT_EQ(name1, "untouched");
}

}  // namespace
}  // namespace vopa::hostsim
