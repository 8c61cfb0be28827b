/*
 * Exercises the file numbers (Aktenzeichen) of several German states in both directions: verify
 * judges the internal form, toIntern builds it from the display form with its state code, and
 * toDisplay goes back. Layout and check-digit procedure depend on the state number that the
 * internal form begins with. All three operations need the host's definitions, which a fake
 * supplies; they can also admit tax offices beyond the built-in tables. The last tests cover the
 * helpers that build the office tables and translate the display patterns.
 */
#include "kalvorrules/verifiers/EWAzVerifier.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/kalvorrules/verifiers/fakes/FakeDefdatenSteuernummer.h"

namespace kalvorrules_54_0 {
namespace {

using fakes::FakeDefdatenSteuernummer;

// Hamburg's tax-number definitions serve the file numbers of procedure 3.
FakeDefdatenSteuernummer definitionen() {
  FakeDefdatenSteuernummer d = fakes::hamburg();
  // The lower-case by is here on purpose: when @by is refused later, the refusal comes from the
  // verifier's own pattern and not from the host. SL is left out so that a well-formed but
  // unaccepted code can be tested.
  d.laenderkuerzel = {"BY", "BB", "HE", "HH", "NI", "NW", "by"};
  return d;
}

struct VerifyCase {
  const char* value;
  std::int32_t expected;
};

// The id tells which check refused: 1601 for form or state, 1602 for the tax office, 1603 for the
// check digit, 1606 for the marker. In 9102412345678901233 the office is 9102, the marker 4, and
// the last of the fourteen digits after it is the check digit. The marker depends on the state:
// Hamburg has 0, so a 4 there gives 1606.
TEST(EWAzVerifierTest, VerifiesFileNumbersOfEachProcedure) {
  // clang-format off
  const VerifyCase cases[] = {
      {"9102412345678901233", 0},     // Bayern, procedure 0, office from the 91 table
      {"9102412345678901234", 1603},
      {"9102012345678901233", 1606},  // marker 0 instead of 4
      {"9199412345678901230", 1602},  // office outside the table, host does not accept it
      {"3046412345678901236", 0},     // Brandenburg, procedure 0
      {"2601412345678901236", 0},     // Hessen, procedure 1
      {"2601412345678901235", 1603},
      {"2313412345678901231", 0},     // Niedersachsen, procedure 2
      {"2313412345678901232", 1603},
      {"510151231567899", 0},         // Nordrhein-Westfalen, procedure 4
      {"510151231567898", 1603},
      {"510151232567899", 1601},      // ninth character neither 1 nor 3
      {"2216012345674", 0},           // Hamburg: the tax-number check
      {"2216012345675", 1603},
      {"2216412345674", 1606},
      {"2171000012345", 1601},        // Schleswig-Holstein district 000
      {"2171089912345", 1601},        // ... and 899
      {"91024123456789012", 1601},    // too short for Bayern
      {"91024123456789012330", 1601},
      {"1202412345678901233", 1601},  // no state 12
      {"x102412345678901233", 1601},
      {"", 1601},
  };
  // clang-format on
  const FakeDefdatenSteuernummer d = definitionen();
  for (const VerifyCase& c : cases) {
    EXPECT_EQ(EWAzVerifier::getInstance().verify(c.value, &d), c.expected) << c.value;
  }
}

TEST(EWAzVerifierTest, HostMayAcceptAnOfficeOutsideTheTable) {
  FakeDefdatenSteuernummer d = definitionen();
  // The number is the one that gave 1602 above. Once the host accepts 9199 it passes, which also
  // shows that its check digit was right and the office alone was refused.
  d.zugelasseneFinanzaemter.insert(9199);
  EXPECT_EQ(EWAzVerifier::getInstance().verify("9199412345678901230", &d), 0);
}

struct ConversionCase {
  const char* display;
  const char* intern;
};

// The state code replaces digits that the display form leaves out. For 102-123-4567-890-123-3@BY
// the separators go, 9 is put before 102 and the marker 4 after it, which gives
// 9102412345678901233. For 16-123-45674@HH it is 22 before and 0 after the 16. Separators may be
// mixed or absent.
TEST(EWAzVerifierTest, DisplayFormsConvertToTheInternalForm) {
  // clang-format off
  const ConversionCase cases[] = {
      {"102-123-4567-890-123-3@BY", "9102412345678901233"},
      {"102/123/4567/890/123/3@BY", "9102412345678901233"},
      {"102 123.4567-890/123-3@BY", "9102412345678901233"},
      {"10212345678901233@BY", "9102412345678901233"},
      {"046-123-4567-890-123-6@BB", "3046412345678901236"},
      {"101-123-1-56789-9@NW", "510151231567899"},
      {"16-123-45674@HH", "2216012345674"},
  };
  // clang-format on
  const FakeDefdatenSteuernummer d = definitionen();
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(EWAzVerifier::getInstance().toIntern(c.display, &d), ConversionResult(c.intern, ""))
        << c.display;
  }
}

TEST(EWAzVerifierTest, MalformedDisplayFormsAreInvalid) {
  const char* const values[] = {
      "102--123-4567-890-123-3@BY",  // two separators in a row
      "102-123-4567-890-123-3@by",   // code in lower case, though the host takes it
      "102-123-4567-890-123@BY",     // a digit short
      "102-123-4567-890-123-3@",
      "102-123-4567-890-123-3@SL",  // code the host does not accept
      "146-123-4567-890-123-6@BB",  // office does not begin with the state number
      "BY",
      "",
  };
  const FakeDefdatenSteuernummer d = definitionen();
  for (const char* value : values) {
    // A refused text comes back unchanged beside the message, so callers must look at the message
    // to tell failure from success.
    EXPECT_EQ(EWAzVerifier::getInstance().toIntern(value, &d),
              ConversionResult(value, "Sie haben ein ungültiges Aktenzeichen angegeben."))
        << value;
  }
}

TEST(EWAzVerifierTest, DisplayAndBackGivesTheInternalForm) {
  // clang-format off
  const ConversionCase cases[] = {
      {"10212345678901233@BY", "9102412345678901233"},
      {"04612345678901236@BB", "3046412345678901236"},
      {"1011231567899@NW", "510151231567899"},
      {"1612345674@HH", "2216012345674"},
  };
  // clang-format on
  const FakeDefdatenSteuernummer d = definitionen();
  const EWAzVerifier& v = EWAzVerifier::getInstance();
  for (const ConversionCase& c : cases) {
    // The display form is written without separators, which is why these rows differ from the ones
    // above; toIntern must accept it as it stands.
    EXPECT_EQ(v.toDisplay(c.intern, &d), ConversionResult(c.display, "")) << c.intern;
    EXPECT_EQ(v.toIntern(c.display, &d), ConversionResult(c.intern, "")) << c.display;
  }
}

TEST(EWAzVerifierTest, DisplayOfAnInvalidFileNumberIsRefused) {
  const FakeDefdatenSteuernummer d = definitionen();
  // One value each with a wrong check digit, a wrong marker and a wrong length: toDisplay verifies
  // before it converts and hands the value back on failure.
  for (const char* value : {"9102412345678901234", "9102012345678901233", "12"}) {
    EXPECT_EQ(EWAzVerifier::getInstance().toDisplay(value, &d),
              ConversionResult(value,
                               "Konvertiere nur gültige Aktenzeichen. Sie haben ein ungültiges "
                               "Aktenzeichen angegeben."))
        << value;
  }
}

TEST(EWAzVerifierTest, EveryOperationNeedsDefinitions) {
  const EWAzVerifier& v = EWAzVerifier::getInstance();
  for (int operation = 0; operation < 3; ++operation) {
    try {
      // The inputs are valid for their operation, so only the null definitions can cause the
      // exception. The casts to void give the branches one common type, as verify and the
      // conversions return different ones.
      operation == 0   ? (void)v.verify("9102412345678901233", nullptr)
      : operation == 1 ? (void)v.toIntern("10212345678901233@BY", nullptr)
                       : (void)v.toDisplay("9102412345678901233", nullptr);
      ADD_FAILURE() << "operation " << operation << " did not throw";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
  }
}

TEST(EWAzVerifierTest, TaxOfficeTablesPerBundeslandNumber) {
  EXPECT_EQ(EWAzVerifier::createBundesfinanzamtsnummern(22), std::set<std::int32_t>{2216});
  EXPECT_EQ(EWAzVerifier::createBundesfinanzamtsnummern(10),
            (std::set<std::int32_t>{1010, 1055, 1060}));
  // 1100-1114, 1116-1127, 1129-1137, 1139-1190, 1192-1199: all but 1115, 1128, 1138 and 1191.
  const std::set<std::int32_t> berlin = EWAzVerifier::createBundesfinanzamtsnummern(11);
  // The ranges above hold 15, 12, 9, 52 and 8 numbers, 96 together.
  EXPECT_EQ(berlin.size(), 96u);
  EXPECT_FALSE(berlin.contains(1115));
  EXPECT_TRUE(berlin.contains(1199));
  try {
    EWAzVerifier::createBundesfinanzamtsnummern(12);
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Die übergebene Bundeslandnummer \"12\" ist nicht gültig");
  }
}

TEST(EWAzVerifierTest, PseudoPatternsTranslateToWholeTextPatterns) {
  // Z takes a digit, 9 only itself, B an upper-case letter, and the hyphen at most one separator
  // out of hyphen, slash, dot and space. The bar separates alternatives, so 1@X matches through
  // Z@B. The whole text has to match: 129@HHH fails on its extra letter.
  const Regex muster = EWAzVerifier::compilePseudoRegex("ZZ-9@BB|Z@B");
  for (const char* text : {"129@HH", "12-9@HH", "12/9@HH", "12.9@HH", "12 9@HH", "1@X"}) {
    EXPECT_TRUE(RegexMatcher(text, muster).matches()) << text;
  }
  for (const char* text : {"128@HH", "12--9@HH", "12_9@HH", "129@hh", "129@HHH"}) {
    EXPECT_FALSE(RegexMatcher(text, muster).matches()) << text;
  }
  try {
    // A character without a meaning in this notation throws instead of being taken literally, so a
    // mistyped pattern shows up when it is compiled.
    EWAzVerifier::compilePseudoRegex("ZZ+Z");
    ADD_FAILURE() << "no exception";
  } catch (const std::domain_error& e) {
    EXPECT_STREQ(e.what(), "Unhandled character in pseudo-regex encountered: '+'");
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
