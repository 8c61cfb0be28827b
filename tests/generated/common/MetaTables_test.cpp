// The static metadata tables of every dataset whose validator is built (resources/Datasets.def):
// one test body per check, instantiated for each dataset with its row of MetaTablesRows.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "comp/vopaixu2/frame/SchemaNamespaces.h"
#include "generated/ValidatedDatasets.h"
#include "generated/common/DatasetTables.h"
#include "generated/common/SharedFormats.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatOffeneEnumerationDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "resources/DatasetList.h"
#include "tests/generated/common/MetaTablesRows.h"
#include "tests/generated/common/support/MetaTableLookup.h"
#include "util/Utf8.h"

namespace vopa::generated {
namespace {

using namespace kalvorrules_54_0;
using testing::containersOf;
using testing::fieldNamed;
using testing::fieldsOf;
using testing::formatOf;
using testing::textsOf;
using testing::meta_tables::MetaTablesRow;

// The parameter of every test here: one dataset's generated tables, its counts and the expectation
// row they are compared with. It is filled by position in kDatasets, so the order of the members
// must match the initializer there. The references keep copies of a case cheap and bound to the
// one set of tables.
struct DatasetCase {
  const char* name;  // Datenart and generation, "VGNAnmeldungHB_2"
  const char* lower;
  const DatasetTables& tables;
  const MetaFeldDef* feldTabelle;
  std::size_t containerCount;
  std::size_t fieldCount;
  const decltype(kErlaubteZeichenbereiche)& characterRanges;
  // Held by reference because a row contains vectors that are built at program start, possibly
  // after kDatasets and the test registration. Only the test bodies read it, when every row
  // exists; copying it into the case could copy an unbuilt row.
  const MetaTablesRow& row;

