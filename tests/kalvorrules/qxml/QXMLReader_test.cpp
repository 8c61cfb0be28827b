#include "kalvorrules/qxml/QXMLReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <type_traits>

#include "kalvorrules/qxml/QXMLIdentifierImpl.h"
#include "kalvorrules/qxml/QXMLNutzdatenHandler.h"
#include "kalvorrules/qxml/QXMLParserSession.h"
#include "kalvorrules/qxml/QXMLUnusableValues.h"
#include "kalvorrules/qxml/XMLException.h"
#include "tests/kalvorrules/core/fakes/FakeMetaDataValidierung.h"
#include "tests/kalvorrules/qxml/QXMLTestSupport.h"
#include "tests/support/CollidingNames.h"

namespace kalvorrules_54_0 {
namespace {

using ::testing::Contains;
using testing::datasetReader;
using ::testing::ElementsAre;
using testing::fixture;
using testing::Gelesen;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::Wert;
using testing::werte;

const std::string kRootStart = "<KTTAnmeldungHH xmlns=\"urn:ktt\" version=\"3\">";
const std::string kRootEnde = "</KTTAnmeldungHH>";

std::string block(const std::string& inhalt) { return kRootStart + inhalt + kRootEnde; }

// The message of the XMLException that reading text throws; "(none)" when it reads.
std::string failure(const IXMLReader& reader, const std::string& text, Gelesen& gelesen) {
  try {
    gelesen.read(reader, text);
  } catch (const XMLException& e) {
    return e.getMessage();
  }
  return "(none)";
}

TEST(QXMLReader, NumbersRepetitionsWithinEachOccurrenceOfTheirParent) {
  Gelesen g;
  g.read(datasetReader(), block("<Anmeldung_der_KTT><StNr>12</StNr>"
                                "<AnZr><Jahr>2024</Jahr><Jahr>2025</Jahr></AnZr>"
                                "<AnZr><Jahr>2026</Jahr><Jahr>2027</Jahr></AnZr>"
                                "</Anmeldung_der_KTT>"));
  EXPECT_THAT(werte(g.daten), ElementsAre(Wert{"/Anmeldung_der_KTT/AnZr/Jahr", {1, 1, 1}, "2024"},
                                          Wert{"/Anmeldung_der_KTT/AnZr/Jahr", {1, 1, 2}, "2025"},
                                          Wert{"/Anmeldung_der_KTT/AnZr/Jahr", {1, 2, 1}, "2026"},
                                          Wert{"/Anmeldung_der_KTT/AnZr/Jahr", {1, 2, 2}, "2027"},
                                          Wert{"/Anmeldung_der_KTT/StNr", {1, 1}, "12"}));
  EXPECT_TRUE(g.errors.empty());
  EXPECT_EQ(g.steuerung.art, "KTTAnmeldungHH");
  EXPECT_EQ(g.steuerung.version, "3");
}

// The element names that the counters' index hashes are the sender's: under an unkeyed hasher it
// could choose names of one value.
static_assert(std::is_same_v<QXMLNutzdatenHandler::NameHash, vopa::util::KeyedHash>);

TEST(QXMLReader, NumbersEveryNameOnItsOwnAmongManyNamesOfALevel) {
  // A hundred names at one level, each twice, beside a repeated name and a group whose child
  // shares a name with its parent's children; the second occurrence of the group numbers from 1
  // again.
  std::string inhalt = "<Anmeldung_der_KTT>";
  std::vector<Wert> expected;
  for (int g = 1; g <= 2; ++g) {
    inhalt += "<G><R>a</R>";
    for (int runde = 1; runde <= 2; ++runde) {
      for (int n = 0; n < 100; ++n) {
        const std::string name = "N" + std::to_string(n);
        inhalt += "<" + name + ">" + std::to_string(runde) + "</" + name + ">";
        expected.push_back({"/Anmeldung_der_KTT/G/" + name, {1, g, runde}, std::to_string(runde)});
      }
    }
    inhalt += "<H><N0>h</N0><N0>i</N0></H><R>b</R></G>";
    expected.push_back({"/Anmeldung_der_KTT/G/R", {1, g, 1}, "a"});
    expected.push_back({"/Anmeldung_der_KTT/G/R", {1, g, 2}, "b"});
    expected.push_back({"/Anmeldung_der_KTT/G/H/N0", {1, g, 1, 1}, "h"});
    expected.push_back({"/Anmeldung_der_KTT/G/H/N0", {1, g, 1, 2}, "i"});
  }
  Gelesen gelesen;
  gelesen.read(datasetReader(), block(inhalt + "</Anmeldung_der_KTT>"));
  EXPECT_THAT(werte(gelesen.daten), ::testing::UnorderedElementsAreArray(expected));
  EXPECT_TRUE(gelesen.errors.empty());
}

TEST(QXMLReader, GivesAttachmentsTheirTwoModelledLevelsUnlessVersionOne) {
  const struct {
    const char* version;
    Wert erwartet;
  } faelle[] = {
      {"3", {"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", {1, 1, 2, 1}, "QUJD"}},
      {"2", {"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", {1, 1, 2, 1}, "QUJD"}},
      {"1", {"/Anhaenge/Anhang/Dateiinhalt", {1, 2, 1}, "QUJD"}},
  };
  for (const auto& f : faelle) {
    Gelesen g;
    g.read(datasetReader(), block("<G><F>1</F></G>") + "<Anhaenge version=\"" + f.version +
                                "\" xmlns=\"urn:anh\"><Anhang><Dateiinhalt>QUJC"
                                "</Dateiinhalt></Anhang><Anhang><Dateiinhalt>QUJD"
                                "</Dateiinhalt></Anhang></Anhaenge>");
    EXPECT_THAT(werte(g.daten), Contains(f.erwartet)) << f.version;
    EXPECT_EQ(g.steuerung.anhaengeVersion, f.version);
    EXPECT_TRUE(g.errors.empty()) << f.version;
  }
}

TEST(QXMLReader, TakesArtFromAttributeDatenartOrRootName) {
  const struct {
    QXMLReader reader;
    const char* root;
    const char* art;
  } faelle[] = {
      {datasetReader(), "<Wurzel version=\"1\"/>", "Wurzel"},
      {datasetReader(), "<Wurzel version=\"1\" art=\"Eigene\"/>", "Eigene"},
      {QXMLReader("KTTAnmeldungHH", "Fest", false, "", true, false), "<Wurzel version=\"1\"/>",
       "KTTAnmeldungHH"},
      {QXMLReader("KTTAnmeldungHH", "", true, "", true, false), "<Wurzel version=\"1\"/>",
       "KTTAnmeldungHH"},
      {QXMLReader("", "Fest", true, "", true, false), "<Wurzel version=\"1\"/>", "Wurzel"},
  };
  for (const auto& f : faelle) {
    Gelesen g;
    g.read(f.reader, f.root);
    EXPECT_EQ(g.steuerung.art, f.art) << f.root;
  }
}

TEST(QXMLReader, RootGroupBecomesFirstLevelWhenAsked) {
  const struct {
    QXMLReader reader;
    const char* pfad;
  } faelle[] = {
      {QXMLReader("D", "", true, "", true, false), "/KTTAnmeldungHH/Anmeldung_der_KTT/StNr"},
      {QXMLReader("D", "", true, "Root", true, false), "/Root/Anmeldung_der_KTT/StNr"},
  };
  for (const auto& f : faelle) {
    Gelesen g;
    g.read(f.reader, block("<Anmeldung_der_KTT><StNr>1</StNr></Anmeldung_der_KTT>"));
    EXPECT_THAT(werte(g.daten), ElementsAre(Wert{f.pfad, {1, 1, 1}, "1"}));
  }
}

TEST(QXMLReader, ReportsFormatViolationsAndReadsOn) {
  const auto& V = kVersionNotSet;
  const auto& A = kAnhaengeVersionNotSet;
  const auto& I = kInvalidAttributesPresent;
  const struct {
    std::string text;
    std::vector<QXMLModelError> errors;
    const char* version;
    const char* anhaengeVersion;
  } faelle[] = {
      {"<R><G><F>1</F></G></R>", {V}, "alt", ""},
      {"<R version=\"\"><G><F>1</F></G></R>", {V}, "", ""},
      {"<R extra=\"x\"><G><F>1</F></G></R>", {V, I}, "alt", ""},
      {"<R version=\"3\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
       "xsi:schemaLocation=\"urn:a a.xsd\" rabeId=\"r\" verifikationsId=\"v\" art=\"A\">"
       "<G><F>1</F></G></R>",
       {},
       "3",
       ""},
      {"<R version=\"3\"><G><F unbekannt=\"1\">1</F></G></R>", {I}, "3", ""},
      {"<R version=\"3\"><G a=\"1\" alias=\"x\"><F alias=\"y\" b=\"2\">1</F></G></R>",
       {I, I},
       "3",
       ""},
      {"<R version=\"3\"><G><F>1</F></G></R><Anhaenge><A><F>1</F></A></Anhaenge>", {A}, "3", ""},
      {"<R version=\"3\"><G><F>1</F></G></R><Anhaenge version=\"\" x=\"1\"><A><F>1</F></A>"
       "</Anhaenge>",
       {A},
       "3",
       ""},
      {"<R version=\"3\"><G><F>1</F></G></R><Anhaenge version=\"3\" x=\"1\"><A><F>1</F></A>"
       "</Anhaenge>",
       {I},
       "3",
       ""},
  };
  for (const auto& f : faelle) {
    Gelesen g;
    g.steuerung.version = "alt";
    g.read(datasetReader(), f.text);
    EXPECT_EQ(g.errors, f.errors) << f.text;
    EXPECT_EQ(g.steuerung.version, f.version) << f.text;
    EXPECT_EQ(g.steuerung.anhaengeVersion, f.anhaengeVersion) << f.text;
    EXPECT_EQ(g.daten.getWert(QXMLIdentifierImpl("/G/F", {1, 1})), "1") << f.text;
  }
}

TEST(QXMLReader, KeepsLeafTextsAsWritten) {
  Gelesen g;
  g.read(datasetReader(), block("<G>dropped<A/><B></B><C>  a b  </C><D>x &amp; &lt;y&gt; &#xE4;</D>"
                                "<E><![CDATA[<roh>&amp;]]></E>also dropped</G>"));
  EXPECT_THAT(werte(g.daten),
              ElementsAre(Wert{"/G/A", {1, 1}, ""}, Wert{"/G/B", {1, 1}, ""},
                          Wert{"/G/C", {1, 1}, "  a b  "}, Wert{"/G/D", {1, 1}, "x & <y> \xC3\xA4"},
                          Wert{"/G/E", {1, 1}, "<roh>&amp;"}));
}

// A Nutzdaten element is no level: inside a leaf its start tag drops the text before it, and the
// text after its end tag still belongs to the leaf; text after a leaf's end tag never counts.
TEST(QXMLReader, TakesALeafsTextAcrossNutzdatenElementsInsideIt) {
  const struct {
    const char* inhalt;
    std::vector<Wert> werte;
  } faelle[] = {
      {"<G><H>ab<Nutzdaten>cd</Nutzdaten>ef</H></G>", {{"/G/H", {1, 1}, "cdef"}}},
      {"<G><F>1</F>tail<Nutzdaten/>more</G>", {{"/G/F", {1, 1}, "1"}}},
      {"<G><F>1</F>tail<Nutzdaten>x</Nutzdaten></G>", {{"/G/F", {1, 1}, "1"}}},
      {"<G>\n  <F>\n  </F>\n  <F>x</F>\n</G>", {{"/G/F", {1, 1}, "\n  "}, {"/G/F", {1, 2}, "x"}}},
  };
  for (const auto& f : faelle) {
    Gelesen g;
    g.read(datasetReader(), block(f.inhalt));
    EXPECT_EQ(werte(g.daten), f.werte) << f.inhalt;
  }
}

TEST(QXMLReader, StoresAliasAndRabeAttributesWhereAsked) {
  const std::string text =
      "<R version=\"3\" rabeId=\"R1\" verifikationsId=\"V1\"><G alias=\"gruppe\">"
      "<F alias=\"Feld\" referenzId=\"ref-1\">1</F><H alias=\"\" referenzId=\"\">2</H></G></R>";
  Gelesen ohne;
  ohne.read(datasetReader(), text);
  EXPECT_THAT(werte(ohne.alias), ElementsAre(Wert{"/G/F", {1, 1}, "Feld"}));
  EXPECT_TRUE(ohne.rabe.referenzIds.empty());
  EXPECT_EQ(ohne.rabe.rabeId, "");

  Gelesen mit;
  mit.read(QXMLReader("KTTAnmeldungHH", "", false, "", true, true), text);
  EXPECT_EQ(mit.rabe.rabeId, "R1");
  EXPECT_EQ(mit.rabe.verifikationsId, "V1");
  ASSERT_EQ(mit.rabe.referenzIds.size(), 1u);
  EXPECT_EQ(mit.rabe.getWert(QXMLIdentifierImpl("/G/F", {1, 1})), "ref-1");
  EXPECT_TRUE(mit.errors.empty());
}

TEST(QXMLReader, ParsesWhatTheWrapperMakesOneDocument) {
  const struct {
    const char* text;
    std::vector<Wert> werte;
  } faelle[] = {
      {"   ", {}},
      {"<R version=\"1\"/>", {}},
      {"<Nutzdaten><R version=\"1\"><G><F>1</F></G></R></Nutzdaten>", {{"/G/F", {1, 1}, "1"}}},
      {"<R version=\"1\"><G><F>1</F></G></R><Anhaenge version=\"1\"><A><F>2</F></A></Anhaenge>",
       {{"/Anhaenge/A/F", {1, 1, 1}, "2"}, {"/G/F", {1, 1}, "1"}}},
  };
  for (const auto& f : faelle) {
    Gelesen g;
    g.read(datasetReader(), f.text);
    EXPECT_EQ(werte(g.daten), f.werte) << f.text;
    EXPECT_TRUE(g.errors.empty()) << f.text;
  }
  Gelesen leer;
  leer.read(datasetReader(), "   ");
  EXPECT_EQ(leer.steuerung.art, "");
}

TEST(QXMLReader, RejectsAnEmptyTextBeforeParsing) {
  Gelesen g;
  try {
    g.read(datasetReader(), fixture("leer.xml"));
    FAIL() << "no exception";
  } catch (const XMLException&) {
    FAIL() << "an empty text is no parse failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Die uebergebenen Nutzdaten duerfen nicht leer sein");
  }
}

TEST(QXMLReader, FailsOnTextsThatAreNoDocument) {
  const struct {
    std::string text;
    const char* meldung;
  } faelle[] = {
      {fixture("nicht-wohlgeformt.xml"), "expected end of tag 'StNr'"},
      {"<?xml version=\"1.0\"?>" + block(""), "processing instruction cannot start with 'xml'"},
      {"<!DOCTYPE R []><R version=\"1\"/>", "expected comment or CDATA section"},
      {"<R version=\"1\">&unbekannt;</R>", "unbekannt"},
  };
  for (const auto& f : faelle) {
    Gelesen g;
    g.logger.errorOn = true;
    const std::string meldung = failure(datasetReader(), f.text, g);
    EXPECT_THAT(meldung, StartsWith("Fehler beim Parsen des qXMLs: ")) << f.text;
    EXPECT_THAT(meldung, HasSubstr(f.meldung)) << f.text;
    ASSERT_FALSE(g.logger.lines.empty()) << f.text;
    EXPECT_EQ(g.logger.lines.back().level, "error");
    EXPECT_EQ("Fehler beim Parsen des qXMLs: " + g.logger.lines.back().text, meldung);
  }
}

// A data store that refuses every value with `Failure`.
template <class Failure>
class WerfendeDaten final : public IDaten {
 public:
  std::string getWert(const IIdentifier&) const override { return ""; }
  std::string getPfad(const IIdentifier&) const override { return ""; }
  std::unique_ptr<IDatenIterator> createIterator() const override { return nullptr; }
  void addWert(const IIdentifier&, std::string) override {
    if constexpr (std::is_default_constructible_v<Failure>) {
      throw Failure();
    } else {
      throw Failure("voll");
    }
  }
};
using VolleDaten = WerfendeDaten<std::runtime_error>;

TEST(QXMLReader, TurnsAFailingTargetIntoAParseFailure) {
  Gelesen g;
  VolleDaten voll;
  QXMLReadTargets t = g.targets();
  t.daten = &voll;
  try {
    datasetReader().read(block("<G><F>1</F></G>"), &t, &g.logger, &g.errors);
    FAIL() << "no exception";
  } catch (const XMLException& e) {
    EXPECT_EQ(e.getMessage(), "Fehler beim Parsen des qXMLs: Unexpected Exception\n");
    EXPECT_EQ(e.getAnwendung(), "");
    EXPECT_EQ(e.getDatenart(), "");
  }
}

// Memory exhaustion is no fault of the document: it passes on as itself.
TEST(QXMLReader, PassesMemoryExhaustionOn) {
  Gelesen g;
  WerfendeDaten<std::bad_alloc> erschoepft;
  QXMLReadTargets t = g.targets();
  t.daten = &erschoepft;
  EXPECT_THROW(datasetReader().read(block("<G><F>1</F></G>"), &t, &g.logger, &g.errors),
               std::bad_alloc);
}

std::string verschachtelt(int ebenen) {
  std::string text;
  for (int i = 0; i < ebenen; ++i) text += "<G>";
  text += "<F>1</F>";
  for (int i = 0; i < ebenen; ++i) text += "</G>";
  return block(text);
}

// The limit counts the wrapper and the root group too: 253 groups and the field make 256
// levels. Below it one path buffer serves all levels, so a deep block costs no more than its
// length.
TEST(QXMLReader, RefusesNestingBeyondTheLimit) {
  const struct {
    int ebenen;
    const char* meldung;
  } faelle[] = {
      {253, "(none)"},
      {254,
       "Fehler beim Parsen des qXMLs: Die XML-Daten sind tiefer verschachtelt als die erlaubten "
       "256 Ebenen"},
      {100000,
       "Fehler beim Parsen des qXMLs: Die XML-Daten sind tiefer verschachtelt als die erlaubten "
       "256 Ebenen"},
  };
  for (const auto& f : faelle) {
    Gelesen g;
    EXPECT_EQ(failure(datasetReader(), verschachtelt(f.ebenen), g), f.meldung) << f.ebenen;
  }
  Gelesen g;
  g.read(datasetReader(), verschachtelt(253));
  std::string pfad;
  for (int i = 0; i < 253; ++i) pfad += "/G";
  EXPECT_THAT(werte(g.daten), ElementsAre(Wert{pfad + "/F", std::vector<int>(254, 1), "1"}));
}

// `blaetter` fields below `ebenen` groups of the name.
std::string tiefeBlaetter(int ebenen, const std::string& name, int blaetter) {
  std::string text;
  for (int i = 0; i < ebenen; ++i) text += "<" + name + ">";
  for (int i = 0; i < blaetter; ++i) text += "<F>1</F>";
  for (int i = 0; i < ebenen; ++i) text += "</" + name + ">";
  return block(text);
}

// Each value keeps its whole path and indices: values below a deep nest of long names would each
// cost the nest's size, beyond what the text's length bounds. An ordinary block keeps less than
// twice its length.
TEST(QXMLReader, BoundsWhatTheValuesKeepOfTheirPaths) {
  const std::string refused =
      "Fehler beim Parsen des qXMLs: Die XML-Daten haben Werte, deren Pfade zusammen mehr als das "
      "erlaubte 20-fache ihrer Laenge ergeben";
  const struct {
    const char* name;
    std::string text;
    const char* meldung;
  } faelle[] = {
      {"few values deep below long names", tiefeBlaetter(245, "GGGGGGGG", 20), "(none)"},
      {"many values below ten levels of long names", tiefeBlaetter(10, "GGGGGGGG", 20000),
       "(none)"},
      // About 27 times the text: within what memory allows of all a run keeps, beyond the bound.
      {"many values below sixteen levels of long names", tiefeBlaetter(16, "GGGGGGGG", 20000),
       refused.c_str()},
      {"many values deep below short names", tiefeBlaetter(245, "G", 2000), refused.c_str()},
      {"many values deep below long names", tiefeBlaetter(245, "GGGGGGGG", 20000), refused.c_str()},
  };
  for (const auto& f : faelle) {
    Gelesen g;
    EXPECT_EQ(failure(datasetReader(), f.text, g), f.meldung) << f.name;
  }
}

std::string mitAttributen(const std::string& name, int anzahl) {
  std::string text = "<G";
  for (int i = 0; i < anzahl; ++i) text += " " + name + std::to_string(i) + "=\"urn:x\"";
  return block(text + "><F>1</F></G>");
}

// The root's namespace declaration is in force at its group too. Attributes the dataset does not
// know are model errors; beyond the limits the text is refused before it is parsed.
TEST(QXMLReader, RefusesAttributesBeyondTheLimits) {
  const struct {
    std::string text;
    const char* meldung;
  } faelle[] = {
      {mitAttributen("a", 256), "(none)"},
      {mitAttributen("a", 257),
       "Fehler beim Parsen des qXMLs: Die XML-Daten haben ein Element mit mehr als den erlaubten "
       "256 Attributen"},
      {mitAttributen("xmlns:p", 255), "(none)"},
      {mitAttributen("xmlns:p", 256),
       "Fehler beim Parsen des qXMLs: Die XML-Daten haben an einem Element mehr als die erlaubten "
       "256 geltenden Namensraum-Deklarationen"},
  };
  for (const auto& f : faelle) {
    Gelesen g;
    EXPECT_EQ(failure(datasetReader(), f.text, g), f.meldung) << f.text.substr(0, 80);
  }
}

// Nine names of one hash value of the parser are refused before the parse, unless the session
// reads parts of a text whose scan let them pass; the names beyond the dataset's are model
// errors then.
TEST(QXMLReader, RefusesNamesOfOneHashValueBeyondTheLimit) {
  std::string gruppen;
  for (const std::string& name : lm_test::collidingNames(9, "G")) gruppen += "<" + name + "/>";
  const std::string text = block("<G><F>1</F></G>" + gruppen);
  {
    Gelesen g;
    EXPECT_EQ(failure(datasetReader(), text, g),
              "Fehler beim Parsen des qXMLs: Die XML-Daten haben mehr als die erlaubten 8 "
              "verschiedenen Namen mit demselben Hashwert");
  }
  for (const bool teile : {false, true}) {
    SCOPED_TRACE(teile);
    const QXMLParserSession session(teile);
    Gelesen g;
    EXPECT_EQ(failure(datasetReader(), text, g).find("Hashwert") != std::string::npos, !teile);
  }
}

// Without the wrapper a document may declare its own type; nothing is loaded from outside and
// entity expansion is bounded.
TEST(QXMLReader, LoadsNothingFromOutsideAndBoundsEntityExpansion) {
  const QXMLReader ohneHuelle("KTTAnmeldungHH", "", false, "", false, false);
  const std::string extern_ =
      "<!DOCTYPE R [<!ENTITY geheim SYSTEM \"file:///etc/hostname\">]>"
      "<R version=\"1\"><G><F>&geheim;</F></G></R>";
  const std::string laughs = testing::entityBomb();
  // Flat, but each of the 200 expansions repeats a long text.
  std::string breit = "<!DOCTYPE R [<!ENTITY a \"" + std::string(1000, 'x') + "\"><!ENTITY b \"";
  for (int i = 0; i < 200; ++i) breit += "&a;";
  breit += "\">]><R version=\"1\"><G><F>&b;</F></G></R>";
  for (const std::string& text : {extern_, laughs, breit}) {
    Gelesen g;
    EXPECT_THAT(failure(ohneHuelle, text, g), StartsWith("Fehler beim Parsen des qXMLs: "));
    EXPECT_TRUE(werte(g.daten).empty());
  }
}

// The schema a document names is neither loaded nor used: its values read as they stand, with
// nothing logged.
TEST(QXMLReader, NeverLoadsTheSchemaADocumentNames) {
  const std::string schema =
      "file://" + std::string(LM_SOURCE_DIR) + "/resources/vgnanmeldungbe_2/VGNAnmeldungBE-2.xsd";
  const std::string text =
      "<R version=\"3\" xmlns=\"urn:a\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"urn:a " +
      schema + "\" xsi:noNamespaceSchemaLocation=\"" + schema +
      "\"><G><F xsi:nil=\"true\">1</F><F xsi:type=\"unbekannt\">2</F></G></R>";
  Gelesen g;
  g.logger = fakes::RecordingLogger::allOn();
  g.logger.debugOn = false;
  g.read(datasetReader(), text);
  EXPECT_THAT(werte(g.daten), ElementsAre(Wert{"/G/F", {1, 1}, "1"}, Wert{"/G/F", {1, 2}, "2"}));
  EXPECT_EQ(g.errors,
            (std::vector<QXMLModelError>{kInvalidAttributesPresent, kInvalidAttributesPresent}));
  EXPECT_TRUE(g.logger.lines.empty());
}

TEST(QXMLReader, ReadsElementsTheMetadataLacksAndEveryOccurrence) {
  // The reader knows no metadata: unknown elements and surplus occurrences are read as they
  // stand and left to the formal check.
  Gelesen g;
  g.read(datasetReader(), fixture("unbekanntes-element.xml"));
  EXPECT_THAT(werte(g.daten), ElementsAre(Wert{"/Anmeldung_der_KTT/StNr", {1, 1}, "12"},
                                          Wert{"/Anmeldung_der_KTT/Unbekannt", {1, 1}, "x"}));
  Gelesen viele;
  viele.read(datasetReader(), fixture("zu-viele-vorkommen.xml"));
  const auto rows = werte(viele.daten);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows.back(), (Wert{"/Anmeldung_der_KTT/AnZr/Jahr", {1, 9, 1}, "2009"}));
  EXPECT_TRUE(g.errors.empty());
  EXPECT_TRUE(viele.errors.empty());
}

