// The rules of the locations: complete in themselves, totals equal to their counts, values in
// the fields of the rate the year calls for; through checkAll of the real validator.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/uenstanmeldungbe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanmeldungbe_3 {
namespace {

using namespace testing;

const std::string kJahr = "/UENSTAnmeldungBE/Anmeldezeitraum/Anm_Jahr";

// Field of location n as the block and the findings write it.
std::string am(int n, const std::string& feld) {
  // Location 1 is written without an index and later ones with it: am(1, "BMG_Name") gives
  // /UENSTAnmeldungBE/BMG/BMG_Name and am(2, "BMG_Name") gives /UENSTAnmeldungBE/BMG[2]/BMG_Name.
  // The expected findings use the same spelling, so a [1] would not match.
  return "/UENSTAnmeldungBE/BMG" + (n == 1 ? std::string() : "[" + std::to_string(n) + "]") + "/" +
         feld;
}

// A return of 2025 whose locations hold only the given values.
Values standorte(const Values& werte, const std::string& jahr = "2025") {
  // The valid return's own location is dropped first, so that findings on locations come from the
  // row's values alone. werte is appended as it stands and must carry full paths, as am() builds
  // them.
  Values values;
  for (const Value& v : gueltigeAnmeldung()) {
    if (v.path.find("/BMG/") == std::string::npos) values.push_back(v);
  }
  return with(values, kJahr, jahr) + werte;
}

// Four rules share each of these two texts, so the text alone does not tell which sum or number is
// missing; the id and the field do.
constexpr const char* kSumme = "Bitte geben Sie die Summe der Ersatzbemessungsgrundlagen ein.";
constexpr const char* kAnzahl =
    "Bitte geben Sie die Anzahl der Übernachtungen zur vorangegangenen Angabe ein.";
const RuleText k1005{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1005", "UENSTAnmeld_BE_1005",
                     "Bitte geben Sie den Namen und die Anschrift des Standorts an."};
// The ids run in pairs: 08 asks for a missing sum, 09 for a missing number. The leading digits
// choose the fields: 10 without expense, 11 the same at 5 %, 12 with expense, 13 with expense at 5
// %.
const RuleText k1008{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1008", "UENSTAnmeld_BE_1008", kSumme};
const RuleText k1009{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1009", "UENSTAnmeld_BE_1009", kAnzahl};
const RuleText k1108{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1108", "UENSTAnmeld_BE_1108", kSumme};
const RuleText k1109{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1109", "UENSTAnmeld_BE_1109", kAnzahl};
const RuleText k1208{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1208", "UENSTAnmeld_BE_1208", kSumme};
const RuleText k1209{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1209", "UENSTAnmeld_BE_1209", kAnzahl};
const RuleText k1308{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1308", "UENSTAnmeld_BE_1308", kSumme};
const RuleText k1309{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1309", "UENSTAnmeld_BE_1309", kAnzahl};
const RuleText k1010{
    "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1010", "UENSTAnmeld_BE_1010",
    "Bitte geben Sie die korrekte Gesamtanzahl der steuerpflichtigen Übernachtungen ein."};
const RuleText k1012{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1012", "UENSTAnmeld_BE_1012",
                     "Bitte geben Sie die korrekte Gesamtanzahl aller Übernachtungen ein."};
const RuleText k1022{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1022", "UENSTAnmeld_BE_1022",
                     "Es wurde die Gesamtanzahl der steuerpflichtigen Übernachtungen eingegeben, "
                     "jedoch nicht die Einzelangaben."};
const RuleText k1023{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1023", "UENSTAnmeld_BE_1023",
                     "Es wurden Einzelangaben gemacht, es fehlt jedoch die Gesamtanzahl der "
                     "steuerpflichtigen Übernachtungen."};
const RuleText k1024{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1024", "UENSTAnmeld_BE_1024",
                     "Es wurde die Gesamtanzahl aller Übernachtungen eingegeben, jedoch nicht die "
                     "Einzelangaben."};
const RuleText k1025{
    "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1025", "UENSTAnmeld_BE_1025",
    "Es wurden Einzelangaben gemacht, es fehlt jedoch die Gesamtanzahl aller Übernachtungen."};
const RuleText k1053{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1053", "UENSTAnmeld_BE_1053",
                     "Der Steuersatz in Höhe von 5 % kommt nur in Frage, soweit die "
                     "Übergangsregelung gemäß § 12 Abs. 2 bzw. 3 ÜnStG Anwendung findet."};
const RuleText k1054{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1054", "UENSTAnmeld_BE_1054",
                     "Der von Ihnen ausgewählte Anmeldungszeitraum betrifft das Jahr 2024 oder "
                     "früher. Hier galt der Steuersatz i. H. v. 5 %."};
const RuleText k1068{"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1068", "UENSTAnmeld_BE_1068",
                     "Es wurden keine Angaben zur Summe der Bemessungsgrundlagen gemacht."};

// Name and address of location n.
Values benannt(int n) {
  // With both values given 1005 stays silent, so the tests of other rules build on this.
  // benannt(2) gives "Standort 2" and "Torstraße 2" in BMG[2].
  return {{am(n, "BMG_Name"), "Standort " + std::to_string(n)},
          {am(n, "BMG_Anschrift"), "Torstraße " + std::to_string(n)}};
}

TEST(UenstLocations, EachLocationGivesNameAddressAndEachSumWithItsNumber) {
  // Limits the comparison to the completeness rules. Some rows give counts without totals, which
  // raises findings of other rules as well, such as 1023 for a number with expense; those belong
  // to the next test.
  const std::set<std::string> ids = {
      "UENSTAnmeld_BE_1005", "UENSTAnmeld_BE_1008", "UENSTAnmeld_BE_1009",
      "UENSTAnmeld_BE_1108", "UENSTAnmeld_BE_1109", "UENSTAnmeld_BE_1208",
      "UENSTAnmeld_BE_1209", "UENSTAnmeld_BE_1308", "UENSTAnmeld_BE_1309"};
  // 1005 points at BMG_Name even when the name is there and the address is missing. A sum and its
  // number are judged as a pair of their own: a current sum does not excuse the missing 5 % sum in
  // 1108. A value of "0" counts as given, so a zero number still asks for its sum.
  const struct {
    const char* name;
    Values values;
    std::vector<Finding> expected;
  } rows[] = {
      {"address only",
       {{am(1, "BMG_Anschrift"), "Torstraße 1"}},
       {error(k1005, am(1, "BMG_Name"))}},
      {"name only", {{am(1, "BMG_Name"), "Mitte"}}, {error(k1005, am(1, "BMG_Name"))}},
      {"name and address", benannt(1), {}},
      {"first and third without a name",
       Values{{am(1, "BMG_Anschrift"), "A"}} + benannt(2) + Values{{am(3, "BMG_Anschrift"), "C"}},
       {error(k1005, am(1, "BMG_Name")), error(k1005, am(3, "BMG_Name"))}},
      {"number without expense, no sum",
       benannt(1) + Values{{am(1, "BMG_Anzahl_UE_ohne_Aufwand"), "0"}},
       {error(k1008, am(1, "BMG_Summe_UE_ohne_Aufwand"))}},
      {"sum without expense, no number",
       benannt(1) + Values{{am(1, "BMG_Summe_UE_ohne_Aufwand"), "10.00"}},
       {error(k1009, am(1, "BMG_Anzahl_UE_ohne_Aufwand"))}},
      {"both without expense",
       benannt(1) + Values{{am(1, "BMG_Summe_UE_ohne_Aufwand"), "10.00"},
                           {am(1, "BMG_Anzahl_UE_ohne_Aufwand"), "1"}},
       {}},
      {"5 % number without its sum beside the current sum",
       benannt(1) + Values{{am(1, "BMG_Summe_UE_ohne_Aufwand"), "10.00"},
                           {am(1, "BMG_Anzahl_UE_ohne_Aufwand"), "1"},
                           {am(1, "BMG_Anzahl_UE_ohne_Aufwand_5"), "2"}},
       {error(k1108, am(1, "BMG_Summe_UE_ohne_Aufwand_5"))}},
      {"5 % sum without expense, no number",
       benannt(1) + Values{{am(1, "BMG_Summe_UE_ohne_Aufwand_5"), "1.00"}},
       {error(k1109, am(1, "BMG_Anzahl_UE_ohne_Aufwand_5"))}},
      {"number with expense, no sum",
       benannt(2) + Values{{am(2, "BMG_Anzahl_UE_mit_Aufwand"), "3"}},
       {error(k1208, am(2, "BMG_Summe_UE_mit_Aufwand"))}},
      {"sum with expense, no number",
       benannt(1) + Values{{am(1, "BMG_Summe_UE_mit_Aufwand"), "3.00"}},
       {error(k1209, am(1, "BMG_Anzahl_UE_mit_Aufwand"))}},
      {"5 % number with expense, no sum",
       benannt(1) + Values{{am(1, "BMG_Anzahl_UE_mit_Aufwand_5"), "3"}},
       {error(k1308, am(1, "BMG_Summe_UE_mit_Aufwand_5"))}},
      {"5 % sum with expense, no number",
       benannt(1) + Values{{am(1, "BMG_Summe_UE_mit_Aufwand_5"), "3.00"}},
       {error(k1309, am(1, "BMG_Anzahl_UE_mit_Aufwand_5"))}},
      {"no location", {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(findingsOf(Support::check(standorte(row.values), 0), ids), row.expected);
  }
}

// The taxable total is the sum of the four counts with and without expense at both rates; the
// total of all stays adds the professional ones. In the matching row 2 + 3 + 4 + 5 = 14 and 14 + 6
// = 20. Rules 1022 to 1025 ask whether total and counts come together, while 1010 and 1012 compare
// the numbers and stay silent when the total is absent. Professional stays alone ask for the total
// of all stays (1025), not for the taxable one.
TEST(UenstLocations, TotalsAreTheSumsOfTheirCountsAndComeWithThem) {
  const std::set<std::string> ids = {"UENSTAnmeld_BE_1010", "UENSTAnmeld_BE_1012",
                                     "UENSTAnmeld_BE_1022", "UENSTAnmeld_BE_1023",
                                     "UENSTAnmeld_BE_1024", "UENSTAnmeld_BE_1025"};
  // Takes bare field names with their values; am() adds the path, and benannt() keeps the location
  // complete.
  const auto zahlen = [](int n, std::initializer_list<std::pair<const char*, const char*>> z) {
    Values values = benannt(n);
    for (const auto& [feld, wert] : z) values.push_back({am(n, feld), wert});
    return values;
  };
  // A total without counts breaks two rules at once: the counts are missing and the sum differs.
  // In the last row location 1 enters 3 taxable stays against a count of 2 and gets 1010, but its
  // total of all stays, 2, passes, as it is measured against the counts and not against the
  // entered taxable total. Location 2 has 2 + 1 = 3 stays against a total of 2, so 1012 fires
  // there.
  const struct {
    const char* name;
    Values values;
    std::vector<Finding> expected;
  } rows[] = {
      {"neither totals nor counts", benannt(1), {}},
      {"taxable total alone",
       zahlen(1, {{"BMG_Anzahl_stpfl_UE_gesamt", "5"}}),
       // Absent counts add nothing and leave the sum possibly larger: the total differs.
       {error(k1022, am(1, "BMG_Anzahl_stpfl_UE_gesamt")),
        error(k1010, am(1, "BMG_Anzahl_stpfl_UE_gesamt"))}},
      {"taxable counts without the taxable total",
       zahlen(1, {{"BMG_Anzahl_UE_mit_Aufwand", "2"}, {"BMG_Gesamtzahl_UE", "2"}}),
       {error(k1023, am(1, "BMG_Anzahl_stpfl_UE_gesamt"))}},
      {"only professional stays",
       zahlen(1, {{"BMG_Anzahl_UE_berufl", "4"}}),
       {error(k1025, am(1, "BMG_Gesamtzahl_UE"))}},
      {"total of all stays alone",
       zahlen(1, {{"BMG_Gesamtzahl_UE", "4"}}),
       {error(k1024, am(1, "BMG_Gesamtzahl_UE")), error(k1012, am(1, "BMG_Gesamtzahl_UE"))}},
      {"totals equal to the counts",
       zahlen(1, {{"BMG_Anzahl_UE_mit_Aufwand", "2"},
                  {"BMG_Anzahl_UE_ohne_Aufwand", "3"},
                  {"BMG_Anzahl_UE_mit_Aufwand_5", "4"},
                  {"BMG_Anzahl_UE_ohne_Aufwand_5", "5"},
                  {"BMG_Anzahl_UE_berufl", "6"},
                  {"BMG_Anzahl_stpfl_UE_gesamt", "14"},
                  {"BMG_Gesamtzahl_UE", "20"}}),
       {}},
      {"two locations with wrong totals",
       zahlen(1, {{"BMG_Anzahl_UE_mit_Aufwand", "2"},
                  {"BMG_Anzahl_stpfl_UE_gesamt", "3"},
                  {"BMG_Gesamtzahl_UE", "2"}}) +
           zahlen(2, {{"BMG_Anzahl_UE_mit_Aufwand", "2"},
                      {"BMG_Anzahl_UE_berufl", "1"},
                      {"BMG_Anzahl_stpfl_UE_gesamt", "2"},
                      {"BMG_Gesamtzahl_UE", "2"}}),
       {error(k1010, am(1, "BMG_Anzahl_stpfl_UE_gesamt")),
        error(k1012, am(2, "BMG_Gesamtzahl_UE"))}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(findingsOf(Support::check(standorte(row.values), 0), ids), row.expected);
  }
}

// The rate the return year calls for: 5 % up to 2024, the current rate from 2025 on; an absent
// year (no period at all) counts as before 2025 for 1068 and leaves 1053 and 1054 silent.
TEST(UenstLocations, ValuesStandInTheFieldsOfTheYearsRate) {
  const std::set<std::string> ids = {"UENSTAnmeld_BE_1053", "UENSTAnmeld_BE_1054",
                                     "UENSTAnmeld_BE_1068"};
  // Empties the whole period. Taking out only the year would leave a period with a missing year,
  // which the mandatory check files as a formal error, a different case from a return without a
  // period.
  const auto ohneZeitraum = [](Values values) {
    for (const char* feld : {"Anm_Jahr", "Anm_vierteljaehrlich", "Anm_Art"}) {
      values = without(values, "/UENSTAnmeldungBE/Anmeldezeitraum/" + std::string(feld));
    }
    return values;
  };
  // mit and ohne5 hold a sum with its number, nurAnzahl5 and nurAnzahl a number without its sum.
  // The last two show that a number alone does not satisfy 1068, which asks for a sum.
  const Values mit = benannt(1) + Values{{am(1, "BMG_Summe_UE_mit_Aufwand"), "10.00"},
                                         {am(1, "BMG_Anzahl_UE_mit_Aufwand"), "1"}};
  const Values ohne5 = benannt(1) + Values{{am(1, "BMG_Summe_UE_ohne_Aufwand_5"), "10.00"},
                                           {am(1, "BMG_Anzahl_UE_ohne_Aufwand_5"), "1"}};
  const Values nurAnzahl5 = benannt(1) + Values{{am(1, "BMG_Anzahl_UE_ohne_Aufwand_5"), "1"}};
  const Values nurAnzahl = benannt(1) + Values{{am(1, "BMG_Anzahl_UE_mit_Aufwand"), "1"}};
  // For 2024, and without a year, only a 5 % sum satisfies 1068; for 2025 either sum does, so the
  // 5 % sum there raises the hint 1053 and nothing else. The findings point at the sums with
  // expense even when the value stands elsewhere: a count in BMG_Anzahl_UE_ohne_Aufwand_5 puts
  // 1053 on BMG_Summe_UE_mit_Aufwand_5.
  const struct {
    const char* name;
    Values values;
    std::vector<Finding> expected;
  } rows[] = {
      {"2025, a 5 % number",
       standorte(nurAnzahl5),
       {error(k1068, am(1, "BMG_Summe_UE_mit_Aufwand")),
        hint(k1053, am(1, "BMG_Summe_UE_mit_Aufwand_5"))}},
      {"2025, a 5 % sum", standorte(ohne5), {hint(k1053, am(1, "BMG_Summe_UE_mit_Aufwand_5"))}},
      {"2024, a current number",
       standorte(nurAnzahl, "2024"),
       {error(k1054, am(1, "BMG_Summe_UE_mit_Aufwand")),
        error(k1068, am(1, "BMG_Summe_UE_mit_Aufwand"))}},
      {"2024, a current sum",
       standorte(mit, "2024"),
       {error(k1054, am(1, "BMG_Summe_UE_mit_Aufwand")),
        error(k1068, am(1, "BMG_Summe_UE_mit_Aufwand"))}},
      {"2024, 5 % values with a sum", standorte(ohne5, "2024"), {}},
      {"2025, current values", standorte(mit), {}},
      {"no year, a current sum",
       ohneZeitraum(standorte(mit)),
       {error(k1068, am(1, "BMG_Summe_UE_mit_Aufwand"))}},
      {"no year, a 5 % sum", ohneZeitraum(standorte(ohne5)), {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Kind 3 is used because the rows expect errors and hints from one run: 1053 is a hint, 1054
    // and 1068 are errors.
    EXPECT_EQ(findingsOf(Support::check(row.values, 3), ids), row.expected);
  }
}

// Only the first 50 locations are visited.
TEST(UenstLocations, LocationsBeyondTheFiftiethAreNotVisited) {
  Values values;
  // An address without a name raises 1005 once per visited location, so the number of findings
  // equals the number of locations visited. The 51st is the first past the limit.
  for (int n = 1; n <= 51; ++n) values.push_back({am(n, "BMG_Anschrift"), "Torstraße"});
  const ValidationRun run = Support::check(standorte(values), 0);
  const std::vector<Finding> gefunden = findingsOf(run, "UENSTAnmeld_BE_1005");
  // Stops the test before back() could be called on an empty list. The last finding must then sit
  // on BMG[50], since a count of fifty alone would not show that the 51st is the one left out.
  ASSERT_EQ(gefunden.size(), 50u);
  EXPECT_EQ(gefunden.back().field, am(50, "BMG_Name"));
}

}  // namespace
}  // namespace vopa_uenstanmeldungbe_3
