/*
 * Checks how BaseFixation2 builds the export variables for the sender block, the period, the block
 * description and the output file name. Each test puts fields, texts or request values into the
 * shared fixture, calls the export method directly and reads the variables back from the fixture's
 * exports. Whatever a method reads must therefore be set before the call. Exported empty and not
 * exported at all are different results here, and the expectations keep them apart.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "comp/vopaixu2/print/BaseFixation2.h"
#include "tests/comp/vopaixu2/print/FixationTestSupport.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::print2::businesslogic {
namespace {

using ixu2::testing::CapturedLog;
using testing::FixationFixture;
using testing::nameOf;
using testing::setTexts;

using Lines = std::vector<std::string>;
using Texts = std::map<std::string, std::string>;

// Base of the suites below. The leading :: selects GoogleTest, because inside this namespace plain
// testing finds the one with the fixation helpers.
class SenderTest : public ::testing::Test {
 protected:
  // The prefixes are fixation texts, so "040 1" comes out as "Tel. 040 1". With no number the rows
  // expect an empty line without the prefix.
  SenderTest() {
    setTexts(f.fixation,
             {{"absender.prefix.telefonnr", "Tel. "}, {"absender.prefix.email", "Mail: "}});
  }
  // Texts is a sorted map, so fields are added in the order of their ids and not in the order a
  // row lists them. A row cannot hold the same id twice.
  void addFields(const Texts& fields) {
    for (const auto& [id, wert] : fields) f.addField(id, wert);
  }
  // The sender block 1 as exported: line name to text, unset lines left out.
  Texts block1() const {
    Texts lines;
    for (const char* line :
         {"ueberschrift", "name", "strasseMitHausNr", "plzort", "telefonnr", "email"}) {
      // Tests whether the variable exists, not whether it has text. A line exported as "" gets an
      // entry in the map, and an unset line gets none, so a row must list its empty lines too.
      if (const auto text = f.exported(std::string("export.absender.1.") + line)) {
        lines[line] = *text;
      }
    }
    return lines;
  }
  // exportAbsender with the field ids "n1", "n2", "n3", "str", "hnr", "hnrz", "plz1", "ort",
  // "ausl", "plz2", "pf", "pfplz", "ort2", "plz3", "tel", "mail".
  bool exportAbsender() {
    // The 1 becomes the number in "export.absender.1." that block1 reads, and "Absender" comes out
    // as the heading. The remaining arguments are field ids and their position decides their role,
    // so a row leaves out a part of the address simply by not giving its id a value.
    return fixation.exportAbsender(f.state, f.fixation, f.exports, 1, "Absender", "n1", "n2", "n3",
                                   "str", "hnr", "hnrz", "plz1", "ort", "ausl", "plz2", "pf",
                                   "pfplz", "ort2", "plz3", "tel", "mail");
  }

  // Members are built in this order and destroyed in reverse, so the log is already capturing
  // while the fixture is set up and still does so while it is torn down.
  CapturedLog log;
  FixationFixture f;
  BaseFixation2 fixation;
};

struct AbsenderRow {
  // Becomes the suffix of the test name, so it must be unique within the suite and hold nothing
  // but letters, digits and underscores.
  const char* label;
  Texts fields;
  bool result;
  // Compared as a whole, so a line that is exported but not listed here fails the test just as a
  // wrong text does. When the result is false, exportAbsender is expected to export nothing, not
  // even the heading.
  Texts block;
};

class ExportAbsenderTest : public SenderTest, public ::testing::WithParamInterface<AbsenderRow> {};

TEST_P(ExportAbsenderTest, BuildsTheSenderLines) {
  addFields(GetParam().fields);
  EXPECT_EQ(exportAbsender(), GetParam().result);
  EXPECT_EQ(block1(), GetParam().block);
}

// "Domestic" shows the joins: house number "007" loses its leading zeros and takes the suffix
// after a blank, giving "Hauptstr. 7 a". The street line stays unset when there is neither street
// nor postbox, while town, telephone and email lines are exported empty. A postbox wins over a
// street that is also present. Name part 2 alone is not enough for a sender.
INSTANTIATE_TEST_SUITE_P(
    Senders, ExportAbsenderTest,
    ::testing::Values(
        AbsenderRow{"Domestic",
                    {{"n1", "Erika"},
                     {"n2", "Muster"},
                     {"str", "Hauptstr."},
                     {"hnr", "007"},
                     {"hnrz", "a"},
                     {"plz1", "20095"},
                     {"ort", "Hamburg"},
                     {"tel", "040 1"},
                     {"mail", "e@x.de"}},
                    true,
                    {{"ueberschrift", "Absender"},
                     {"name", "Erika Muster"},
                     {"strasseMitHausNr", "Hauptstr. 7 a"},
                     {"plzort", "20095 Hamburg"},
                     {"telefonnr", "Tel. 040 1"},
                     {"email", "Mail: e@x.de"}}},
        // The blank after part 1 and the one before part 3 both stay.
        AbsenderRow{"PartsOneAndThree",
                    {{"n1", "Erika"}, {"n3", "GmbH"}},
                    true,
                    {{"ueberschrift", "Absender"},
                     {"name", "Erika  GmbH"},
                     {"plzort", ""},
                     {"telefonnr", ""},
                     {"email", ""}}},
        AbsenderRow{"OnlyPartTwo", {{"n2", "Muster"}}, false, {}},
        AbsenderRow{"Foreign",
                    {{"n3", "Firma"}, {"plz2", "1010"}, {"ort", "Wien"}, {"ausl", "Österreich"}},
                    true,
                    {{"ueberschrift", "Absender"},
                     {"name", "Firma"},
                     {"plzort", "1010 Wien Österreich"},
                     {"telefonnr", ""},
                     {"email", ""}}},
        AbsenderRow{"ThirdPostcodePrefersSecondTown",
                    {{"n3", "Firma"}, {"plz3", "28195"}, {"ort", "A"}, {"ort2", "Bremen"}},
                    true,
                    {{"ueberschrift", "Absender"},
                     {"name", "Firma"},
                     {"plzort", "28195 Bremen"},
                     {"telefonnr", ""},
                     {"email", ""}}},
        // Without a postbox postcode the line begins with the blank before the town.
        AbsenderRow{"PostboxWithoutPostcode",
                    {{"n3", "Firma"}, {"str", "Hauptstr."}, {"pf", "1234"}, {"ort", "Hamburg"}},
                    true,
                    {{"ueberschrift", "Absender"},
                     {"name", "Firma"},
                     {"strasseMitHausNr", "Postfach 1234"},
                     {"plzort", " Hamburg"},
                     {"telefonnr", ""},
                     {"email", ""}}}),
    [](const auto& info) { return std::string(info.param.label); });

struct FeldgruppenRow {
  const char* label;
  // Selects which name fields are read: 0 joins namePart1 and namePart2, 2 takes singleNameKind2
  // and 3 takes namePart3. Kind 4 is refused even though a name field has a value.
  std::int32_t nameKind;
  Texts fields;  // ids with the prefix "abs."
  bool result;
  // Unlike exportAbsender, a refused name still leaves the heading behind, so the failing rows
  // expect one line here instead of an empty map.
  Texts block;
};

class ExportAbsenderFeldgruppenTest : public SenderTest,
                                      public ::testing::WithParamInterface<FeldgruppenRow> {};

TEST_P(ExportAbsenderFeldgruppenTest, BuildsTheSenderLinesFromGroups) {
  addFields(GetParam().fields);
  // The ids are given without "abs.", which the call passes separately. "vorname" is thus looked
  // up as "abs.vorname", the form in which the rows store their fields.
  const SenderNameFields names{.namePart1 = "vorname",
                               .singleNameKind2 = "firma",
                               .namePart2 = "nachname",
                               .namePart3 = "name",
                               .telephone = "tel",
                               .email = "mail"};
  const SenderAddressFields domestic{.street = "str",
                                     .houseNumber = "hnr",
                                     .houseNumberSuffix = "hnrz",
                                     .postcode = "plz",
                                     .town = "ort"};
  // foreignPrefixLine goes in front of the postcode: "A-", "1010" and "Wien" become "A- 1010
  // Wien". In exportAbsender the country follows the town instead. Members that are not named here
  // keep their defaults.
  const SenderAddressFields foreign{.street = "astr",
                                    .houseNumber = "ahnr",
                                    .postcode = "aplz",
                                    .town = "aort",
                                    .foreignPrefixLine = "aland"};
  const SenderAddressFields postbox{.postcode = "pfplz", .town = "pfort", .postbox = "pf"};
  EXPECT_EQ(fixation.exportAbsenderFeldgruppen(f.state, f.fixation, f.exports, 1, "Absender",
                                               GetParam().nameKind, "abs.", names, domestic,
                                               foreign, postbox),
            GetParam().result);
  EXPECT_EQ(block1(), GetParam().block);
}

// The rows fill one of the three address groups at a time, and the group that has values supplies
// the street and town lines. With no postbox postcode the town line is "Bremen" without a leading
// blank, unlike the line exportAbsender builds in the same situation. "EmptyName" uses a kind
// whose fields have no values, which fails in the same way as an unknown kind.
INSTANTIATE_TEST_SUITE_P(
    Senders, ExportAbsenderFeldgruppenTest,
    ::testing::Values(
        // The house number stays as stored here.
        FeldgruppenRow{"PersonDomestic",
                       0,
                       {{"abs.vorname", "Erika"},
                        {"abs.nachname", "Muster"},
                        {"abs.str", "Weg"},
                        {"abs.hnr", "007"},
                        {"abs.plz", "20095"},
                        {"abs.ort", "Hamburg"},
                        {"abs.tel", "040 1"}},
                       true,
                       {{"ueberschrift", "Absender"},
                        {"name", "Erika Muster"},
                        {"strasseMitHausNr", "Weg 007"},
                        {"plzort", "20095 Hamburg"},
                        {"telefonnr", "Tel. 040 1"},
                        {"email", ""}}},
        FeldgruppenRow{"CompanyForeign",
                       2,
                       {{"abs.firma", "Firma AG"},
                        {"abs.astr", "Ring"},
                        {"abs.aplz", "1010"},
                        {"abs.aort", "Wien"},
                        {"abs.aland", "A-"}},
                       true,
                       {{"ueberschrift", "Absender"},
                        {"name", "Firma AG"},
                        {"strasseMitHausNr", "Ring"},
                        {"plzort", "A- 1010 Wien"},
                        {"telefonnr", ""},
                        {"email", ""}}},
        FeldgruppenRow{"NameKindThreePostbox",
                       3,
                       {{"abs.name", "Verein"}, {"abs.pf", "99"}, {"abs.pfort", "Bremen"}},
                       true,
                       {{"ueberschrift", "Absender"},
                        {"name", "Verein"},
                        {"strasseMitHausNr", "Postfach 99"},
                        {"plzort", "Bremen"},
                        {"telefonnr", ""},
                        {"email", ""}}},
        FeldgruppenRow{
            "UnknownNameKind", 4, {{"abs.name", "Verein"}}, false, {{"ueberschrift", "Absender"}}},
        FeldgruppenRow{"EmptyName", 1, {}, false, {{"ueberschrift", "Absender"}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SenderTest, ExportsTheShortSenderWithEveryLine) {
  addFields({{"name", "Erika Muster"}, {"ort", "Hamburg"}, {"mail", "e@x.de"}});
  fixation.exportAbsenderKurz(f.state, f.fixation, f.exports, 1, "Absender", "name", "str", "plz",
                              "ort", "tel", "mail");
  // The missing street gives an empty line, but the missing telephone number leaves telefonnr
  // unset, so it has no entry here. With no postcode the town stands alone, without a blank before
  // it.
  EXPECT_EQ(block1(), (Texts{{"ueberschrift", "Absender"},
                             {"name", "Erika Muster"},
                             {"strasseMitHausNr", ""},
                             {"plzort", "Hamburg"},
                             {"email", "Mail: e@x.de"}}));
}

// Without the service no field can be read, so the methods give up before they export even the
// heading. All three report the same error, hence three equal lines; the round brackets of
// Lines(3, ...) mean a count and a value, not a list.
TEST_F(SenderTest, ExportsNoSenderWithoutDataSetService) {
  f.removeService();
  EXPECT_FALSE(exportAbsender());
  EXPECT_FALSE(fixation.exportAbsenderFeldgruppen(f.state, f.fixation, f.exports, 1, "Absender", 0,
                                                  "abs.", {}, {}, {}, {}));
  fixation.exportAbsenderKurz(f.state, f.fixation, f.exports, 1, "Absender", "name", "str", "plz",
                              "ort", "tel", "mail");
  EXPECT_TRUE(f.exports.empty());
  EXPECT_EQ(
      log.lines(4),
      Lines(3, "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"));
}

// --- Period

struct ZeitraumRow {
  const char* period;
  const char* text;
  // True where the period cannot be resolved. The method still returns true then and exports the
  // year, so the log line is the only sign of the problem besides the empty label.
  bool logged;
};

class ExportZeitraumTest : public SenderTest, public ::testing::WithParamInterface<ZeitraumRow> {};

TEST_P(ExportZeitraumTest, LabelsThePeriodBeforeTheYear) {
  EXPECT_TRUE(fixation.exportZeitraum(f.exports, "export.zeitraum", "2024", GetParam().period));
  EXPECT_EQ(f.exported("export.zeitraum"), GetParam().text);
  const Lines expected = GetParam().logged
                             ? Lines{std::string("Quartal/Monat im Veranlagungszeitraum nicht "
                                                 "aufloesbar: ") +
                                     GetParam().period + " - wird ignoriert"}
                             : Lines{};
  EXPECT_EQ(log.lines(4), expected);
}

// "41" and "44" give the first and fourth quarter, "3" and "12" a month, and "19" or an empty
// period the whole year. For "0" and "45" the label is empty but the blank before the year stays,
// which gives " 2024". GoogleTest accepts no empty name, so the period passes through nameOf
// before it is used as one.
INSTANTIATE_TEST_SUITE_P(Periods, ExportZeitraumTest,
                         ::testing::Values(ZeitraumRow{"41", "1. Kalendervierteljahr 2024", false},
                                           ZeitraumRow{"44", "4. Kalendervierteljahr 2024", false},
                                           ZeitraumRow{"3", "März 2024", false},
                                           ZeitraumRow{"12", "Dezember 2024", false},
                                           ZeitraumRow{"19", "Kalenderjahr 2024", false},
                                           ZeitraumRow{"", "Kalenderjahr 2024", false},
                                           ZeitraumRow{"0", " 2024", true},
                                           ZeitraumRow{"45", " 2024", true}),
                         [](const auto& info) { return nameOf(info.param.period); });

TEST_F(SenderTest, LeavesAPeriodThatIsNoNumberWithTheConversionError) {
  // Text that is not a number is not treated like an unknown number: the conversion exception
  // reaches the caller, and it is thrown before the variable is set.
  EXPECT_THROW(fixation.exportZeitraum(f.exports, "export.zeitraum", "2024", "Q1"),
               boost::bad_lexical_cast);
  EXPECT_EQ(f.exported("export.zeitraum"), std::nullopt);
}

// --- Block description and file name

struct BeschreibungRow {
  const char* label;
  bool withDescription;
  bool alternative;
  // Decides whether a description is cut into sentences. In these tests "FZD", "KEeU" and
  // "FZDoMStB" cut it, while "KE" exports it whole.
  const char* dokumentTyp;
  Texts exported;
};

class ExportBlockBeschreibungTest : public SenderTest,
                                    public ::testing::WithParamInterface<BeschreibungRow> {};

TEST_P(ExportBlockBeschreibungTest, ExportsTheDescription) {
  // The method reads the document type from the exports, so it has to be there before the call. As
  // it is input and not a result, the loop below leaves it out of the comparison.
  f.exports.setStringVariable("export.dokument.typ", GetParam().dokumentTyp);
  setTexts(f.fixation, {{"t1", "Satz eins. Satz zwei."},
                        {"t2", "Kurz"},
                        {"t3", "Drei"},
                        {"t4", "Vier"},
                        {"t5", "Unterschrift"},
                        {"leer", ""}});
  fixation.exportBlockBeschreibung(GetParam().withDescription, GetParam().alternative, "t1", "t2",
                                   "t3", "t4", "t5", f.fixation, f.exports);
  Texts exported;
  for (const auto& [name, entry] : f.exports.getEntries()) {
    if (name != "export.dokument.typ") exported[name] = entry->getStringValue();
  }
  EXPECT_EQ(exported, GetParam().exported);
}

// With a description, the alternative flag picks t1 when true and t2 when false. Cutting "Satz
// eins. Satz zwei." keeps the full stops, drops the blank between the sentences, numbers the
// pieces from 1 and sets the plain variable to "-". Without a description the text of t3 is
// exported uncut even for "FZD", and t5 becomes the signature line, whose variable belongs to
// block1030 and not block103031.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, ExportBlockBeschreibungTest,
    ::testing::Values(BeschreibungRow{"Sentences",
                                      true,
                                      true,
                                      "FZD",
                                      {{"export.block103031.beschreibung", "-"},
                                       {"export.block103031.beschreibung.1", "Satz eins."},
                                       {"export.block103031.beschreibung.2", "Satz zwei."}}},
                      BeschreibungRow{
                          "WholeText",
                          true,
                          true,
                          "KE",
                          {{"export.block103031.beschreibung", "Satz eins. Satz zwei."}}},
                      BeschreibungRow{"SecondName",
                                      true,
                                      false,
                                      "KEeU",
                                      {{"export.block103031.beschreibung", "-"},
                                       {"export.block103031.beschreibung.1", "Kurz"}}},
                      BeschreibungRow{"SignatureLine",
                                      false,
                                      true,
                                      "FZD",
                                      {{"export.block103031.beschreibung", "Drei"},
                                       {"export.block1030.unterschriftlinie", "Unterschrift"}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SenderTest, CutsAnEmptyDescriptionIntoOneEmptyPiece) {
  f.exports.setStringVariable("export.dokument.typ", "FZDoMStB");
  // No fixation text is named "fehlt", so the description is empty. Cutting it still yields piece
  // 1, so the plain variable can be "-" as for any other cut text.
  fixation.exportBlockBeschreibung(true, true, "fehlt", "", "", "", "", f.fixation, f.exports);
  EXPECT_EQ(f.exported("export.block103031.beschreibung.1"), "");
  EXPECT_EQ(f.exported("export.block103031.beschreibung.2"), std::nullopt);
  EXPECT_EQ(f.exported("export.block103031.beschreibung"), "-");
}

TEST_F(SenderTest, NamesTheOutputFileAfterTheDatenart) {
  fixation.exportOutputFilename(f.request, "Druck_", "_2024", f.exports);
  // The name is prefix, Datenart, suffix and ".pdf" in that order. A preview gets "_Preview"
  // before the extension, and the second call replaces the value set by the first.
  EXPECT_EQ(f.exported("vopaprint.output.filename"), "Druck_KTTAnmeldungHH_2024.pdf");
  f.request.vorschau = true;
  fixation.exportOutputFilename(f.request, "", "", f.exports);
  EXPECT_EQ(f.exported("vopaprint.output.filename"), "KTTAnmeldungHH_Preview.pdf");
}

}  // namespace
}  // namespace vopa::print2::businesslogic
