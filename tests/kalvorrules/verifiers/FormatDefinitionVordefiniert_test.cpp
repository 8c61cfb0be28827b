/*
 * Exercises a field format built from a minimum length, a maximum length and a type name. Field
 * checks go through FormatCheckRun, which keeps the findings so that the result, the last key, the
 * last text and the count can be compared. Direct calls to verifyValue ask for the type's own
 * verdict, with no length limits and no report. The remaining tests cover the parameters the
 * format answers, its text comparison, and the conversion of a tax number between its two forms.
 */
#include "kalvorrules/verifiers/FormatDefinitionVordefiniert.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>
#include <string>

#include "tests/kalvorrules/formats/FormatCheckRun.h"
#include "tests/kalvorrules/verifiers/fakes/FakeDefdatenSteuernummer.h"

namespace kalvorrules_54_0 {
namespace {

using testing::FormatCheckRun;

// A valid address of n characters.
std::string adresse(std::size_t n) { return std::string(n - 7, 'a') + "@bsp.de"; }

// One field check with its expected outcome. A limit of -1 switches that side of the length test
// off. For an accepted value, key and text stay empty, and only the key is still compared.
struct LengthCase {
  std::int32_t minLength;
  std::int32_t maxLength;
  std::string value;
  std::int32_t expected;
  const char* key;
  // The text after the field's path.
  const char* text;
};

TEST(FormatDefinitionVordefiniertTest, TestsTheLengthOfAcceptedAddresses) {
  const LengthCase cases[] = {
      {-1, 128, adresse(128), 0, "", ""},
      {-1, 128, adresse(129), 1, "stringZuLang", "$' darf maximal 128 Zeichen enthalten."},
      {10, -1, adresse(9), 1, "stringZuKurz", "$' muss mindestens 10 Zeichen enthalten."},
      {10, -1, adresse(10), 0, "", ""},
      {10, 128, "a@de", 1, "stringZuKurz", "$' muss mindestens 10 Zeichen enthalten."},
      {-1, 10, "\xC3\xA4@bsp.de", 1, "ungueltigeEmail", "$': ungültige E-Mail-Adresse."},
  };
  for (const LengthCase& c : cases) {
    // A fresh run for each case keeps the key of an earlier finding from leaking into the next
    // comparison.
    FormatCheckRun run;
    const FormatDefinitionVordefiniert format(c.minLength, c.maxLength, "EMail");
    EXPECT_EQ(run.check(format, c.value), c.expected) << c.value;
    EXPECT_EQ(run.lastKey(), c.key) << c.value;
    if (c.expected != 0) {
      // The address text opens with "Feld", the length texts with "Das Feld". Wrapping the literal
      // in std::string makes this a comparison of contents instead of pointers.
      const std::string kopf = c.key == std::string("ungueltigeEmail") ? "Feld '$" : "Das Feld '$";
      EXPECT_EQ(run.lastText(), kopf + run.path() + c.text) << c.value;
    }
  }
}

TEST(FormatDefinitionVordefiniertTest, VerifierFindingsReportTheCatalogueText) {
  FormatCheckRun run;
  // The first value has 12 characters against limits of 13, yet the one finding carries the
  // verifier's key and not "stringZuKurz". For this type the verifier's message is the one the
  // user sees.
  const FormatDefinitionVordefiniert format(13, 13, "Steuernummer");
  EXPECT_EQ(run.check(format, "221601234567"), 1);
  EXPECT_EQ(run.lastKey(), "ungueltigeSteuernummer");
  EXPECT_EQ(run.lastText(),
            "Feld '$" + run.path() + "$': Sie haben eine ungültige Steuernummer angegeben.");
  EXPECT_EQ(run.check(format, "2216012345674"), 0);
  // The run spans both checks, so a count of 1 proves that the valid number added no finding.
  EXPECT_EQ(run.count(), 1u);
}

TEST(FormatDefinitionVordefiniertTest, TestIdentificationNumberReportsUnderItsOwnKey) {
  const FormatDefinitionVordefiniert format(11, 11, "IDNr");
  FormatCheckRun run;
  // A test number is told apart from an invalid one by the result 2 instead of 1, as well as by
  // its key.
  EXPECT_EQ(run.check(format, "01234567804"), 2);
  EXPECT_EQ(run.lastKey(), "testIDNummer");
  EXPECT_EQ(run.check(format, "0123456780"), 1);
  EXPECT_EQ(run.lastKey(), "ungueltigeIDNummer");
  // verifyValue does not make that distinction: the number that gives 2 in the field check gives 1
  // here.
  EXPECT_EQ(format.verifyValue("01234567804", nullptr), 1);
}

TEST(FormatDefinitionVordefiniertTest, SuppressedFindingsKeepTheirResult) {
  FormatCheckRun run;
  // The third argument of check suppresses the report. One value fails the address check, the
  // other has 11 characters against a maximum of 10, so both sources of findings are covered.
  EXPECT_EQ(run.check(FormatDefinitionVordefiniert(-1, 128, "EMail"), "x@local", true), 1);
  EXPECT_EQ(run.check(FormatDefinitionVordefiniert(-1, 10, "EMail"), adresse(11), true), 1);
  EXPECT_EQ(run.count(), 0u);
}

TEST(FormatDefinitionVordefiniertTest, UnknownTypeFailsAtTheFirstCheckNotBefore) {
  // Type names are case-sensitive: "iban" is unknown, while "IBAN" is accepted further down.
  // Construction must succeed even so, because the name is only resolved when a value is checked.
  const FormatDefinitionVordefiniert format(-1, -1, "iban");
  FormatCheckRun run;
  try {
    run.check(format, "DE");
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ");
  }
  // A second call through the other entry point must throw again; the first failure leaves nothing
  // behind that would let it pass.
  EXPECT_THROW(format.verifyValue("DE", nullptr), std::runtime_error);
}

TEST(FormatDefinitionVordefiniertTest, VerifyValueAnswersWithoutReporting) {
  const FormatDefinitionVordefiniert format(-1, -1, "EMail");
  EXPECT_EQ(format.verifyValue("info@example.de", nullptr), 0);
  EXPECT_EQ(format.verifyValue("info@example.local", nullptr), 1);
  EXPECT_EQ(FormatDefinitionVordefiniert(-1, -1, "IBAN").verifyValue("DE00", nullptr), 1);
  // The length limits belong to the field check only.
  EXPECT_EQ(FormatDefinitionVordefiniert(-1, 5, "EMail").verifyValue(adresse(20), nullptr), 0);
}

TEST(FormatDefinitionVordefiniertTest, AnswersItsParameters) {
  const FormatVordefiniertDef def = {13, 13, "Steuernummer"};
  const FormatDefinitionVordefiniert format(def);
  // any_cast by value needs the exact stored type, so these lines also fix the types: std::string
  // for the name and std::int32_t for the limits. Anything else would throw bad_any_cast.
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "Steuernummer");
  EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert("MinLaenge")), 13);
  EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert("MaxLaenge")), 13);
  // A parameter this format does not have is answered with an empty any, not with an exception.
  EXPECT_TRUE(format.getWert("Nachkommastellen").empty());
  EXPECT_EQ(format.getTypeCode(), 6);
  EXPECT_EQ(format.getLeerwert(nullptr, nullptr), "");
  EXPECT_EQ(format.getTypeName(), "Steuernummer");
}