// Fields /G/F of at most two rows in the one group, and the group.
fakes::FakeMetaDataValidierung zweiZeilen() {
  fakes::FakeMetaDataValidierung felder;
  felder.addFeld("/G/F", "F", {1, 2});
  felder.addContainer("/G", {1});
  return felder;
}

// A value counts where no rule can use it: of a name that is no field, or beyond a bound of its
// field's indices. The count goes on over the reads of a transfer, whose blocks mostly have
// their fields at the same positions and here have others.
TEST(QXMLReader, CountsTheValuesNoRuleCanUse) {
  const fakes::FakeMetaDataValidierung felder = zweiZeilen();
  const QXMLReader reader("KTTAnmeldungHH", "", false, "", true, false, &felder);
  const struct {
    const char* text;
    std::size_t count;
  } faelle[] = {
      {"<G><F>1</F><F>2</F></G>", 0},
      {"<G><F>1</F><F/><F>3</F><F/></G>", 2},
      {"<G><F>1</F></G><G><F>1</F></G>", 1},
      {"<G><U>1</U><F>1</F><U/></G>", 2},
      {"<G/><H><F>1</F></H>", 2},
  };
  QXMLUnusableValues transfer;
  std::size_t bisher = 0;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    Gelesen g;
    QXMLReadTargets t = g.targets();
    QXMLUnusableValues eigene;
    t.unusable = &eigene;
    reader.read(block(f.text), &t, &g.logger, &g.errors);
    EXPECT_EQ(eigene.count, f.count);
    t.unusable = &transfer;
    reader.read(block(f.text), &t, &g.logger, &g.errors);
    EXPECT_EQ(transfer.count, bisher += f.count);
  }
  // Blocks whose positions change their fields time and again: each value still finds its own.
  const std::string lang(60, 'U');
  QXMLUnusableValues wechselnd;
  for (int i = 0; i < 2000; ++i) {
    Gelesen g;
    QXMLReadTargets t = g.targets();
    t.unusable = &wechselnd;
    const std::string fremd =
        "<" + lang + std::to_string(i % 7) + ">1</" + lang + std::to_string(i % 7) + ">";
    reader.read(block(i % 2 == 0 ? "<G><F>1</F></G>" : "<G>" + fremd + "<F>1</F></G>"), &t,
                &g.logger, &g.errors);
    ASSERT_EQ(wechselnd.count, static_cast<std::size_t>((i + 1) / 2)) << i;
  }
  // A reader without the fields counts nothing.
  Gelesen g;
  QXMLReadTargets t = g.targets();
  QXMLUnusableValues keine;
  t.unusable = &keine;
  datasetReader().read(block("<G><U>1</U></G>"), &t, &g.logger, &g.errors);
  EXPECT_EQ(keine.count, 0u);
}

