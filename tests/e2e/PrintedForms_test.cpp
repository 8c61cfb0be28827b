// What every dataset's printed form must read right for a clerk: each heading names what its
// section holds, a period shows one way in the header and the body, and no placeholder of the
// template or of the plug-in is printed, also where the return leaves a value out. The forms are
// printed through lindmoor-host and read back with pdftotext.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/host/print2/PdfText.h"
#include "util/Regex.h"

namespace vopa::e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace pdf = vopa::print2::testing;

// A change of the bundled example: its first `from` replaced by `to`.
struct Edit {
  std::string from;
  std::string to;
};

// The exit status the README of examples/<folder>/ gives the example: its table's result is 0,
// or a code, of which only plausibility errors (610001002) make the status 1; -1 (and a failure)
// when the table has no row for it.
int statusInReadme(const std::string& folder, const std::string& example) {
  const std::string readme = readFile(
      (std::filesystem::path(examplePath(folder, example)).parent_path() / "README.md").string());
  const std::string row = "| `" + example + "` |";
  const std::size_t at = readme.find(row);
  const std::size_t result = at == std::string::npos ? at : readme.find(" | ", at + row.size());
  if (result == std::string::npos) {
    ADD_FAILURE() << folder << "/README.md has no row for " << example;
    return -1;
  }
  const std::string code =
      readme.substr(result + 3, readme.find_first_of(",:", result) - result - 3);
  if (code == "0" || code == "610001003") return 0;
  if (code == "610001002") return 1;
  ADD_FAILURE() << folder << "/README.md gives " << example << " the result '" << code << "'";
  return -1;
}

// The lines of a printed text with the blanks at both ends removed, so that an indentation of
// the layout does not matter.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    const std::size_t first = line.find_first_not_of(" \f");
    lines.push_back(first == std::string::npos
                        ? ""
                        : line.substr(first, line.find_last_not_of(' ') - first + 1));
    at = end + 1;
  }
  return lines;
}

// The lines from the one that reads `from` up to the next that reads `to`; empty when `from`
// is not printed.
std::vector<std::string> sectionOf(const std::vector<std::string>& lines, const std::string& from,
                                   const std::string& to) {
  const auto begin = std::find(lines.begin(), lines.end(), from);
  if (begin == lines.end()) return {};
  return {begin, std::find(begin + 1, lines.end(), to)};
}

class PrintedFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pdf::havePdfTools()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // A parameterised test's name holds a "/", which would make a folder of its own.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    out_ = std::filesystem::temp_directory_path() /
           ("lm-forms-" + std::to_string(::getpid()) + "-" + test);
    std::filesystem::remove_all(out_);
  }
  void TearDown() override { std::filesystem::remove_all(out_); }

  // The printed text of the example of examples/<folder>/ with the edits made; "" (and a
  // failure) when an edit finds nothing to change or the transfer does not print. The run is to
  // end in the exit status given, by default the one the example's README gives.
  std::string printed(const std::string& folder, const std::string& example,
                      const std::vector<Edit>& edits = {}, int status = -1) {
    std::string transfer = readFile(examplePath(folder, example));
    for (const Edit& edit : edits) {
      const std::size_t at = transfer.find(edit.from);
      if (at == std::string::npos) {
        ADD_FAILURE() << folder << "/" << example << " holds no " << edit.from;
        return "";
      }
      transfer.replace(at, edit.from.size(), edit.to);
    }
    const TempFile file(folder + "-" + example, transfer);
    const HostRun run = runHost({"print", "--out", out_.string(), file.path()});
    const std::string pdfName = std::filesystem::path(file.path()).stem().string() + ".pdf";
    // The form prints all the same where the return has plausibility errors.
    EXPECT_EQ(run.status, status >= 0 ? status : statusInReadme(folder, example))
        << folder << "/" << example << "\n"
        << run.output;
    const bool printedForm = run.output.find("print: 0 VOPA_OK\n") != std::string::npos;
    EXPECT_TRUE(printedForm) << run.output;
    return printedForm ? pdf::pdfFileText((out_ / pdfName).string()) : "";
  }

  std::filesystem::path out_;
};

