/*
 * Tests the verification of German tax numbers in their 13-digit federal form and their conversion
 * to and from the display form of each state. Layouts, check digit procedures, known tax offices
 * and forbidden patterns come from a fake host object, which is passed by pointer with each call.
 * Verification also works without that object, on the shape alone, while conversion throws. Bad
 * values are answered with ids or messages, whereas bad definitions surface as exceptions when
 * verifying.
 */
#include "kalvorrules/verifiers/SteuernummerVerifier.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/kalvorrules/verifiers/fakes/FakeDefdatenSteuernummer.h"

namespace kalvorrules_54_0 {
namespace {

using fakes::FakeDefdatenSteuernummer;
using fakes::FakeFormatierung;
using fakes::FakeVerfahren;

// Twelve factors, one for each digit before the check digit. With every weight at 1, the weighted
// sum is simply the digit sum, so expected check digits can be worked out by hand.
const std::vector<std::int32_t> kEinsen(12, 1);

// States with the layouts and procedures of real ones, plus test states 93 to 99 for the
// failure paths; 99 weighs every digit with 1.
FakeDefdatenSteuernummer definitionen() {
  // Each caller gets its own object by value, so a test may add states or make it fail without
  // affecting the others.
  FakeDefdatenSteuernummer d = fakes::hamburg();
  // The numbers are the shown digits of tax office, district and serial part; the check digit
  // comes on top. The strings begin with a prefix and the two separators. With no first separator,
  // 2893081508152 is displayed as "93815/08152@28".
  d.formatierungen.emplace(28, FakeFormatierung(2, 3, 4, "", "", "/", ""));
  d.verfahren.emplace(28,
                      FakeVerfahren("2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2},
                                    {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}));
  d.formatierungen.emplace(27, FakeFormatierung(2, 3, 4, "", "/", "/", ""));
  d.verfahren.emplace(
      27, FakeVerfahren("modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}));
  // A four-digit district and a three-digit serial part still fill the same seven places of the
  // federal form.
  d.formatierungen.emplace(51, FakeFormatierung(3, 4, 3, "", "/", "/", ""));
  // Here the remainder itself is the check digit. For 513308150815 the weighted sum is 130, and
  // 130 mod 11 is 9. Raising the last digit to 6 gives 131 with remainder 10, which no single
  // digit can express.
  d.verfahren.emplace(51,
                      FakeVerfahren("11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}));
  // Three tax-office digits shown and a state number with a leading zero.
  d.formatierungen.emplace(5, FakeFormatierung(3, 4, 3, "", "/", "/", ""));
  d.verfahren.emplace(5, FakeVerfahren("11er-Verfahren", kEinsen));
  // A prefix before the tax-office digits.
  d.formatierungen.emplace(30, FakeFormatierung(2, 3, 4, "0", "/", "/", ""));
  d.verfahren.emplace(30, FakeVerfahren("11er-Verfahren", kEinsen));
  // Every test state gets a layout and one known tax office, such as 9901 for 99. Without the
  // office, the cases would already stop at 1002 and never reach the failure they are meant for.
  for (std::int32_t land : {93, 94, 95, 96, 97, 98, 99}) {
    d.formatierungen.emplace(land, FakeFormatierung(2, 3, 4, "", "/", "/", ""));
    d.bufaNummern.insert(land * 100 + 1);
  }
  d.verfahren.emplace(99, FakeVerfahren("11er-Verfahren", kEinsen));
  d.verfahren.emplace(98, FakeVerfahren("Modulo-97", kEinsen));
  // States 97 and 95 miss the required twelve factors by one in either direction, so a check for a
  // minimum length alone would not be enough.
  d.verfahren.emplace(97, FakeVerfahren("11er-Verfahren", std::vector<std::int32_t>(11, 1)));
  d.verfahren.emplace(95, FakeVerfahren("11er-Verfahren", std::vector<std::int32_t>(13, 1)));
  // The negative summand must end in an exception, not in a wrong check digit.
  d.verfahren.emplace(93, FakeVerfahren("2er-Verfahren", kEinsen, {0, 0, -9}));
  d.verfahren.emplace(96, FakeVerfahren("11er-Verfahren", kEinsen));
  // 9601012340005 splits into 96010, 1234, 000 and 5 and fits the first pattern; 9601099123456
  // begins with 9601099 and fits the second.
  d.negativmuster[96] = {{"96010[0-9]{4}000[0-9]"}, {"9601099[0-9]{6}"}};
  // An unclosed bracket, to provoke a syntax error. The state has no procedure, so its case also
  // depends on the patterns being tried before the check digit.
  d.negativmuster[94] = {{"([0-9"}};
  // Tax offices are held as numbers, so 0512 is entered as 512. An office that is missing here,
  // such as 2217, yields 1002.
  d.bufaNummern.insert({2893, 2701, 5133, 512, 3046});
  return d;
}

// A federal number and its expected id: 0 for valid, 1001 for a wrong shape, 1002 for an unknown
// tax office, 1003 for the district, 1004 for a negative pattern and 1005 for the check digit.
struct VerifyCase {
  const char* value;
  std::int32_t expected;
};

TEST(SteuernummerVerifierTest, VerifiesAgainstTheStatesDefinitions) {
  // clang-format off
  const VerifyCase cases[] = {
      {"2216012345674", 0},      // Hamburg, 11er-Verfahren
      {"2216012345675", 1005},
      {"2893081508152", 0},      // 2er-Verfahren
      {"2893081508153", 1005},
      {"2701012345677", 0},      // modifiziertes 11er-Verfahren
      {"2701012345678", 1005},
      {"5133081508159", 0},      // 11er-Verfahren-NRW
      {"5133081508160", 1005},   // remainder 10 never validates
      {"9901010000020", 0},      // remainder 0 gives check digit 0
      {"9901010000030", 1005},   // remainder 1 never validates ...
      {"9901010000031", 1005},   // ... whatever the check digit
      {"9801012345678", 1005},   // procedure name the verifier does not know
      {"221601234567", 1001},
      {"22160123456745", 1001},
      {"2216112345674", 1001},   // fifth digit not 0
      {"221601234567a", 1001},
      {" 2216012345674", 1001},
      {"", 1001},
      {"2217012345674", 1002},   // tax office the host does not know
      {"2216000045674", 1003},   // district 000
      {"9601012340005", 1004},   // second negative pattern of the state
      {"9601099123456", 1004},
      {"9601012341006", 0},
  };
  // clang-format on
  const FakeDefdatenSteuernummer d = definitionen();
  // Accepted values can be recomputed for the states weighted with 1: the digits of 960101234100
  // add up to 27, which leaves 5 modulo 11, and 11 - 5 gives the check digit 6. 9601012340005
  // would fail its check digit too, but reports 1004 because the negative patterns come first.
  for (const VerifyCase& c : cases) {
    EXPECT_EQ(SteuernummerVerifier::getInstance().verify(c.value, &d), c.expected) << c.value;
  }
}

TEST(SteuernummerVerifierTest, WithoutDefinitionsTestsTheShapeOnly) {
  // The first value has a wrong check digit and the second an office that no definition lists;
  // both pass, since there is nothing to compare them with.
  const VerifyCase cases[] = {
      {"2216012345675", 0}, {"9999012345678", 0}, {"221601234567", 1001}, {"2216112345674", 1001}};
  for (const VerifyCase& c : cases) {
    EXPECT_EQ(SteuernummerVerifier::getInstance().verify(c.value, nullptr), c.expected) << c.value;
  }
}

TEST(SteuernummerVerifierTest, AsksForTheProcedureOfStateTaxOfficeAndDistrict) {
  const FakeDefdatenSteuernummer d = definitionen();
  // The result is ignored on purpose. What counts is the query that the fake records while the
  // check runs.
  SteuernummerVerifier::getInstance().verify("2216012345674", &d);
  EXPECT_EQ(d.verfahrenAnfrage, (std::vector<std::int32_t>{22, 2216, 123}));

  // A pattern without groups leaves the tax office at -1.
  FakeDefdatenSteuernummer bund = definitionen();
  bund.formatierungen.emplace(91, FakeFormatierung(2, 3, 4, "", "/", "/", ""));
  bund.verfahren.emplace(91, FakeVerfahren("11er-Verfahren", kEinsen));
  // The final true says that the caller has already accepted the tax office; 9116 is not among the
  // known ones. State and district are still read correctly although the pattern captures nothing.
  SteuernummerVerifier::checkBundeseinheitlich("9116012345678", &bund, Regex("91160[0-9]{8}"),
                                               true);
  EXPECT_EQ(bund.verfahrenAnfrage, (std::vector<std::int32_t>{91, -1, 123}));
}

TEST(SteuernummerVerifierTest, TaxOfficeJudgedByTheCallerComesFirst) {
  const FakeDefdatenSteuernummer d = definitionen();
  const Regex& muster = SteuernummerVerifier::getBundeseinheitlichesMuster();
  // The number has district 000, so it breaks a later rule as well. With the flag at false, the
  // office is reported first; with true, the district finding comes through.
  EXPECT_EQ(SteuernummerVerifier::checkBundeseinheitlich("2216000045674", &d, muster, false), 1002);
  EXPECT_EQ(SteuernummerVerifier::checkBundeseinheitlich("2216000045674", &d, muster, true), 1003);
  // Without definitions the function answers 0 before it looks at the flag or the pattern, so a
  // caller that wants the shape tested must do that itself.
  EXPECT_EQ(SteuernummerVerifier::checkBundeseinheitlich("x", nullptr, muster, false), 0);
}

struct ThrowCase {
  const char* value;
  const char* message;
};

TEST(SteuernummerVerifierTest, BadDefinitionsThrow) {
  // clang-format off
  const ThrowCase cases[] = {
      {"9701012345678", "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12."},
      {"9501012345678", "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12."},
      {"9401012345678", "Das Negativmuster \"([0-9\" hat eine ungueltige Syntax."},
      {"9301012345678", "Parameter ist negativ."},
  };
  // clang-format on
  const FakeDefdatenSteuernummer d = definitionen();
  // The cases throw different exception types, so the common base is caught and the message
  // decides. If verify returned normally, ADD_FAILURE would record it.
  for (const ThrowCase& c : cases) {
    try {
      SteuernummerVerifier::getInstance().verify(c.value, &d);
      ADD_FAILURE() << c.value << " did not throw";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.message) << c.value;
    }
  }
  // The loop above does not pin the type, so the negative parameter is tested once more for
  // std::domain_error.
  EXPECT_THROW(SteuernummerVerifier::getInstance().verify("9301012345678", &d), std::domain_error);
}

TEST(SteuernummerVerifierTest, FailuresOfTheHostPassThroughTheCheck) {
  FakeDefdatenSteuernummer d = definitionen();
  d.werfen = true;
  EXPECT_THROW(SteuernummerVerifier::getInstance().verify("2216012345674", &d), std::runtime_error);
}

struct ConversionCase {
  const char* display;
  const char* intern;
};

// Display and federal forms of the same numbers: each converts into the other.
constexpr ConversionCase kRoundTrips[] = {
    {"16/123/45674@22", "2216012345674"},
    {"93815/08152@28", "2893081508152"},
    {"512/1234/5678@05", "0512012345678"},  // state number with a leading zero
    {"046/123/45673@30", "3046012345673"},  // layout with a prefix
};

TEST(SteuernummerVerifierTest, ConvertsBetweenDisplayAndFederalForm) {
  const FakeDefdatenSteuernummer d = definitionen();
  const SteuernummerVerifier& v = SteuernummerVerifier::getInstance();
  // toDisplay only converts valid numbers, so each pair needs a correct check digit: the digits of
  // 051201234567 add up to 36, remainder 3, and 11 - 3 gives 8. For state 05 the display shows
  // 512, whose first digit repeats the state number.
  for (const ConversionCase& c : kRoundTrips) {
    EXPECT_EQ(v.toIntern(c.display, &d), ConversionResult(c.intern, "")) << c.display;
    EXPECT_EQ(v.toDisplay(c.intern, &d), ConversionResult(c.display, "")) << c.intern;
  }
}

TEST(SteuernummerVerifierTest, MalformedDisplayValuesConvertToTheCatalogueText) {
  const char* const values[] = {
      "16/123/45674",  // no "@": reported like the others, not thrown
      "16/123/45674@",
      "16/123/45674@2x",
      "16/123/45674@22 ",
      "16-123-45674@22",
      "16/123/4567@22",
      "16/123/45674@77",   // no layout for the state
      "612/1234/5678@05",  // tax office does not begin with the state number
      "",
  };
  const FakeDefdatenSteuernummer d = definitionen();
  for (const char* value : values) {
    // The value comes back untouched, and the non-empty message is what marks the failure. The
    // placeholder for the field name stays in the text because the verifier is not told which
    // field it works for.
    EXPECT_EQ(SteuernummerVerifier::getInstance().toIntern(value, &d),
              ConversionResult(value,
                               "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer "
                               "angegeben."))
        << value;
  }
}

TEST(SteuernummerVerifierTest, DisplayOfAnInvalidNumberIsRefused) {
  const FakeDefdatenSteuernummer d = definitionen();
  // A wrong check digit, a number that is too short and an unknown tax office: toDisplay applies
  // the verification rules before it formats anything.
  for (const char* value : {"2216012345675", "22160123456", "2217012345674"}) {
    EXPECT_EQ(SteuernummerVerifier::getInstance().toDisplay(value, &d),
              ConversionResult(value, "Konvertiere nur gültige Steuernummmern."))
        << value;
  }
}

TEST(SteuernummerVerifierTest, ConversionWithoutDefinitionsThrows) {
  const std::string message =
      "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
      "(IMetafeld::convert)";
  const SteuernummerVerifier& v = SteuernummerVerifier::getInstance();
  // Both directions must refuse a missing definitions object with the same message, unlike verify,
  // which accepts nullptr.
  for (bool toDisplay : {false, true}) {
    try {
      toDisplay ? v.toDisplay("2216012345674", nullptr) : v.toIntern("16/123/45674@22", nullptr);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

TEST(SteuernummerVerifierTest, FailingHostMakesTheDisplayValueInvalid) {
  FakeDefdatenSteuernummer d = definitionen();
  d.werfen = true;
  // verify lets the host's exception through, but toIntern turns it into an ordinary failed
  // conversion: the value is returned with a message.
  EXPECT_EQ(SteuernummerVerifier::getInstance().toIntern("16/123/45674@22", &d).first,
            "16/123/45674@22");
  EXPECT_FALSE(SteuernummerVerifier::getInstance().toIntern("16/123/45674@22", &d).second.empty());
}

TEST(SteuernummerVerifierTest, DisplayPatternIsCompiledOncePerLayout) {
  const FakeFormatierung a(2, 3, 4, "", "/", "/", "");
  const FakeFormatierung b(2, 3, 4, "", "/", "/", "");
  const SteuernummerVerifier& v = SteuernummerVerifier::getInstance();
  // The layouts a and b are separate objects with equal contents. Equal addresses therefore show
  // that the compiled pattern is found by the layout's contents, not by its identity.
  EXPECT_EQ(&v.getAnzeigeMuster(a), &v.getAnzeigeMuster(b));
  EXPECT_NE(&v.getAnzeigeMuster(a),
            &v.getAnzeigeMuster(FakeFormatierung(3, 3, 4, "", "/", "/", "")));
}

}  // namespace
}  // namespace kalvorrules_54_0
