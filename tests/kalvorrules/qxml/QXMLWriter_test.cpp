/*
 * Checks the text that the writer makes of stored values, character by character, and in part by
 * reading it back. A case builds its metadata from kKopf or a changed copy of it, fills a store
 * through Werte or a reader run, and passes both to the local write function. Refusals are
 * compared by their full message, so rewording one in the writer breaks these tests.
 */
#include "kalvorrules/qxml/QXMLWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/qxml/XMLWriterModus.h"
#include "tests/kalvorrules/meta/MetaTestTabellen.h"
#include "tests/kalvorrules/qxml/QXMLTestSupport.h"

namespace kalvorrules_54_0 {
namespace {

using testing::buildDatenart;
using testing::datasetReader;
using testing::fixture;
using testing::Gelesen;
using testing::kKopf;
using testing::messageOf;
using testing::RabeDaten;
using testing::werte;

const std::string kNs = kKopf.dvlNamespace;
const std::string kAnhNs = kKopf.anhaengeNamespace;
// Built from kNs, which must stay above it: constants of one source file are initialised in the
// order they stand.
const std::string kRootStart = "<KTTAnmeldungHH xmlns=\"" + kNs + "\" version=\"3\">";
const std::string kRootEnde = "</KTTAnmeldungHH>";

struct Werte {
  DatenImpl daten;
  // Takes one index per path level, counted from 1: "/Anmeldung_der_KTT/AnZr/Jahr" with {1, 2, 1}
  // is the first Jahr in the second AnZr of the first Anmeldung_der_KTT. Returning the object lets
  // calls be chained.
  Werte& add(const std::string& pfad, std::vector<int> indizes, const std::string& wert) {
    daten.addWert(RtExternalIdentifier(pfad, std::move(indizes), -2), wert);
    return *this;
  }
};

// Makes a new writer for each call, so no state passes from one text to the next. Additional data
// is passed as null and vorsatz keeps its default, because the writer refuses both once they are
// filled.
std::string write(const MetaDatenartVZApp& datenart, const IDaten& daten, bool sonderzeichen = true,
                  const IRabeDaten* rabe = nullptr) {
  XMLWriterModus modus;
  modus.sonderzeichenErsetzen = sonderzeichen;
  return QXMLWriter(&datenart).write(&daten, nullptr, rabe, &modus, nullptr);
}

// Without attachment values the Anhaenge element is left out entirely, while the root element is
// written even with nothing in it.
TEST(QXMLWriter, WritesAnEmptyBlockAsTheBareRootElement) {
  const auto datenart = buildDatenart();
  EXPECT_EQ(write(*datenart, DatenImpl()), kRootStart + kRootEnde);
}

TEST(QXMLWriter, NestsAndOrdersValuesAsTheMetadataModelsThem) {
  const auto datenart = buildDatenart();
  Werte w;
  // The values go in against the expected order, such as Dateiinhalt before Dateibezeichnung and
  // the second AnZr's Jahr before the first's. The order of the output therefore cannot come from
  // the order of the calls.
  w.add("/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", {1, 1, 1, 1}, "true")
      .add("/Anhaenge/Anhaenge/Anhang/Dateigroesse", {1, 1, 1, 1}, "3")
      .add("/Anhaenge/Anhaenge/Anhang/Dateiinhalt", {1, 1, 1, 1}, "QUJD")
      .add("/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", {1, 1, 1, 1}, "a.pdf")
      .add("/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", {1, 1, 2, 1}, "b.pdf")
      .add("/Anmeldung_der_KTT/AnZr/Betrag", {1, 1, 1}, "1.50")
      .add("/Anmeldung_der_KTT/AnZr/Jahr", {1, 2, 1}, "2025")
      .add("/Anmeldung_der_KTT/AnZr/Jahr", {1, 1, 1}, "2024")
      .add("/Anmeldung_der_KTT/AnZr", {1, 1}, "stored under a container")
      .add("/Anmeldung_der_KTT/Korrektur", {1, 1}, "true")
      .add("/Anmeldung_der_KTT/StNr", {1, 1}, "12");
  // Two stored values are missing from the text without an error: Dateigroesse and the one stored
  // at the container AnZr itself. The paths have two Anhaenge levels, but the text shows one
  // element for both.
  EXPECT_EQ(write(*datenart, w.daten),
            kRootStart +
                "<Anmeldung_der_KTT><StNr>12</StNr><Korrektur>true</Korrektur>"
                "<AnZr><Jahr>2024</Jahr><Betrag>1.50</Betrag></AnZr><AnZr><Jahr>2025</Jahr></AnZr>"
                "</Anmeldung_der_KTT>" +
                kRootEnde + "<Anhaenge xmlns=\"" + kAnhNs +
                "\" version=\"3\"><Anhang><Dateibezeichnung>a.pdf</Dateibezeichnung>"
                "<Dateiinhalt>QUJD</Dateiinhalt></Anhang><Anhang><Dateibezeichnung>b.pdf"
                "</Dateibezeichnung></Anhang><Rueckmeldung><RueckmeldungGewuenscht>true"
                "</RueckmeldungGewuenscht></Rueckmeldung></Anhaenge>");
}

TEST(QXMLWriter, ReplacesSpecialCharactersOfValuesOnlyWhenAsked) {
  const auto datenart = buildDatenart();
  Werte w;
  w.add("/Anmeldung_der_KTT/StNr", {1, 1}, "a<b&c>\"d'");
  const std::string innen = "<Anmeldung_der_KTT><StNr>";
  const std::string aussen = "</StNr></Anmeldung_der_KTT>" + kRootEnde;
  // In element text all five special characters are replaced, the quotes included.
  EXPECT_EQ(write(*datenart, w.daten, true),
            kRootStart + innen + "a&lt;b&amp;c&gt;&quot;d&apos;" + aussen);
  // With false the value goes in as it stands, so the result is well-formed only if the caller's
  // values already are escaped.
  EXPECT_EQ(write(*datenart, w.daten, false), kRootStart + innen + "a<b&c>\"d'" + aussen);
}

// The null pair closes the list. The array stands at namespace scope because the constexpr header
// below refers to it, which needs static storage.
constexpr AnnotationDef kRabeAnnotation[] = {{"RABE_DV", "ja"}, {nullptr, nullptr}};

// Namespaces and RABE ids come from outside the writer and may hold any character.
TEST(QXMLWriter, EscapesEveryAttributeValue) {
  // The lambda is called on the spot, so that the constant can be a copy of kKopf with only a few
  // fields changed.
  static constexpr MetaDatenartDef kopf = [] {
    MetaDatenartDef k = kKopf;
    k.dvlNamespace = "urn:a\"b&c<d";
    k.anhaengeNamespace = "urn:\"anh\"";
    k.annotations = kRabeAnnotation;
    return k;
  }();
  const auto datenart = buildDatenart(kopf);
  Werte w;
  w.add("/Anmeldung_der_KTT/StNr", {1, 1}, "1")
      .add("/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", {1, 1, 1, 1}, "a");
  RabeDaten rabe;
  rabe.rabeId = "r\"1";
  rabe.verifikationsId = "v&<2";
  // Unescaped, this reference would end the StNr tag early and add an element y to the document.
  rabe.addWert(RtExternalIdentifier("/Anmeldung_der_KTT/StNr", {1, 1}, -2), "x\"/><y a=\"&");
  const std::string text = write(*datenart, w.daten, true, &rabe);
  // Attribute values follow a slightly different rule from element text: quotes, ampersands and
  // "<" are replaced, but ">" stays, as in x&quot;/>&lt;y.
  EXPECT_EQ(text,
            "<KTTAnmeldungHH xmlns=\"urn:a&quot;b&amp;c&lt;d\" version=\"3\" "
            "rabeId=\"r&quot;1\" verifikationsId=\"v&amp;&lt;2\"><Anmeldung_der_KTT>"
            "<StNr referenzId=\"x&quot;/>&lt;y a=&quot;&amp;\">1</StNr></Anmeldung_der_KTT>"
            "</KTTAnmeldungHH><Anhaenge xmlns=\"urn:&quot;anh&quot;\" version=\"3\"><Anhang>"
            "<Dateibezeichnung>a</Dateibezeichnung></Anhang></Anhaenge>");
  // What the escaping protects: the ids read back as they were.
  Gelesen g;
  // The last argument must be true here. With datasetReader() the ids would stay empty and the
  // comparisons below would fail.
  g.read(QXMLReader("KTTAnmeldungHH", "", false, "", true, true), text);
  EXPECT_EQ(g.rabe.rabeId, rabe.rabeId);
  EXPECT_EQ(g.rabe.verifikationsId, rabe.verifikationsId);
  EXPECT_EQ(g.rabe.referenzIds, rabe.referenzIds);
  EXPECT_TRUE(g.errors.empty());
}

TEST(QXMLWriter, WritesTheRootGroupAsRootAndTheOuterAttachmentsLevelWhenSoModelled) {
  static constexpr MetaDatenartDef kopf = [] {
    MetaDatenartDef k = kKopf;
    k.qXMLRootGroupLevelAsRoot = true;
    k.qXMLRootElementName = "Wurzel";
    k.qXMLSchemaSpecificationVersion = "1.8";
    return k;
  }();
  const auto datenart = buildDatenart(kopf);
  Werte w;
  w.add("/Anmeldung_der_KTT/StNr", {1, 1}, "1")
      .add("/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", {1, 1, 1, 1}, "a");
  // Compared with the unchanged header, StNr moves directly below the root, which is now called
  // Wurzel, and no Anmeldung_der_KTT element appears. The attachments carry the block's namespace
  // instead of kAnhNs, and both of their Anhaenge levels are written.
  EXPECT_EQ(write(*datenart, w.daten),
            "<Wurzel xmlns=\"" + kNs +
                "\" version=\"3\"><StNr>1</StNr></Wurzel><Anhaenge xmlns=\"" + kNs +
                "\" version=\"3\"><Anhaenge><Anhang><Dateibezeichnung>a</Dateibezeichnung>"
                "</Anhang></Anhaenge></Anhaenge>");
}

TEST(QXMLWriter, RejectsWhatItCannotWrite) {
  const auto datenart = buildDatenart();
  // Occurrences must run 1, 2, 3 without a hole, and the message names the level where they do
  // not. AnZr 1 and 3 lack the second, and {1, 2, 1} alone lacks the first. {2, 1} fails already
  // at Anmeldung_der_KTT, while {1, 1, 2} fails at the field Jahr itself.
  const struct {
    std::vector<std::pair<const char*, std::vector<int>>> werte;
    const char* meldung;
  } faelle[] = {
      {{{"/Anmeldung_der_KTT/AnZr/Jahr", {1, 1, 1}}, {"/Anmeldung_der_KTT/AnZr/Jahr", {1, 3, 1}}},
       "The given data contains gaps (see /Anmeldung_der_KTT/AnZr)."},
      {{{"/Anmeldung_der_KTT/AnZr/Jahr", {1, 2, 1}}},
       "The given data contains gaps (see /Anmeldung_der_KTT/AnZr)."},
      {{{"/Anmeldung_der_KTT/StNr", {2, 1}}},
       "The given data contains gaps (see /Anmeldung_der_KTT)."},
      {{{"/Anmeldung_der_KTT/AnZr/Jahr", {1, 1, 2}}},
       "The given data contains gaps (see /Anmeldung_der_KTT/AnZr/Jahr)."},
      {{{"/Anmeldung_der_KTT/Unbekannt", {1, 1}}},
       "The field identifier '/Anmeldung_der_KTT/Unbekannt' is not modelled in the meta data."},
  };
  for (const auto& f : faelle) {
    Werte w;
    // The text is the same for all values, since only path and indices decide the refusal.
    for (const auto& [pfad, indizes] : f.werte) w.add(pfad, indizes, "1");
    EXPECT_EQ(messageOf<std::invalid_argument>([&] { write(*datenart, w.daten); }), f.meldung);
  }

  XMLWriterModus mitVorsatz;
  mitVorsatz.vorsatz = "x";
  const std::map<std::string, std::string> zusatz{{"a", "b"}};
  const std::map<std::string, std::string> leer;
  const QXMLWriter writer(datenart.get());
  const DatenImpl daten;
  const XMLWriterModus modus;
  EXPECT_EQ(messageOf<std::invalid_argument>(
                [&] { writer.write(&daten, &zusatz, nullptr, &modus, nullptr); }),
            "The parameter 'zusatzDaten' must be empty or null.");
  // An empty map counts like null. The call also shows that a writer can still be used after it
  // has refused an earlier one.
  EXPECT_EQ(writer.write(&daten, &leer, nullptr, &modus, nullptr), kRootStart + kRootEnde);
  EXPECT_EQ(messageOf<std::invalid_argument>(
                [&] { writer.write(&daten, nullptr, nullptr, &mitVorsatz, nullptr); }),
            "The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
}

TEST(QXMLWriter, RefusesTheMetadataOfAnHModel) {
  static constexpr MetaDatenartDef kopf = [] {
    MetaDatenartDef k = kKopf;
    k.b77DV = false;
    return k;
  }();
  const auto datenart = buildDatenart(kopf);
  // The constructor itself throws, so unsuitable metadata is noticed before there are values to
  // write.
  EXPECT_EQ(messageOf<std::invalid_argument>([&] { QXMLWriter writer(datenart.get()); }),
            "The given IMetaDatenartVZApp must not correspond to an H model.");
}

TEST(QXMLWriter, RejectsAnElementTheReaderTookFromOutside) {
  const auto datenart = buildDatenart();
  Gelesen g;
  // The reader accepts the unknown element without a model error, so in this sequence the writer
  // is the first to refuse it.
  g.read(datasetReader(), fixture("unbekanntes-element.xml"));
  EXPECT_EQ(messageOf<std::invalid_argument>([&] { write(*datenart, g.daten); }),
            "The field identifier '/Anmeldung_der_KTT/Unbekannt' is not modelled in the meta "
            "data.");
}

TEST(QXMLWriter, WritesBackWhatTheReaderRead) {
  const auto datenart = buildDatenart();
  const std::string block = fixture("block.xml");
  Gelesen erst;
  erst.read(datasetReader(), block);
  ASSERT_TRUE(erst.errors.empty());
  const std::string text = write(*datenart, erst.daten);
  Gelesen zweit;
  zweit.read(datasetReader(), text);
  auto ohneTransiente = werte(erst.daten);
  // Dateigroesse is read but not written, so the second read cannot contain it and it has to leave
  // the expected rows.
  std::erase_if(ohneTransiente, [](const testing::Wert& w) {
    return std::get<0>(w) == "/Anhaenge/Anhaenge/Anhang/Dateigroesse";
  });
  EXPECT_EQ(werte(zweit.daten), ohneTransiente);
  // Makes sure that the fixture really holds a Dateigroesse; without one the filter above would
  // remove nothing and the omission would go untested.
  EXPECT_LT(ohneTransiente.size(), werte(erst.daten).size());
  EXPECT_TRUE(zweit.errors.empty());
  // The writer was given only the values, not the control data of the first read, so these
  // versions come from the metadata.
  EXPECT_EQ(zweit.steuerung.version, "3");
  EXPECT_EQ(zweit.steuerung.anhaengeVersion, "3");
  // Written again, the text stays the same.
  EXPECT_EQ(write(*datenart, zweit.daten), text);
}

}  // namespace
}  // namespace kalvorrules_54_0