// --- Headings name what their section holds.

struct HeadingRow {
  const char* folder;
  const char* heading;      // a line of its own
  const char* nextHeading;  // where the section ends
  std::vector<std::string> holds;
  std::vector<std::string> lacks;
};

void PrintTo(const HeadingRow& row, std::ostream* out) {
  *out << row.folder << ": " << row.heading;
}

class HeadingTest : public PrintedFormTest, public ::testing::WithParamInterface<HeadingRow> {};

TEST_P(HeadingTest, SaysWhatItsSectionHolds) {
  const HeadingRow& row = GetParam();
  const std::vector<std::string> lines = linesOf(printed(row.folder, "gueltig.xml"));
  const std::vector<std::string> section = sectionOf(lines, row.heading, row.nextHeading);
  ASSERT_FALSE(section.empty()) << "no heading " << row.heading;
  const std::string text = ::testing::PrintToString(section);
  for (const std::string& expected : row.holds) EXPECT_THAT(text, HasSubstr(expected));
  for (const std::string& absent : row.lacks) EXPECT_THAT(text, Not(HasSubstr(absent)));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, HeadingTest,
    ::testing::Values(
        // An entry of a device section is a site with the devices set up there.
        HeadingRow{"vgnanzeigehh_3",
                   "Angaben zu den Spielgeräten am Aufstellort 1",
                   "Gerät 1",
                   {"Anschrift des Aufstellorts", "Reeperbahn 36", "Inhaber(in) des Raumes"},
                   {}},
        // The tax number stands with the return's head data, not under its period.
        HeadingRow{"wtbanmeldunghb_2",
                   "Anmeldung der Wettbürosteuer Bremen",
                   "Persönliche Angaben",
                   {"Steuernummer", "60 123 45672", "Anmeldungszeitraum: Mai 2025"},
                   {"Besteuerungszeitraum"}},
        // The number of beds is no period.
        HeadingRow{"uenstanzeigebe_3",
                   "Besteuerungszeitraum",
                   "Seite 2 von 2",
                   {"Kalendermonat"},
                   {"Anzahl der Betten"}},
        HeadingRow{"uenstanzeigebe_3",
                   "Angaben zum Angebot von Übernachtungen",
                   "Besteuerungszeitraum",
                   {"Anzahl der Betten", "18"},
                   {}},
        // A stock block is titled by its category's code, not by its entry number.
        HeadingRow{"vgnanzeigebe_3",
                   "Gerätekategorie G 1",
                   "Gerätekategorie U 1",
                   {"Zugänge"},
                   {"Kategorie 1"}},
        HeadingRow{"vgnanzeigebe_3",
                   "Gerätekategorie U 1",
                   "Seite 3 von 3",
                   {"Zugänge"},
                   {"Kategorie 2"}}),
    [](const auto& info) {
      return std::string(info.param.folder) + "_" + std::to_string(info.index);
    });

// --- A period reads the same in the header and the body of every return.

struct PeriodRow {
  const char* name;
  const char* folder;
  std::vector<Edit> edits;
  const char* header;             // the header line
  std::vector<std::string> body;  // the lines of the body that show it
};

void PrintTo(const PeriodRow& row, std::ostream* out) { *out << row.name; }

class PeriodTest : public PrintedFormTest, public ::testing::WithParamInterface<PeriodRow> {};

