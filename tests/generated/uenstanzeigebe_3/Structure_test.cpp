// The structural checks: mandatory fields of present containers and unique attachment names, as
// formal errors of every run before any plausibility rule.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanzeigebe_3::testing {
namespace {

const std::string kGewuenscht = "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht";
// Added to the attachment cases so that their reply part is complete and brings no mandatoryField
// error of its own.
const Values kRueckmeldung{{kGewuenscht, "true"}};

// Builds the line that brief gives for a finding: F for an error, the rule id, the field path. The
// comparison is on whole strings, so both helpers have to follow a change of that form.
std::string pflicht(const std::string& feld) { return "F mandatoryField " + feld; }
std::string eindeutig(int n) { return "F uniqueIndex " + attachmentField(n, "Dateibezeichnung"); }

// One row: the values put in and the formal errors expected, in the order the run files them, as
// the vectors are compared element by element.
struct Fall {
  const char* name;
  Values werte;
  std::vector<std::string> erwartet;
};
// Found by googletest through the namespace of Fall, where it has to stay; a failing row then
// shows its name instead of the raw bytes of the struct.
void PrintTo(const Fall& fall, std::ostream* out) { *out << fall.name; }

class StrukturUENSTAnzeigeBE : public ::testing::TestWithParam<Fall> {};

// The findings of the checks where errors are asked for. The checks run in every kind (the rule
// lists' tests show it); a run without errors files no formal error.
TEST_P(StrukturUENSTAnzeigeBE, ReportsExactlyTheFormalErrorsOfTheChecks) {
  for (const int regelart : {0, 1, 2, 3}) {
    SCOPED_TRACE(regelart);
    std::vector<std::string> formal;
    for (const Finding& befund : Support::check(GetParam().werte, regelart).findings) {
      // Other rules may fire too, since several rows hold attachments without the rest of a
      // notification; their findings are passed over.
      if (befund.ruleId == "mandatoryField" || befund.ruleId == "uniqueIndex") {
        EXPECT_TRUE(befund.isError);
        formal.push_back(brief(befund));
      }
    }
    // Kinds 0 and 3 ask for errors; in 1 and 2 the list has to be empty even for rows with
    // expected errors.
    const bool fehlerGefragt = regelart == 0 || regelart == 3;
    EXPECT_EQ(formal, fehlerGefragt ? GetParam().erwartet : std::vector<std::string>{});
  }
}

const std::string kBeratung = "/UENSTAnzeigeBE/StlBeratung/Beratung_j_n";

// A mandatory field is demanded only where its container holds something: no tax adviser data
// gives no error, an adviser's name without the answer gives one. A repeated name is reported on
// each attachment that bears it, so a, b, a gives 1 and 3 and leaves out 2. Two missing names do
// not count as equal: they give two mandatoryField errors and no uniqueIndex.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StrukturUENSTAnzeigeBE,
    ::testing::Values(Fall{"complete notification", validNotification(), {}},
                      Fall{"no tax adviser data", without(validNotification(), kBeratung), {}},
                      Fall{"tax adviser data without the answer",
                           without(validNotification(), kBeratung) +
                               Values{{"/UENSTAnzeigeBE/StlBeratung/Adressdaten/Name", "Kluge"}},
                           {pflicht(kBeratung)}},
                      Fall{"reply part without the request",
                           Values{{"/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung",
                                   "info@example.org"}} +
                               attachment(1, "a", "application/pdf", "QUJD", "3"),
                           {pflicht(kGewuenscht)}},
                      Fall{"no reply part", attachment(1, "a", "application/pdf", "QUJD", "3"), {}},
                      Fall{"the second of three attachments without a type",
                           kRueckmeldung + attachment(1, "a", "application/pdf", "QUJD", "3") +
                               attachment(2, "b", "", "QUJD", "3") +
                               attachment(3, "c", "application/pdf", "QUJD", "3"),
                           {pflicht(attachmentField(2, "Dateityp"))}},
                      Fall{"an attachment without name and type",
                           kRueckmeldung + attachment(1, "", "", "QUJD", "3"),
                           {pflicht(attachmentField(1, "Dateibezeichnung")),
                            pflicht(attachmentField(1, "Dateityp"))}},
                      Fall{"names a, b, a",
                           kRueckmeldung + attachment(1, "a", "application/pdf", "QUJD", "3") +
                               attachment(2, "b", "application/pdf", "QUJD", "3") +
                               attachment(3, "a", "application/pdf", "QUJD", "3"),
                           {eindeutig(1), eindeutig(3)}},
                      Fall{"names a, a, a",
                           kRueckmeldung + attachment(1, "a", "application/pdf", "QUJD", "3") +
                               attachment(2, "a", "application/pdf", "QUJD", "3") +
                               attachment(3, "a", "application/pdf", "QUJD", "3"),
                           {eindeutig(1), eindeutig(2), eindeutig(3)}},
                      Fall{"names a, b, d",
                           kRueckmeldung + attachment(1, "a", "application/pdf", "QUJD", "3") +
                               attachment(2, "b", "application/pdf", "QUJD", "3") +
                               attachment(3, "d", "application/pdf", "QUJD", "3"),
                           {}},
                      Fall{"two attachments without a name",
                           kRueckmeldung + attachment(1, "", "application/pdf", "QUJD", "3") +
                               attachment(2, "", "application/pdf", "QUJD", "3"),
                           {pflicht(attachmentField(1, "Dateibezeichnung")),
                            pflicht(attachmentField(2, "Dateibezeichnung"))}}));

// The checks stop at the attachment maximum: a 21st attachment is never visited by them.
TEST(StrukturUENSTAnzeigeBE, AttachmentsBeyondTheTwentiethAreNotVisited) {
  Values werte = kRueckmeldung;
  for (int n = 1; n <= 20; ++n) {
    // The names A1 to A20 all differ and the types are filled, so the first twenty bring neither
    // formal error.
    werte = werte + attachment(n, "A" + std::to_string(n), "application/pdf", "QUJD", "3");
  }
  werte = werte + attachment(21, "", "", "QUJD", "3");
  for (const Finding& befund : Support::check(werte, 2).findings) {
    EXPECT_NE(befund.ruleId, "mandatoryField") << ::testing::PrintToString(befund);
  }
}

// The text of a missing mandatory field is the catalogue's.
TEST(StrukturUENSTAnzeigeBE, AMissingMandatoryFieldIsAFormalErrorWithTheCataloguesText) {
  // Dropping the answer alone would leave the tax adviser part empty and lift the demand for it;
  // the added Name keeps the part present.
  const ValidationRun lauf =
      Support::check(without(validNotification(), kBeratung) +
                         Values{{"/UENSTAnzeigeBE/StlBeratung/Adressdaten/Name", "K"}},
                     0);
  const auto befunde = findingsOf(lauf, "mandatoryField");
  // Ends the test on any other count, as the lines below read element 0.
  ASSERT_EQ(befunde.size(), 1u) << ::testing::PrintToString(lauf.findings);
  EXPECT_EQ(befunde[0].rulePath, "formalePruefung");
  EXPECT_NE(befunde[0].text.find("Beratung_j_n"), std::string::npos) << befunde[0].text;
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3::testing