// At the bound the read passes; the value one beyond ends it before the value is kept, in the
// read that brings it, whatever the reads before brought.
TEST(QXMLReader, StopsAtTheValueBeyondTheBoundOfUnusableValues) {
  const fakes::FakeMetaDataValidierung felder = zweiZeilen();
  const QXMLReader reader("KTTAnmeldungHH", "", false, "", true, false, &felder);
  const struct {
    std::size_t bisher;
    bool passes;
    std::size_t kept;
  } faelle[] = {
      {QXMLUnusableValues::kMax - 2, true, 4},
      {QXMLUnusableValues::kMax - 1, false, 3},
      {QXMLUnusableValues::kMax, false, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.bisher);
    Gelesen g;
    QXMLReadTargets t = g.targets();
    QXMLUnusableValues transfer;
    transfer.count = f.bisher;
    t.unusable = &transfer;
    const std::string text = block("<G><F>1</F><U>1</U><F>2</F><U>2</U></G>");
    if (f.passes) {
      reader.read(text, &t, &g.logger, &g.errors);
      EXPECT_EQ(transfer.count, QXMLUnusableValues::kMax);
    } else {
      EXPECT_THROW(reader.read(text, &t, &g.logger, &g.errors), UnusableValuesBeyondBound);
      EXPECT_EQ(transfer.count, QXMLUnusableValues::kMax);
    }
    EXPECT_EQ(werte(g.daten).size(), f.kept);
  }
}