TEST_P(PeriodTest, ShowsAMonthByNameAndAQuarterByNumber) {
  const PeriodRow& row = GetParam();
  const std::string text = printed(row.folder, "gueltig.xml", row.edits);
  const std::vector<std::string> pages = pdf::pdfPages(text);
  ASSERT_FALSE(pages.empty());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::vector<std::string> lines = linesOf(pages[i]);
    EXPECT_NE(std::find(lines.begin(), lines.end(), row.header), lines.end())
        << "page " << i + 1 << ":\n"
        << pages[i];
  }
  // The body's lines follow one another, after the header's.
  const std::vector<std::string> lines = linesOf(pages.front());
  const auto header = std::find(lines.begin(), lines.end(), row.header);
  const auto body = std::search(header + 1, lines.end(), row.body.begin(), row.body.end());
  EXPECT_NE(body, lines.end()) << pages.front();
  // Neither "06. 2025" nor "05.25": a date's day and month are followed by its year.
  static const vopa::util::Regex kBareMonth(
      R"((^|[^0-9.])[0-9]{2}\.( [0-9]{4}|[0-9]{2}([^0-9.]|$)))", false);
  vopa::util::RegexMatcher bareMonth(kBareMonth, text);
  EXPECT_FALSE(bareMonth.findFirst()) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Returns, PeriodTest,
    ::testing::Values(
        PeriodRow{"KttQuarter",
                  "kttanmeldunghh_3",
                  {},
                  "Steuernummer: 10/523/84717 · Anmeldezeitraum: 1. Quartal 2025",
                  {"Anmeldung der Kultur- und Tourismustaxe Hamburg",
                   "Anmeldezeitraum: 1. Quartal 2025"}},
        PeriodRow{"UenstQuarter",
                  "uenstanmeldungbe_3",
                  {},
                  "Anmeldezeitraum: 2. Quartal 2025",
                  {"Anmeldung der Übernachtungsteuer Berlin", "Anmeldezeitraum: 2. Quartal 2025"}},
        PeriodRow{"UenstMonth",
                  "uenstanmeldungbe_3",
                  {{"<Anm_vierteljaehrlich>2</Anm_vierteljaehrlich>", "<Anm_Monat>06</Anm_Monat>"}},
                  "Anmeldezeitraum: Juni 2025",
                  {"Anmeldung der Übernachtungsteuer Berlin", "Anmeldezeitraum: Juni 2025"}},
        PeriodRow{"VgnBeMonth",
                  "vgnanmeldungbe_2",
                  {},
                  "Anmeldezeitraum: Juni 2025",
                  {"Anmeldung der Vergnügungsteuer Berlin", "Anmeldezeitraum: Juni 2025"}},
        PeriodRow{"VgnHbMonthOfAShortYear",
                  "vgnanmeldunghb_2",
                  {},
                  "Anmeldungszeitraum: März 2025",
                  {"Anmeldung der Vergnügungssteuer Bremen", "Anmeldungszeitraum: März 2025"}},
        PeriodRow{"VgnHhMonth",
                  "vgnanmeldunghh_2",
                  {},
                  "Anmeldungszeitraum: März 2025",
                  {"Anmeldungszeitraum", "März 2025"}},
        PeriodRow{"WtbMonthOfAShortYear",
                  "wtbanmeldunghb_2",
                  {{"<Zeitraum>05.25</Zeitraum>", "<Zeitraum>12.24</Zeitraum>"}},
                  "Anmeldungszeitraum: Dezember 2024",
                  {"Anmeldung der Wettbürosteuer Bremen", "Anmeldungszeitraum: Dezember 2024"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- No placeholder is printed, whatever the return leaves out.

// Whether the text holds a placeholder of the template ("${...}") or of the block text
// ("$name.Wert$", "$#name$"); no form prints a dollar sign of its own.
bool holdsPlaceholder(const std::string& text) { return text.find('$') != std::string::npos; }

const char* const kFolders[] = {"kttanmeldunghh_3", "kttanzeigehh_3",   "uenstanmeldungbe_3",
                                "uenstanzeigebe_3", "vgnanmeldungbe_2", "vgnanmeldunghb_2",
                                "vgnanmeldunghh_2", "vgnanzeigebe_3",   "vgnanzeigehh_3",
                                "wtbanmeldunghb_2"};

class BundledExampleTest : public PrintedFormTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(BundledExampleTest, PrintsNoPlaceholder) {
  const std::filesystem::path folder =
      std::filesystem::path(examplePath(GetParam(), "x")).parent_path();
  std::vector<std::string> examples;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".xml") examples.push_back(entry.path().filename().string());
  }
  ASSERT_FALSE(examples.empty());
  for (const std::string& example : examples) {
    const std::string text = printed(GetParam(), example);
    ASSERT_FALSE(text.empty()) << example;
    EXPECT_FALSE(holdsPlaceholder(text)) << example << ":\n" << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Datasets, BundledExampleTest, ::testing::ValuesIn(kFolders));

struct AbsentValueRow {
  const char* name;
  const char* folder;
  std::vector<Edit> edits;
  const char* line;  // how a line that names the absent value prints
};

void PrintTo(const AbsentValueRow& row, std::ostream* out) { *out << row.name; }

class AbsentValueTest : public PrintedFormTest,
                        public ::testing::WithParamInterface<AbsentValueRow> {};

TEST_P(AbsentValueTest, LeavesItsPlaceEmpty) {
  // Each return leaves out a value the rules ask for: plausibility errors, exit status 1.
  const std::string text = printed(GetParam().folder, "gueltig.xml", GetParam().edits, 1);
  ASSERT_FALSE(text.empty());
  EXPECT_FALSE(holdsPlaceholder(text)) << text;
  const std::vector<std::string> lines = linesOf(text);
  EXPECT_NE(std::find(lines.begin(), lines.end(), GetParam().line), lines.end()) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AbsentValueTest,
    ::testing::Values(AbsentValueRow{"KttWithoutYear",
                                     "kttanmeldunghh_3",
                                     {{"<Jahr>2025</Jahr>", ""}},
                                     "Anmeldezeitraum: 1. Quartal"},
                      AbsentValueRow{"KttWithoutQuarter",
                                     "kttanmeldunghh_3",
                                     {{"<AnmZR>1</AnmZR>", ""}},
                                     "Anmeldezeitraum: 2025"},
                      AbsentValueRow{"KttWithoutPeriod",
                                     "kttanmeldunghh_3",
                                     {{"<Jahr>2025</Jahr>", ""}, {"<AnmZR>1</AnmZR>", ""}},
                                     "Steuernummer: 10/523/84717 · Anmeldezeitraum:"},
                      AbsentValueRow{"UenstWithoutYear",
                                     "uenstanmeldungbe_3",
                                     {{"<Anm_Jahr>2025</Anm_Jahr>", ""}},
                                     "Anmeldezeitraum: 2. Quartal"},
                      AbsentValueRow{"VgnBeWithoutMonth",
                                     "vgnanmeldungbe_2",
                                     {{"<Monat>06</Monat>", ""}},
                                     "Anmeldezeitraum: 2025"},
                      AbsentValueRow{"VgnHbWithoutPeriod",
                                     "vgnanmeldunghb_2",
                                     {{"<Angabe>03.25</Angabe>", ""}},
                                     "Anmeldungszeitraum:"},
                      AbsentValueRow{"VgnHhWithoutYear",
                                     "vgnanmeldunghh_2",
                                     {{"<Jahr>2025</Jahr>", ""}},
                                     "Anmeldungszeitraum: März"},
                      AbsentValueRow{"WtbWithoutPeriod",
                                     "wtbanmeldunghb_2",
                                     {{"<Zeitraum>05.25</Zeitraum>", ""}},
                                     "Anmeldungszeitraum:"},
                      AbsentValueRow{"KttAnzeigeWithoutFirm",
                                     "kttanzeigehh_3",
                                     {{"<Firmenname>Hotel Elbblick GmbH</Firmenname>", ""}},
                                     "Betreiber(in):"},
                      AbsentValueRow{
                          "UenstAnzeigeWithoutFirm",
                          "uenstanzeigebe_3",
                          {{"<Firmenname>Pension am Biesdorfer Schloss GmbH</Firmenname>", ""}},
                          "Betreiber(in):"},
                      AbsentValueRow{"VgnAnzeigeBeWithoutCategory",
                                     "vgnanzeigebe_3",
                                     {{"<Geraetekategorie>4</Geraetekategorie>", ""}},
                                     "Gerätekategorie"},
                      AbsentValueRow{"VgnAnzeigeHhWithoutFirm",
                                     "vgnanzeigehh_3",
                                     {{"<Firmenname>Spielhalle Reeperbahn GmbH</Firmenname>", ""}},
                                     "Anzeigeverpflichtete(r):"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vopa::e2e