  // Cuts at the last underscore, so one inside the Datenart itself would be kept:
  // "VGNAnmeldungHB_2" gives "VGNAnmeldungHB". A name without an underscore is returned whole.
  std::string datenart() const {
    const std::string_view n = name;
    return std::string(n.substr(0, n.rfind('_')));
  }
  // The text after the last underscore, "2" for "VGNAnmeldungHB_2". Without an underscore npos + 1
  // wraps to 0 and the whole name comes back.
  std::string generation() const {
    const std::string_view n = name;
    return std::string(n.substr(n.rfind('_') + 1));
  }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DatasetCase. Without it a failing test would show the parameter as raw bytes.
void PrintTo(const DatasetCase& dataset, std::ostream* out) { *out << dataset.name; }

// Each DATASET entry becomes one braced initializer or nothing, depending on its validated
// argument. The lower argument selects both the namespace of the generated tables and the row of
// the same name, so a dataset with a built validator but no such row does not link.
const DatasetCase kDatasets[] = {
#define DATASET(name, lower, unit, validated)                                                      \
  LM_IF_VALIDATED_##validated({#name, #lower, vopa_##lower::kTabellen, vopa_##lower::kFeldTabelle, \
                               vopa_##lower::kContainerAnzahl, vopa_##lower::kFeldAnzahl,          \
                               vopa_##lower::kZeichenBereiche, testing::meta_tables::lower}, )
#include "resources/Datasets.def"
#undef DATASET
};

// The path up to its last slash: "/A/B" gives "/A", and "/A" gives an empty view, which marks a
// root. The view points into the argument's text and must not outlive it.
std::string_view parentOf(std::string_view path) { return path.substr(0, path.rfind('/')); }

// Compares a member of a record with the row's value where the row sets one.
template <typename T, typename U>
void expectIfSet(const char* member, const T& actual, const std::optional<U>& expected) {
  // An optional that holds 0 or false is set and is compared; only nullopt skips the check. The
  // member name is added to the failure, since the values alone would not tell which of a record's
  // members differs.
  if (expected.has_value()) {
    EXPECT_EQ(actual, *expected) << member;
  }
}
// Takes the text members, for which the template cannot deduce an optional. It compares
// characters, where EXPECT_EQ on two char pointers would compare addresses. Null skips the check,
// while "" demands an empty text.
void expectIfSet(const char* member, const char* actual, const char* expected) {
  if (expected != nullptr) {
    EXPECT_STREQ(actual, expected) << member;
  }
}

// Shortens access to the current dataset for the test bodies. It keeps no state of its own, so the
// tests do not depend on each other or on their order.
class MetaTables : public ::testing::TestWithParam<DatasetCase> {
 protected:
  const DatasetTables& tables() const { return GetParam().tables; }
  const MetaTablesRow& row() const { return GetParam().row; }
  const MetaFeldDef& field(std::string_view name) const { return fieldNamed(tables(), name); }
};

// The expectations have three sources: constants equal for all datasets, the two halves of the
// dataset's name, and the row's version and namespace ending.
TEST_P(MetaTables, HeaderHoldsTheDatasetsIdentity) {
  const MetaDatenartDef& d = tables().datenart;
  const std::string datenart = GetParam().datenart();
  EXPECT_STREQ(d.runtimeVersion, "54.0.1");
  EXPECT_EQ(d.dezimalTrenner, '.');
  // One side is a std::string here, so EXPECT_EQ compares the text. Comparisons with a literal or
  // a row's pointer need EXPECT_STREQ instead.
  EXPECT_EQ(d.datenart, datenart);
  EXPECT_EQ(d.vz, 0);
  EXPECT_EQ(d.bezugsjahr, 2000);
  EXPECT_EQ(d.appVersion, GetParam().generation());
  EXPECT_STREQ(d.anwendung, "vopa");
  EXPECT_STREQ(d.version, row().version);
  EXPECT_STREQ(d.branchUrsprung, "");
  EXPECT_FALSE(d.vzBasiert);
  EXPECT_FALSE(d.qXMLRootGroupLevelAsRoot);
  EXPECT_EQ(d.qXMLRootElementName, datenart);
  EXPECT_STREQ(d.qXMLSchemaSpecificationVersion, "2.0");
  // The row pins only the ending; the next test looks up the whole namespace in the schema file.
  EXPECT_TRUE(std::string_view(d.dvlNamespace).ends_with(row().dataNamespace)) << d.dvlNamespace;
  EXPECT_STREQ(d.anhaengeVersion, "3");
  EXPECT_EQ(d.anhaengeNamespace, vopa::ixu2::kAnhaengeNamespace);
  EXPECT_TRUE(d.b77DV);
  EXPECT_EQ(d.annotations, nullptr);
}

TEST_P(MetaTables, DataNamespaceIsTheOneTheNutzdatenSchemaImports) {
  const std::string schemaName = GetParam().datenart() + "-" + GetParam().generation();
  const std::string path = std::string(LM_SOURCE_DIR) + "/resources/" + GetParam().lower + "/" +
                           schemaName + "-Nutzdaten.xsd";
  std::ifstream in(path);
  // Stops here if the file does not open; otherwise the schema would read as empty and the failure
  // would look like a wrong namespace.
  ASSERT_TRUE(in) << path;
  const std::string schema{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // This is a plain text search, not XML parsing: attribute order, spacing and the closing "/>"
  // must match exactly, so reformatting the schema can fail the test.
  EXPECT_NE(schema.find("<xs:import namespace=\"" + std::string(tables().datenart.dvlNamespace) +
                        "\" schemaLocation=\"vopa://" + schemaName + ".xsd\"/>"),
            std::string::npos);
}

TEST_P(MetaTables, ContainerTableHasItsEndRecordAndParentsBeforeChildren) {
  const auto containers = containersOf(tables());
  // Must be fatal: the end record is read below at the position just behind the counted
  // containers.
  ASSERT_EQ(containers.size(), row().containers);
  EXPECT_EQ(GetParam().containerCount, row().containers);
  // The end record is told by its maxVorkommen of -1, a value no real container can have, as each
  // is required below to have at least 1.
  const MetaContainerDef& end = tables().container[containers.size()];
  EXPECT_EQ(end.maxVorkommen, -1);
  EXPECT_EQ(end.maxUSB, -1);
  std::set<std::string_view> seen;
  std::vector<std::string> roots;
  for (const MetaContainerDef* c : containers) {
    SCOPED_TRACE(c->pfad);
    const std::string_view path = c->pfad;
    ASSERT_TRUE(path.starts_with("/"));
    const std::string_view parent = parentOf(path);
    if (parent.empty()) {
      roots.emplace_back(path);
    } else {
      // Looks among the paths seen so far, before the current one is added. "/A/B" therefore
      // passes only if "/A" stands earlier in the table; a parent that is missing altogether fails
      // in the same way.
      EXPECT_TRUE(seen.contains(parent)) << "parent after child";
    }
    EXPECT_TRUE(seen.insert(path).second) << "path twice";
    EXPECT_GE(c->maxVorkommen, 1);
    EXPECT_EQ(c->maxUSB, -1);
    ASSERT_NE(c->usbIndexFeld, nullptr);
    EXPECT_STREQ(c->usbIndexFeld, "");
    EXPECT_EQ(c->annotations, nullptr);
  }
  if (!row().roots.empty()) {
    EXPECT_EQ(roots, row().roots);
  }
  // at() throws for an index behind the table, which is reported as a failure of this test instead
  // of reading out of bounds.
  for (const auto& [index, path] : row().containerPaths) {
    EXPECT_STREQ(containers.at(index)->pfad, path) << index;
  }
}

// Both sides become maps keyed by path, so the row may list its containers in any order. Comparing
// whole maps catches a repeating container the row lacks as well as a listed one that does not
// repeat. An empty list in the row demands that no container repeats.
TEST_P(MetaTables, OnlyTheRowsContainersRepeat) {
  std::map<std::string, std::pair<std::int32_t, std::string>> repeated;
  for (const MetaContainerDef* c : containersOf(tables())) {
    if (c->maxVorkommen != 1) {
      repeated[c->pfad] = {c->maxVorkommen, c->indexFelder};
    } else {
      EXPECT_STREQ(c->indexFelder, "") << c->pfad;
    }
  }
  std::map<std::string, std::pair<std::int32_t, std::string>> expected;
  for (const auto& r : row().repeated) expected[r.path] = {r.maxVorkommen, r.indexFelder};
  EXPECT_EQ(repeated, expected);
}

// Checks numbering, uniqueness and nesting in one pass, then the ends of the tables. The row's
// count must match first, because it is used as an index in the last check.
TEST_P(MetaTables, FieldsAreNumberedInOrderUnderTheirContainers) {
  std::set<std::string_view> containerPaths;
  for (const MetaContainerDef* c : containersOf(tables())) containerPaths.insert(c->pfad);
  const auto fields = fieldsOf(tables());
  ASSERT_EQ(fields.size(), row().fields);
  EXPECT_EQ(GetParam().fieldCount, row().fields);
  // The list of field tables holds exactly one table, the dataset's own, followed by the null that
  // ends the list.
  EXPECT_EQ(tables().feldTabellen[0], GetParam().feldTabelle);
  EXPECT_EQ(tables().feldTabellen[1], nullptr);
  std::set<std::string_view> names;
  std::set<std::string_view> paths;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const MetaFeldDef& f = *fields[i];
    SCOPED_TRACE(f.pfad);
    // The number equals the zero-based position, so inserting a field in the middle shifts the
    // number of every later one.
    EXPECT_EQ(f.nummer, static_cast<std::int32_t>(i));
    EXPECT_TRUE(names.insert(f.uniqueName).second) << "unique name twice";
    EXPECT_TRUE(paths.insert(f.pfad).second) << "path twice";
    // The direct parent must be a container: "/A/B/F" needs "/A/B", and "/A" alone would not do.
    EXPECT_TRUE(containerPaths.contains(parentOf(f.pfad))) << "outside every container";
    EXPECT_FALSE(containerPaths.contains(f.pfad));
  }
  // Each field table ends with the record of a null path, number 0 and Feldtyp 10.
  for (const MetaFeldDef* const* t = tables().feldTabellen; *t != nullptr; ++t) {
    // Only the null path can mark the end, since the first real field also has number 0.
    const MetaFeldDef* end = *t;
    while (end->pfad != nullptr) ++end;
    EXPECT_EQ(end->nummer, 0);
    EXPECT_EQ(end->feldtyp, 10);
    EXPECT_EQ(end->formatParameter, nullptr);
    EXPECT_EQ(end->hierarchyLevel4UsbMapping, -1);
    EXPECT_STREQ(end->customErrorMessageForRequired, "");
  }
  // The entry at the row's count must be the end record itself, so the dataset's table holds no
  // more and no fewer fields than the row says.
  EXPECT_EQ(GetParam().feldTabelle[row().fields].pfad, nullptr);
}

// What no dataset's field uses: repeated lines, format marks, special prints, tax-office codes.
TEST_P(MetaTables, FieldsLeaveTheUnusedMembersAtTheirDefaults) {
  for (const MetaFeldDef* f : fieldsOf(tables())) {
    SCOPED_TRACE(f->uniqueName);
    EXPECT_EQ(f->maxZeile, 1);
    EXPECT_STREQ(f->formatKennzeichen, "");
    EXPECT_STREQ(f->sonderdruck, "");
    // Required for every dataset, also where form lines are in use and the text may be filled.
    ASSERT_NE(f->vordruckZeilennummer, nullptr);
    if (row().noFormLines) {
      EXPECT_STREQ(f->vordruckZeilennummer, "");
    }
    EXPECT_EQ(f->indexFieldRequired4SbKzQuery, nullptr);
    EXPECT_EQ(f->hierarchyLevel4UsbMapping, -1);
    EXPECT_EQ(f->sbKzRepetition1Anzahl, 0u);
    EXPECT_EQ(f->sbKzRepetition1, nullptr);
    EXPECT_EQ(f->sbKzAnzahl, 0u);
    EXPECT_EQ(f->sbKz, nullptr);
    EXPECT_STREQ(f->customErrorMessageForRequired, "");
  }
}

TEST_P(MetaTables, FieldRecordsCarryTheRowsPathsTypesLinesAndNumbers) {
  // Fields are looked up by name, so the order of the row's records is free. A number of 0 is a
  // real expectation and is checked.
  for (const auto& expected : row().fieldRecords) {
    SCOPED_TRACE(expected.name);
    const MetaFeldDef& f = field(expected.name);
    expectIfSet("pfad", f.pfad, expected.path);
    expectIfSet("vordruckZeilennummer", f.vordruckZeilennummer, expected.line);
    expectIfSet("feldtyp", f.feldtyp, expected.feldtyp);
    expectIfSet("nummer", f.nummer, expected.number);
  }
}

// Codes 3 and 9 are not accepted, nor is 10, the code of the end record. The code also decides
// which type the untyped formatParameter is cast to, so an unknown one would leave a field without
// a usable format.
TEST_P(MetaTables, EveryFieldHasAFormatRecordOfAKnownFeldtyp) {
  // Zahl, String, Datum, Ja, JaNein, Vordefiniert, Enumeration, NichtAbgeschlosseneEnumeration.
  const std::set<std::int32_t> known = {0, 1, 2, 4, 5, 6, 7, 8};
  for (const MetaFeldDef* f : fieldsOf(tables())) {
    SCOPED_TRACE(f->uniqueName);
    EXPECT_TRUE(known.contains(f->feldtyp)) << f->feldtyp;
    EXPECT_NE(f->formatParameter, nullptr);
  }
}

// Records are told apart by address, not content. Three String fields of which two point at one
// record give two records under code 1, with two users and one user; two equal records at
// different addresses count as two.
TEST_P(MetaTables, FormatRecordsAreSharedAsTheRowSays) {
  std::map<std::int32_t, std::set<const void*>> records;
  std::map<const void*, std::size_t> users;
  for (const MetaFeldDef* f : fieldsOf(tables())) {
    records[f->feldtyp].insert(f->formatParameter);
    ++users[f->formatParameter];
  }
  std::map<std::int32_t, std::size_t> byFeldtyp;
  std::size_t total = 0;
  for (const auto& [code, set] : records) {
    byFeldtyp[code] = set.size();
    total += set.size();
  }
  expectIfSet("records", total, row().formatRecords);
  if (!row().recordsByFeldtyp.empty()) {
    // The map holds only codes that some field uses, so the row must leave out unused codes;
    // listing one with a count of 0 would fail. The order of the row's pairs does not matter.
    EXPECT_EQ(byFeldtyp, (std::map<std::int32_t, std::size_t>(row().recordsByFeldtyp.begin(),
                                                              row().recordsByFeldtyp.end())));
  }
  for (const auto& [name, other, same] : row().sameRecords) {
    SCOPED_TRACE(std::string(name) + (same ? " = " : " != ") + other);
    // Works in both directions: with same unset to false, the test fails if two separate records
    // are merged into one.
    EXPECT_EQ(field(name).formatParameter == field(other).formatParameter, same);
  }
  for (const auto& [name, record] : row().sharedRecords) {
    EXPECT_EQ(field(name).formatParameter, record) << name;
  }
  for (const auto& [name, count] : row().recordUsers) {
    EXPECT_EQ(users[field(name).formatParameter], count) << name;
  }
}

// Collects the flagged names in table order and compares whole lists, so a missing, additional or
// reordered field fails. The row supplies the mandatory fields; the other two lists are the same
// for every dataset.
TEST_P(MetaTables, FlagsSitOnTheRowsFieldsAndTheAttachmentFields) {
  std::vector<std::string> mandatory;
  std::vector<std::string> index;
  std::vector<std::string> transient;
  for (const MetaFeldDef* f : fieldsOf(tables())) {
    if (f->explicitlyMandatory) mandatory.emplace_back(f->uniqueName);
    if (f->indexField) index.emplace_back(f->uniqueName);
    if (f->transientField) transient.emplace_back(f->uniqueName);
    // Ties two members together: a transient field carries "P", any other field an empty mark.
    EXPECT_STREQ(f->eingefuegtKennzeichen, f->transientField ? "P" : "") << f->uniqueName;
  }
  EXPECT_EQ(mandatory, row().mandatory);
  EXPECT_EQ(index, std::vector<std::string>{"Dateibezeichnung"});
  EXPECT_EQ(transient, std::vector<std::string>{"Dateigroesse"});
}

TEST_P(MetaTables, AnnotatedFieldsCarryOneB77Entry) {
  std::vector<std::string> annotated;
  for (const MetaFeldDef* f : fieldsOf(tables())) {
    if (f->annotations == nullptr) continue;
    annotated.emplace_back(f->uniqueName);
    SCOPED_TRACE(f->uniqueName);
    EXPECT_STREQ(f->annotations[0].key, "B77_TDG_TDH");
    EXPECT_NE(f->annotations[0].value, nullptr);
    // The list ends with an entry of null key, so a null in second place means exactly one
    // annotation.
    EXPECT_EQ(f->annotations[1].key, nullptr);
  }
  // Checked for every dataset: a row that leaves the count at its default of 0 states that no
  // field is annotated.
  EXPECT_EQ(annotated.size(), row().annotated);
  if (!row().annotatedInOrder.empty()) {
    EXPECT_EQ(annotated, row().annotatedInOrder);
  }
  for (const auto& [name, value] : row().annotations) {
    const MetaFeldDef& f = field(name);
    if (value == nullptr) {
      EXPECT_EQ(f.annotations, nullptr) << name;
    } else {
      // Fatal, because the next line dereferences the list.
      ASSERT_NE(f.annotations, nullptr) << name;
      EXPECT_STREQ(f.annotations[0].value, value) << name;
    }
  }
}

// The first part checks the records the row names; the second runs over all number fields, but
// only if the row sets boundedNumbers.
TEST_P(MetaTables, NumberRecordsAsTheRowGivesThem) {
  for (const auto& expected : row().numbers) {
    SCOPED_TRACE(expected.field);
    const auto& z = formatOf<FormatZahlDef>(tables(), expected.field, 0);
    expectIfSet("zeroAllowed", z.zeroAllowed, expected.zeroAllowed);
    expectIfSet("negativeSignAllowed", z.negativeSignAllowed, expected.negativeSignAllowed);
    expectIfSet("leadingZerosAllowed", z.leadingZerosAllowed, expected.leadingZerosAllowed);
    expectIfSet("isMoneyAmount", z.isMoneyAmount, expected.isMoneyAmount);
    expectIfSet("numberOfDigitsBeforeDecimalPoint", z.numberOfDigitsBeforeDecimalPoint,
                expected.digitsBeforePoint);
    expectIfSet("numberOfDecimalPlaces", z.numberOfDecimalPlaces, expected.decimalPlaces);
    expectIfSet("maxNumberOfDecimalPlaces", z.maxNumberOfDecimalPlaces, expected.maxDecimalPlaces);
    expectIfSet("minLength", z.minLength, expected.minLength);
    expectIfSet("minLaenge", z.minLaenge, expected.minLaenge);
    expectIfSet("maxLength", z.maxLength, expected.maxLength);
    expectIfSet("maxLaenge", z.maxLaenge, expected.maxLaenge);
    expectIfSet("minValue", z.minValue, expected.minValue);
    expectIfSet("maxValue", z.maxValue, expected.maxValue);
  }
  // An empty list is not the same as nullopt: it goes on and demands that no number field has a
  // bound. Returning here also skips the sign and leading-zero checks below.
  if (!row().boundedNumbers.has_value()) return;
  std::vector<std::string> bounded;
  for (const MetaFeldDef* f : fieldsOf(tables())) {
    if (f->feldtyp != 0) continue;
    // The cast is valid only for Feldtyp 0, hence the filter before it.
    const auto& z = *static_cast<const FormatZahlDef*>(f->formatParameter);
    EXPECT_FALSE(z.negativeSignAllowed) << f->uniqueName;
    EXPECT_FALSE(z.leadingZerosAllowed) << f->uniqueName;
    // Bounds are texts, and an empty one means no bound. A field with either bound is listed once,
    // also when it has both.
    if (*z.minValue != '\0' || *z.maxValue != '\0') bounded.emplace_back(f->uniqueName);
  }
  EXPECT_EQ(bounded, *row().boundedNumbers);
}

TEST_P(MetaTables, StringRecordsAsTheRowGivesThem) {
  for (const auto& expected : row().strings) {
    SCOPED_TRACE(expected.field);
    const auto& s = formatOf<FormatStringDef>(tables(), expected.field, 1);
    // The Length and Laenge members are separate values of the record, and a row may pin either
    // pair without the other.
    expectIfSet("minLength", s.minLength, expected.minLength);
    expectIfSet("maxLength", s.maxLength, expected.maxLength);
    expectIfSet("minLaenge", s.minLaenge, expected.minLaenge);
    expectIfSet("maxLaenge", s.maxLaenge, expected.maxLaenge);
    expectIfSet("pattern", s.pattern, expected.pattern);
    expectIfSet("patternErrorText", s.patternErrorText, expected.patternErrorText);
    expectIfSet("lineBreaksAllowed", s.lineBreaksAllowed, expected.lineBreaksAllowed);
    expectIfSet("ungeprueft", s.ungeprueft, expected.ungeprueft);
  }
}

// The attachment name may hold every allowed character but line feed and carriage return.
TEST_P(MetaTables, AttachmentNamePatternIsTheAllowedCharactersWithoutLineBreaks) {
  std::string characterClass = "[";
  // Rebuilds the pattern in table order, so the record must list its ranges in the same order. The
  // range 0x20 to 0x7E adds a space, a hyphen and a tilde; a range of one character is still
  // written as a pair. A range starting at a line break is left out whole.
  for (const ZeichenBereich& b : kErlaubteZeichenbereiche) {
    if (b.first == 0x0A || b.first == 0x0D) continue;
    vopa::util::appendUtf8(characterClass, static_cast<vopa::util::CodePoint>(b.first));
    characterClass += '-';
    vopa::util::appendUtf8(characterClass, static_cast<vopa::util::CodePoint>(b.last));
  }
  characterClass += "]+";
  EXPECT_EQ(formatOf<FormatStringDef>(tables(), "Dateibezeichnung", 1).pattern, characterClass);
}

TEST_P(MetaTables, DateYesAndPredefinedRecordsAsTheRowGivesThem) {
  for (const auto& expected : row().dates) {
    SCOPED_TRACE(expected.field);
    const auto& d = formatOf<FormatDatumDef>(tables(), expected.field, 2);
    expectIfSet("pattern", d.pattern, expected.pattern);
    expectIfSet("ZusatzPruefung", d.ZusatzPruefung, expected.zusatzPruefung);
    expectIfSet("Teilbekanntheit", d.Teilbekanntheit, expected.teilbekanntheit);
  }
  for (const auto& [name, trueValue] : row().yes) {
    // Always compared, unlike the members that go through expectIfSet: a null in the row would
    // demand a null in the record.
    EXPECT_STREQ(formatOf<FormatJaDef>(tables(), name, 4).trueValue, trueValue) << name;
  }
  for (const auto& expected : row().yesNo) {
    SCOPED_TRACE(expected.field);
    const auto& j = formatOf<FormatJaNeinDef>(tables(), expected.field, 5);
    expectIfSet("trueValue", j.trueValue, expected.trueValue);
    expectIfSet("falseValue", j.falseValue, expected.falseValue);
  }
  for (const auto& expected : row().predefined) {
    SCOPED_TRACE(expected.field);
    const auto& v = formatOf<FormatVordefiniertDef>(tables(), expected.field, 6);
    expectIfSet("minLength", v.minLength, expected.minLength);
    expectIfSet("maxLength", v.maxLength, expected.maxLength);
    expectIfSet("typeName", v.typeName, expected.typeName);
  }
}

TEST_P(MetaTables, EnumerationsPairValuesWithDisplayTexts) {
  for (const auto& expected : row().enumerations) {
    SCOPED_TRACE(expected.field);
    const auto& e = formatOf<FormatEnumerationDef>(tables(), expected.field, 7);
    EXPECT_STREQ(e.errorText, expected.errorText);
    // Both lists are compared whole and in order. Since value and display text belong together by
    // position, moving an entry in only one of them fails.
    EXPECT_EQ(textsOf(e.values), expected.values);
    EXPECT_EQ(textsOf(e.displayValues), expected.display);
    EXPECT_EQ(e.categoryNames, nullptr);
    EXPECT_EQ(e.categoryValues, nullptr);
    expectIfSet("sValue", e.sValue, expected.sValue);
  }
}

// Spot checks at fixed positions catch an inserted, removed or moved state without repeating the
// whole list. The order is the German one: "Ägypten" stands second, while sorting by bytes would
// put it behind "Zypern".
TEST_P(MetaTables, CountryFieldsOfferThe197StatesAfghanistanToZypern) {
  for (const char* name : row().countries) {
    SCOPED_TRACE(name);
    const auto& o = formatOf<FormatOffeneEnumerationDef>(tables(), name, 8);
    EXPECT_EQ(o.maxLength, 50);
    const std::vector<std::string> values = textsOf(o.values);
    // Fatal, as the fixed positions below go up to 194 and a shorter list would be read out of
    // bounds.
    ASSERT_EQ(values.size(), 197u);
    EXPECT_EQ(values.front(), "Afghanistan");
    EXPECT_EQ(values[1], "Ägypten");
    EXPECT_EQ(values[35], "Deutschland");
    EXPECT_EQ(values[186], "USA");
    EXPECT_EQ(values[192], "Vereinigtes Königreich");
    EXPECT_EQ(values[194], "Weißrussland");
    EXPECT_EQ(values.back(), "Zypern");
    // The set drops duplicates, so equal sizes mean that no state occurs twice.
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()).size(), values.size());
    // size() counts UTF-8 bytes, not characters: "Ägypten" has 7 characters but 8 bytes. A name
    // within 50 bytes is therefore also within 50 characters.
    for (const std::string& v : values) EXPECT_LE(v.size(), 50u) << v;
  }
}

TEST_P(MetaTables, SixteenRangesOfAllowedCharacters) {
  const auto& ranges = GetParam().characterRanges;
  // Fatal, since ranges[2] is read below. The last range has equal ends and so covers a single
  // character.
  ASSERT_EQ(ranges.size(), 16u);
  EXPECT_EQ(ranges.front().first, 0x0A);
  EXPECT_EQ(ranges[2].first, 0x20);
  EXPECT_EQ(ranges[2].last, 0x7E);
  EXPECT_EQ(ranges.back().first, 0x20AC);
  EXPECT_EQ(ranges.back().last, 0x20AC);
}

// Runs every test once per entry of kDatasets, with the dataset's name as the last part of the
// test's name. GoogleTest requires these names to be unique and to consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Datasets, MetaTables, ::testing::ValuesIn(kDatasets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vopa::generated