// A sender may write an error into every element: the read lists the first ones and counts the
// rest.
TEST(QXMLReader, ListsTheFirstErrorsAndCountsTheRest) {
  const struct {
    int elemente;
    std::size_t gelistet;
    std::size_t weitere;
  } faelle[] = {
      {1, 1, 0},
      {static_cast<int>(kMaxListedModelErrors), kMaxListedModelErrors, 0},
      {static_cast<int>(kMaxListedModelErrors) + 1, kMaxListedModelErrors, 1},
      {5000, kMaxListedModelErrors, 5000 - kMaxListedModelErrors},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.elemente);
    std::string text;
    for (int i = 0; i < f.elemente; ++i) text += "<G><F a=\"1\">1</F></G>";
    Gelesen g;
    QXMLReadTargets t = g.targets();
    std::size_t weitere = 0;
    t.unlistedErrors = &weitere;
    datasetReader().read(block(text), &t, &g.logger, &g.errors);
    EXPECT_EQ(g.errors.size(), f.gelistet);
    EXPECT_EQ(weitere, f.weitere);
    EXPECT_EQ(werte(g.daten).size(), static_cast<std::size_t>(f.elemente));
  }
}

TEST(QXMLReader, LogsEveryValueAndTheTestCaseWhenDebugging) {
  Gelesen g;
  g.logger.debugOn = true;
  g.read(datasetReader(), block("<G><F>geheim</F></G>"));
  ASSERT_EQ(g.logger.lines.size(), 2u);
  EXPECT_EQ(g.logger.lines[0].text, "Fuege Element '/G/F' mit Indices [1,1] und Wert hinzu.");
  EXPECT_EQ(g.logger.lines[1].text,
            "Ergebnis des qXML-Readers (KTTAnmeldungHH_3): <Testfall aktiv=\"ja\" nr=\"0\" "
            "beschreibung=\"Datenartversion laut qXML-Reader: KTTAnmeldungHH-3\" "
            "methodName=\"checkAll\"><Daten><Feld name=\"/[]/G[1]/F[1]\"/></Daten><Ergebnis>"
            "</Ergebnis></Testfall>");

  Gelesen still;
  still.logger = fakes::RecordingLogger::allOn();
  still.logger.debugOn = false;
  still.read(datasetReader(), block("<G><F>1</F></G>"));
  EXPECT_TRUE(still.logger.lines.empty());
}

}  // namespace
}  // namespace kalvorrules_54_0