TEST(FormatDefinitionVordefiniertTest, ComparesTextsIgnoringCase) {
  const FormatDefinitionVordefiniert format(-1, -1, "EMail");
  EXPECT_EQ(format.compare("A@B.DE", "a@b.de"), 0);
  EXPECT_EQ(format.compare("a@b.de", "b@b.de"), -1);
  // When one text is the beginning of the other, the longer one sorts last, whatever the case of
  // its letters.
  EXPECT_EQ(format.compare("a@b.dex", "A@B.DE"), 1);
}

TEST(FormatDefinitionVordefiniertTest, ConvertKeepsOnlyTheText) {
  const DarstellungsInformation info = testing::information({{"KonvertiereSteuernummer", "j"}});
  const DarstellungsOptionen options('.', &info, 2024);
  const fakes::FakeDefdatenSteuernummer hamburg = fakes::hamburg();
  const FormatDefinitionVordefiniert format(13, 13, "Steuernummer");
  // The flag selects the direction: false reads the display form, true produces it. In
  // "16/123/45674@22" the state 22 moves to the front, 16 follows, a 0 is inserted, then come 123
  // and 45674, which gives 2216012345674.
  EXPECT_EQ(format.convert("16/123/45674@22", &options, false, &hamburg), "2216012345674");
  EXPECT_EQ(format.convert("2216012345674", &options, true, &hamburg), "16/123/45674@22");
  // A failed conversion gives the value back; its message is dropped.
  EXPECT_EQ(format.convert("16/123/45674", &options, false, &hamburg), "16/123/45674");
  EXPECT_EQ(format.convert("", &options, false, &hamburg), "");
}

}  // namespace
}  // namespace kalvorrules_54_0
