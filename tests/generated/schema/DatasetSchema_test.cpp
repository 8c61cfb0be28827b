/*
 * Checks the XSD files kept under resources against the schema that writeDatasetSchema produces
 * from the metadata tables, and checks what such a schema accepts. The first test compares text
 * for the validated datasets; the next ones load the KTTAnmeldungHH schema and validate small
 * documents put together by block, anmeldung and repeated. A made-up dataset, Mini, then covers a
 * second root, a repeated group and a transient field, and is reused with broken field tables that
 * must be refused.
 */
#include "generated/schema/DatasetSchema.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "generated/ValidatedDatasets.h"
#include "generated/common/MetaTableBuilders.h"
#include "generated/kttanmeldunghh_3/MetaTabellen.h"
#include "resources/DatasetList.h"
#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"

namespace vopa::generated {
namespace {

using kalvorrules_54_0::FormatStringDef;
using kalvorrules_54_0::MetaContainerDef;
using kalvorrules_54_0::MetaDatenartDef;
using kalvorrules_54_0::MetaFeldDef;

// Used both as the name the schema text is registered under and as the name asked for, so the two
// always agree.
constexpr const char* kUri = "vopa://KTTAnmeldungHH-3.xsd";

const DatasetTables& kKtt = vopa_kttanmeldunghh_3::kTabellen;

std::string checkedIn() {
  // Binary mode keeps the line ends as they are on disk. A file that cannot be opened reads as an
  // empty string, so a wrong path shows up as a schema failure and not as a read error.
  std::ifstream in(std::string(LM_SOURCE_DIR) + "/resources/kttanmeldunghh_3/KTTAnmeldungHH-3.xsd",
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> validate(const std::string& document) {
  return vopa::ixu2::testing::validateWithSchema({{kUri, checkedIn()}}, kUri, document);
}

// Every dataset whose validator is built serves the schema its tables write:
// resources/<lower>/<Datenart>-<generation>.xsd.
TEST(DatasetSchema, CheckedInSchemaIsTheOneTheMetadataWrites) {
  // The rows come from resources/Datasets.def: DATASET turns each entry into a name, a lower-case
  // name and its tables, and LM_IF_VALIDATED_ chooses by the validated column whether the row is
  // kept. A new validated dataset is therefore tested without a change here.
  const struct {
    std::string name;
    std::string lower;
    const DatasetTables& tables;
  } datasets[] = {
#define DATASET(name, lower, unit, validated) \
  LM_IF_VALIDATED_##validated({#name, #lower, vopa_##lower::kTabellen}, )
#include "resources/Datasets.def"
#undef DATASET
  };
  for (const auto& dataset : datasets) {
    std::string file = dataset.name;
    // Replaces the last underscore only, so KTTAnmeldungHH_3 becomes KTTAnmeldungHH-3. The dataset
    // name must contain an underscore, because the result of rfind is used as an index unchecked.
    file[file.rfind('_')] = '-';
    std::ifstream in(
        std::string(LM_SOURCE_DIR) + "/resources/" + dataset.lower + "/" + file + ".xsd",
        std::ios::binary);
    // The whole text is compared, so a difference in white space or line ends fails as well. A
    // missing file gives an empty text and fails in the same way.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // On a difference: cmake --build <build dir> --target lm_schemas
    EXPECT_EQ(text, writeDatasetSchema(dataset.tables)) << dataset.name;
  }
}

TEST(DatasetSchema, LoadsUnderFullSchemaChecking) {
  // loadSchema returns messages; an empty list means that the schema loaded without complaint.
  EXPECT_EQ(vopa::ixu2::testing::loadSchema({{kUri, checkedIn()}}, kUri),
            std::vector<std::string>{});
}

// The attribute text is placed directly behind the closing quote of xmlns, so it has to start with
// a space. Passing "" leaves the version out, which one case needs; a caller that passes its own
// attributes must repeat the version if it wants one.
std::string block(const std::string& inhalt, const std::string& attribute = " version=\"3\"") {
  return "<KTTAnmeldungHH xmlns=\"" +
         std::string(vopa_kttanmeldunghh_3::kDatenartDef.dvlNamespace) + "\"" + attribute + ">" +
         inhalt + "</KTTAnmeldungHH>";
}

std::string anmeldung(const std::string& inhalt) {
  return block("<Anmeldung_der_KTT>" + inhalt + "</Anmeldung_der_KTT>");
}

// Gives an empty string for n = 0. It serves to reach a maximum and to step one past it, as with
// 100 and 101 businesses.
std::string repeated(const std::string& element, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += element;
  return out;
}

// The example below holds this element twice and is accepted, while three in a row are refused, so
// the two cases together fix the maximum at two.
const std::string kTel =
    "<Tel><IntVorw>+49</IntVorw><NatVorw>40</NatVorw><RufNr>1234567</RufNr></Tel>";
const std::string kBetrieb =
    "<BehBet><NichtNurNatuerlichePerson><AnredeId>5</AnredeId><Firmenname>Pension am Hafen KG"
    "</Firmenname><Inlandsadresse><Str>Hafenstraße</Str><HausNr>12</HausNr><Plz>20459</Plz>"
    "<Ort>Hamburg</Ort></Inlandsadresse></NichtNurNatuerlichePerson></BehBet>";

// A declaration as a client sends it: fields first, then the groups, in the metadata's order.
const std::string kBeispiel = anmeldung(
    "<Finanzamt>2210</Finanzamt><StNr>2210012345678</StNr>"
    "<AnZr><Jahr>2024</Jahr><AnmZR>1</AnmZR><ArtA>11</ArtA></AnZr>"
    "<AnmPfl><AllgemeineAngaben>"
    "<NNatPers><AnredeId>5</AnredeId><Firmenname>Hotel an der Alster GmbH</Firmenname></NNatPers>"
    "<Inlandsadresse><Str>Jungfernstieg</Str><HausNr>7</HausNr><Plz>20354</Plz>"
    "<Ort>Hamburg</Ort></Inlandsadresse>"
    "<Kommunikation>" +
    kTel + kTel +
    "<Email><Adresse>info@hotel.example</Adresse></Email></Kommunikation>"
    "</AllgemeineAngaben></AnmPfl>" +
    kBetrieb + kBetrieb +
    "<UeN><GesUe>120</GesUe><NStb>20</NStb><Stpfl>100</Stpfl></UeN>"
    "<Stpfl_UE_V3><Stpfl_UE25_10><AnzUe>10</AnzUe></Stpfl_UE25_10>"
    "<Stpfl_UE25_25><AnzUe>5</AnzUe><SummeUE25>120.00</SummeUE25></Stpfl_UE25_25></Stpfl_UE_V3>"
    "<StGesamt><SteuerGesamt>12.50</SteuerGesamt><Hinweis><Hinweis>1</Hinweis></Hinweis>"
    "</StGesamt>");

TEST(DatasetSchema, AcceptsTheDatasetsBlocksAndRejectsOthers) {
  // Most refused cases differ from an accepted document in one point, so that a failure names its
  // cause. The empty root and the empty AnZr show that the schema demands no content: completeness
  // is not its concern, but order, number, names and attributes are.
  const struct {
    const char* was;
    std::string dokument;
    bool gueltig;
  } cases[] = {
      {"a full declaration", kBeispiel, true},
      {"an empty root", block(""), true},
      {"alias and referenzId on a leaf and a group",
       anmeldung("<StNr alias=\"a\" referenzId=\"r\">1</StNr><AnZr alias=\"b\"/>"), true},
      {"art on the root", block("", " version=\"3\" art=\"KTTAnmeldungHH\""), true},
      {"100 businesses", anmeldung(repeated(kBetrieb, 100)), true},
      {"101 businesses", anmeldung(repeated(kBetrieb, 101)), false},
      {"three phone numbers",
       anmeldung("<AnmPfl><AllgemeineAngaben><Kommunikation>" + repeated(kTel, 3) +
                 "</Kommunikation></AllgemeineAngaben></AnmPfl>"),
       false},
      {"no version", block("", ""), false},
      {"another version", block("", " version=\"2\""), false},
      {"a field after a group", anmeldung("<AnZr/><StNr>1</StNr>"), false},
      {"fields out of order", anmeldung("<StNr>1</StNr><Finanzamt>2210</Finanzamt>"), false},
      {"an unknown element", anmeldung("<Bemerkung>x</Bemerkung>"), false},
      {"the root container twice", block("<Anmeldung_der_KTT/><Anmeldung_der_KTT/>"), false},
      {"an unknown attribute on a leaf", anmeldung("<StNr id=\"1\">1</StNr>"), false},
      {"the attachments inside the root", block("<Anhaenge/>"), false},
      {"no namespace", "<KTTAnmeldungHH version=\"3\"><Anmeldung_der_KTT/></KTTAnmeldungHH>",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.was);
    const std::vector<std::string> fehler = validate(c.dokument);
    // On a mismatch the first schema message is printed. The check for an empty list keeps front()
    // from being called when a document was accepted against expectation.
    EXPECT_EQ(fehler.empty(), c.gueltig) << (fehler.empty() ? "" : fehler.front());
  }
}

// A dataset with two roots of its own beside the attachments, a repeated group and a transient
// field, as the other datasets have them.
constexpr FormatStringDef kText{-1, 10, 1, 10, "", "", false, false};
// The Mini documents below have to match this entry: their namespace is urn:mini and their version
// attribute is 2, the value of appVersion and not the 1.0 of version.
constexpr MetaDatenartDef kMiniDatenart{
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = '.',
    .datenart = "Mini",
    .vz = 0,
    .bezugsjahr = 2000,
    .appVersion = "2",
    .anwendung = "vopa",
    .version = "1.0",
    .branchUrsprung = "",
    .vzBasiert = false,
    .qXMLRootGroupLevelAsRoot = false,
    .qXMLRootElementName = "Mini",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "urn:mini",
    .anhaengeVersion = "3",
    .anhaengeNamespace = "urn:anhaenge",
    .b77DV = true,
    .annotations = nullptr,
};
// The number is the maximum count: /A/B may occur three times, so the case with four is refused.
// The attachments stand between /A and /C on purpose of order, so leaving them out must not
// disturb the root that follows. The end marker closes the table.
constexpr MetaContainerDef kMiniContainer[] = {
    container("/A", 1),        container("/A/B", 3),
    container("/Anhaenge", 1), container("/Anhaenge/Anhaenge", 1),
    container("/C", 1),        kContainerTabellenEnde,
};
// The field t is the transient one and lies between x and y, and d lies in the attachments.
// Neither may appear in the written schema, while their neighbours must.
constexpr MetaFeldDef kMiniFelder[] = {
    feld(0, "x", "/A/x", kText, ""),   transientFeld(feld(1, "t", "/A/t", kText, ""), "P"),
    feld(2, "y", "/A/B/y", kText, ""), feld(3, "d", "/Anhaenge/Anhaenge/d", kText, ""),
    feld(4, "z", "/C/z", kText, ""),   kFeldTabellenEnde,
};
// A list of field tables that ends with a null pointer, so a dataset can spread its fields over
// several tables.
constexpr const MetaFeldDef* kMiniFeldTabellen[] = {kMiniFelder, nullptr};

TEST(DatasetSchema, EveryRootButTheAttachmentsAndNoTransientField) {
  // The schema is written once and every case is validated against that same text.
  const std::string schema = writeDatasetSchema({kMiniDatenart, kMiniContainer, kMiniFeldTabellen});
  const struct {
    const char* was;
    const char* inhalt;
    bool gueltig;
  } cases[] = {
      {"both roots", "<A><x>1</x><B><y>2</y></B><B/><B/></A><C><z>3</z></C>", true},
      {"a group over its maximum", "<A><B/><B/><B/><B/></A>", false},
      {"a transient field", "<A><t>1</t></A>", false},
      {"the attachments", "<Anhaenge><Anhaenge><d>1</d></Anhaenge></Anhaenge>", false},
      {"roots out of order", "<C/><A/>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.was);
    const std::string dokument =
        std::string("<Mini xmlns=\"urn:mini\" version=\"2\">") + c.inhalt + "</Mini>";
    // Only validity is compared here; the messages are not shown on a failure.
    EXPECT_EQ(vopa::ixu2::testing::validateWithSchema({{"mini.xsd", schema}}, "mini.xsd", dokument)
                  .empty(),
              c.gueltig);
  }
}

TEST(DatasetSchema, RefusesAFieldOutsideEveryContainer) {
  // /B is not a container, although /A/B is: the whole path of the parent has to match, not its
  // last part. The arrays are static because a constexpr table can hold the address of another one
  // only if that one has static storage.
  static constexpr MetaFeldDef felder[] = {feld(0, "x", "/B/x", kText, ""), kFeldTabellenEnde};
  static constexpr const MetaFeldDef* tabellen[] = {felder, nullptr};
  EXPECT_THROW(writeDatasetSchema({kMiniDatenart, kMiniContainer, tabellen}),
               std::invalid_argument);
  // Here the field lies directly below the root, so its path has no container part at all. This is
  // refused too, and not written as a child of the root element.
  static constexpr MetaFeldDef wurzelFeld[] = {feld(0, "x", "/x", kText, ""), kFeldTabellenEnde};
  static constexpr const MetaFeldDef* wurzelTabellen[] = {wurzelFeld, nullptr};
  EXPECT_THROW(writeDatasetSchema({kMiniDatenart, kMiniContainer, wurzelTabellen}),
               std::invalid_argument);
}

}  // namespace
}  // namespace vopa::generated
