// The return period, the tax office, the tax number and the other details, through checkAll of
// the real validator over blocks that differ from the valid return in what each case names.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/uenstanmeldungbe_3/support/DatasetTestSupport.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace vopa_uenstanmeldungbe_3 {
namespace {

using namespace testing;

// The paths below are built from this string while the file's globals are initialised, which
// happens in order of definition, so it must stay above them.
const std::string kZeitraum = "/UENSTAnmeldungBE/Anmeldezeitraum/";
const std::string kJahr = kZeitraum + "Anm_Jahr";
const std::string kMonat = kZeitraum + "Anm_Monat";
const std::string kQuartal = kZeitraum + "Anm_vierteljaehrlich";
const std::string kArt = kZeitraum + "Anm_Art";
const std::string kFinanzamt = "/UENSTAnmeldungBE/Finanzamt";
const std::string kTestFA = "/UENSTAnmeldungBE/TestFA";
const std::string kStNr = "/UENSTAnmeldungBE/StNr/Steuernummer";
const std::string kMitwirkung = "/UENSTAnmeldungBE/SonstigeAngaben/Mitwirkung";
const std::string kAdressdaten = "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/";

// Each RuleText holds the rule's own path, its id and its message. The path names the group the
// rule belongs to; the field a finding points at is given separately, as in error(k1001, kJahr).
const RuleText k1001{"/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1001", "UENSTAnmeld_BE_1001",
                     "Bitte geben Sie das Jahr der Anmeldung an."};
const RuleText k1002{"/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1002", "UENSTAnmeld_BE_1002",
                     "Bitte geben Sie den Monat oder das Quartal der Anmeldung an."};
const RuleText k1003{
    "/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1003", "UENSTAnmeld_BE_1003",
    "Bitte geben Sie entweder nur den Monat oder nur das Quartal der Anmeldung an."};
const RuleText k1004{"/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1004", "UENSTAnmeld_BE_1004",
                     "Bitte wählen Sie im Feld \"Art der Anmeldung\" aus, ob es sich um eine "
                     "erstmalige oder um eine berichtigte Anmeldung handelt."};
const RuleText k1046{"/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1046", "UENSTAnmeld_BE_1046",
                     "Bitte geben Sie das korrekte Jahr der Anmeldung an."};
const RuleText k1052{"/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1052", "UENSTAnmeld_BE_1052",
                     "Eine monatliche Abgabe ist für den ausgewählten Zeitraum nicht möglich! Für "
                     "Veranlagungszeiträume ab dem 1. Januar 2026 ist Anmeldezeitraum allein das "
                     "Kalendervierteljahr."};
const RuleText k1044{"/UENSTAnmeldungBE/UENSTAnmeld_BE_1044_vopa", "UENSTAnmeld_BE_1044_vopa",
                     "Bitte geben Sie das Finanzamt an."};
const RuleText k1043{"/UENSTAnmeldungBE/UENSTAnmeld_BE_1043", "UENSTAnmeld_BE_1043",
                     "Bitte geben Sie das korrekte Finanzamt an."};
const RuleText k1045{"/UENSTAnmeldungBE/StNr/UENSTAnmeld_BE_1045", "UENSTAnmeld_BE_1045",
                     "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt "
                     "Marzahn-Hellersdorf möglich."};
const RuleText k1050{"/UENSTAnmeldungBE/UENSTAnmeld_BE_1050", "UENSTAnmeld_BE_1050",
                     "Bitte machen Sie Angaben zu den Bemessungsgrundlagen und der Anzahl der "
                     "Übernachtungen."};
const RuleText k1021{"/UENSTAnmeldungBE/SonstigeAngaben/UENSTAnmeld_BE_1021", "UENSTAnmeld_BE_1021",
                     "Bitte geben Sie an, ob eine dritte Person an der Ausfertigung der Anmeldung "
                     "mitwirkte. Wählen Sie hierzu \"Ja\" oder \"Nein\" aus."};
const RuleText k1049{"/UENSTAnmeldungBE/SonstigeAngaben/UENSTAnmeld_BE_1049", "UENSTAnmeld_BE_1049",
                     "Sie haben angegeben, dass eine dritte Person an der Ausfertigung der "
                     "Anmeldung mitgewirkt hat. Es fehlen jedoch Angaben dazu."};
const RuleText k1051{"/UENSTAnmeldungBE/SonstigeAngaben/UENSTAnmeld_BE_1051", "UENSTAnmeld_BE_1051",
                     "Sie haben angegeben, dass keine dritte Person an der Ausfertigung der "
                     "Anmeldung mitgewirkt hat. Es wurden jedoch Angaben dazu gemacht."};

// Findings are filtered by these ids before they are compared. A rule listed here must stay silent
// wherever a row does not expect it, while formal errors and rules outside the set go unnoticed. A
// new rule needs its id here as well, or its finding never reaches the comparison.
const std::set<std::string> kIds = {
    "UENSTAnmeld_BE_1001", "UENSTAnmeld_BE_1002", "UENSTAnmeld_BE_1003", "UENSTAnmeld_BE_1004",
    "UENSTAnmeld_BE_1046", "UENSTAnmeld_BE_1052", "UENSTAnmeld_BE_1043", "UENSTAnmeld_BE_1044_vopa",
    "UENSTAnmeld_BE_1045", "UENSTAnmeld_BE_1050", "UENSTAnmeld_BE_1021", "UENSTAnmeld_BE_1049",
    "UENSTAnmeld_BE_1051"};

// The valid return with the last monthly period and the years around the turn of the rate.
Values monatlich(const std::string& jahr) {
  // The quarter is taken out because a period with both month and quarter raises 1003.
  return with(with(without(gueltigeAnmeldung(), kQuartal), kMonat, "12"), kJahr, jahr);
}

// Keeps the values of the valid return that lie outside the location group. The search text has a
// slash on both sides, so it relies on the valid return writing its location as BMG without an
// index; a path with BMG[2] would stay in.
Values ohneStandort() {
  Values values;
  for (const Value& v : gueltigeAnmeldung()) {
    if (v.path.find("/BMG/") == std::string::npos) values.push_back(v);
  }
  return values;
}

// Adds the third person's details and leaves the Mitwirkung answer alone, so the caller decides
// whether the two agree: with "1" they do, with the answer of the valid return 1051 fires.
Values mitAdressdaten(Values values) {
  return values + Values{{kAdressdaten + "AnredeId", "2"},
                         {kAdressdaten + "Vorname", "Erika"},
                         {kAdressdaten + "Name", "Muster"},
                         {kAdressdaten + "Inlandsadresse/Plz", "10115"},
                         {kAdressdaten + "Inlandsadresse/Ort", "Berlin"},
                         {kAdressdaten + "Inlandsadresse/Str", "Torstraße"},
                         {kAdressdaten + "Inlandsadresse/HausNr", "5"}};
}

// The rows depend on what the valid return holds: a year, a quarter, a kind of return, a Finanzamt
// and a Mitwirkung answer, but no month, no TestFA and no address details. Adding a month
// therefore gives 1003, and removing the Finanzamt gives 1044. 1044 also fires with both offices
// set, so exactly one of them has to be given.
TEST(UenstHeadData, PeriodOfficeNumberAndDetailsFireOnTheirCases) {
  const struct {
    const char* name;
    Values values;
    std::vector<Finding> expected;
  } rows[] = {
      {"valid", gueltigeAnmeldung(), {}},
      // The mandatory check files the missing year as a formal error and so takes the field
      // out of the rules' view: 1001 answers only for a return without any period.
      {"no year in the period", without(gueltigeAnmeldung(), kJahr), {}},
      {"no period",
       without(without(without(gueltigeAnmeldung(), kJahr), kQuartal), kArt),
       {error(k1001, kJahr), error(k1002, kMonat), error(k1004, kArt)}},
      {"neither month nor quarter", without(gueltigeAnmeldung(), kQuartal), {error(k1002, kMonat)}},
      {"month and quarter", with(gueltigeAnmeldung(), kMonat, "04"), {error(k1003, kMonat)}},
      {"month alone in 2025", monatlich("2025"), {}},
      {"no kind of return", without(gueltigeAnmeldung(), kArt), {error(k1004, kArt)}},
      {"year 2013", with(gueltigeAnmeldung(), kJahr, "2013"), {error(k1046, kJahr)}},
      {"year 2014", with(gueltigeAnmeldung(), kJahr, "2014"), {}},
      {"neither office", without(gueltigeAnmeldung(), kFinanzamt), {error(k1044, kTestFA)}},
      {"both offices", with(gueltigeAnmeldung(), kTestFA, "1197"), {error(k1044, kTestFA)}},
      {"test office alone", with(without(gueltigeAnmeldung(), kFinanzamt), kTestFA, "1197"), {}},
      {"number of the test office",
       with(with(without(gueltigeAnmeldung(), kFinanzamt), kTestFA, "1197"), kStNr,
            "1197012345678"),
       {}},
      {"no location", ohneStandort(), {error(k1050, "/UENSTAnmeldungBE/BMG/BMG_Name")}},
      {"no answer on help", without(gueltigeAnmeldung(), kMitwirkung), {error(k1021, kMitwirkung)}},
      {"help without details",
       with(gueltigeAnmeldung(), kMitwirkung, "1"),
       {error(k1049, kMitwirkung)}},
      {"help with details", mitAdressdaten(with(gueltigeAnmeldung(), kMitwirkung, "1")), {}},
      {"no help with details", mitAdressdaten(gueltigeAnmeldung()), {error(k1051, kMitwirkung)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The reference date is fixed because 1046 depends on its year; with the current date the
    // outcome could change from one year to the next. The lower limit shows in the rows: 2014
    // passes and 2013 is refused.
    const ValidationRun run = Support::checkOn(row.values, 2025, 12, 31, 0);
    // The whole list is compared, order included, so a return without a period must give 1001,
    // 1002 and 1004 in just that order. An empty list means only that none of kIds was reported:
    // the return without a year still has its formal error.
    EXPECT_EQ(findingsOf(run, kIds), row.expected);
  }
}

// The year of the return against the year of the run's reference date, and the monthly period
// refused from 2026 on.
TEST(UenstHeadData, YearsAgainstTheReferenceDate) {
  // The upper limit for the year is the reference year itself: 2027 is refused against 2026 and
  // passes against 2027. 1052 does not depend on 1003, so 2026 with both month and quarter gives
  // two findings.
  const struct {
    const char* name;
    Values values;
    int referenzjahr;
    std::vector<Finding> expected;
  } rows[] = {
      {"the reference year", with(gueltigeAnmeldung(), kJahr, "2026"), 2026, {}},
      {"the year after", with(gueltigeAnmeldung(), kJahr, "2027"), 2026, {error(k1046, kJahr)}},
      {"the year after, a year later", with(gueltigeAnmeldung(), kJahr, "2027"), 2027, {}},
      {"2026 with a month", monatlich("2026"), 2026, {error(k1052, kJahr)}},
      {"2026 with a quarter", with(gueltigeAnmeldung(), kJahr, "2026"), 2026, {}},
      {"2026 with both",
       with(with(gueltigeAnmeldung(), kJahr, "2026"), kMonat, "01"),
       2026,
       {error(k1003, kMonat), error(k1052, kJahr)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Only the years are compared. monatlich("2026") is December 2026, later than 30 June 2026,
    // yet 1046 stays silent and 1052 is the only finding.
    const ValidationRun run = Support::checkOn(row.values, row.referenzjahr, 6, 30, 0);
    EXPECT_EQ(findingsOf(run, kIds), row.expected);
  }
}

// The tax number's first four characters name the office; only the offices of the return pass.
// The Steuernummer verifier of the formal check does not look at the office, so these values
// reach the rule.
TEST(UenstHeadData, TaxNumberOfTheOfficeOnly) {
  // The rule looks at the number alone: 1197 passes although the return still names its Finanzamt
  // and no TestFA.
  const struct {
    const char* steuernummer;
    std::vector<Finding> expected;
  } rows[] = {
      {"1134012345678", {error(k1045, kStNr)}},
      {"1133012345678", {}},
      {"1197012345678", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.steuernummer);
    const ValidationRun run = Support::check(with(gueltigeAnmeldung(), kStNr, row.steuernummer), 0);
    EXPECT_EQ(findingsOf(run, kIds), row.expected);
    // A formal error would take the number out of the rules' view, and 1045 would then be silent
    // for the wrong reason. This check shows that the silence for 1133 and 1197 is the rule's own
    // answer.
    EXPECT_EQ(findingsOf(run, "formalePruefung"), std::vector<Finding>{});
  }
}

// The year's mandatory check runs before the rules in every rule kind; its formal error is filed
// under the kinds with error rules and only marked under hints or none. A period without any
// value asks for nothing.
TEST(UenstHeadData, MandatoryYearOfAnExistingPeriod) {
  for (const int regelart : {0, 3}) {
    SCOPED_TRACE(regelart);
    const ValidationRun run = Support::check(without(gueltigeAnmeldung(), kJahr), regelart);
    const std::vector<Finding> formal = findingsOf(run, "mandatoryField");
    // Guards formal[0] below. A failed ASSERT leaves the whole test, so the checks after the loop
    // would not run either.
    ASSERT_EQ(formal.size(), 1u);
    EXPECT_EQ(formal[0].field, kJahr);
    EXPECT_TRUE(formal[0].isError);
    EXPECT_TRUE(kalvorrules_54_0::testing::isTextOf(94, formal[0].text)) << formal[0].text;
  }
  for (const int regelart : {1, 2}) {
    EXPECT_EQ(
        findingsOf(Support::check(without(gueltigeAnmeldung(), kJahr), regelart), "mandatoryField"),
        std::vector<Finding>{})
        << regelart;
  }
  // Year, quarter and kind of return are all that the valid return has in its period. Taking out
  // the year alone would leave the period in place and the year mandatory.
  const Values ohneZeitraum = without(without(without(gueltigeAnmeldung(), kJahr), kQuartal), kArt);
  EXPECT_EQ(findingsOf(Support::check(ohneZeitraum, 0), "mandatoryField"), std::vector<Finding>{});
}

}  // namespace
}  // namespace vopa_uenstanmeldungbe_3
