/*
 * Checks the dataset object that is built from static definition tables and answers queries by
 * string key. Most tests get a fresh instance from buildDatenart(), then read values through
 * getWert() for plain keys or getWertParams() for keys that need an argument. Both hand back a
 * boost::any, so the helpers below unpack it and at the same time prove the stored type. Later
 * tests feed in incomplete or contradictory tables and compare the exception text, and the last
 * one follows the ownership of the reader and writer handed to the dataset.
 */
#include "kalvorrules/meta/MetaDatenartVZApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/meta/MetaFeld.h"
#include "kalvorrules/meta/SchluesselNichtDefiniertException.h"
#include "kalvorrules/qxml/IXMLReader.h"
#include "kalvorrules/qxml/IXMLWriter.h"
#include "tests/kalvorrules/meta/MetaTestTabellen.h"

namespace kalvorrules_54_0 {
namespace {

using testing::buildDatenart;
using testing::kKopf;
using testing::messageOf;
using Annotations = std::map<std::string, std::string>;

// Looks a field up under one of the two field keys. The braces build a one-element parameter list
// that holds a std::string, which is the type the lookup demands. The cast needs the exact type
// const IMetaFeld*, so a miss must come back as a typed null pointer; an empty boost::any would
// throw bad_any_cast here.
const IMetaFeld* feld(const MetaDatenartVZApp& datenart, const std::string& key,
                      const std::string& name) {
  return boost::any_cast<const IMetaFeld*>(datenart.getWertParams(key, {name}));
}

// Counterpart of feld() for containers, which are found by path. It too yields null on a miss and
// throws bad_any_cast if the answer has another type.
const IMetaContainer* container(const MetaDatenartVZApp& datenart, const std::string& pfad) {
  return boost::any_cast<const IMetaContainer*>(datenart.getWertParams("MetaContainer", {pfad}));
}

// Reads a string value. An unset key or a value of another type makes the cast throw, so a passing
// comparison also proves that a std::string was stored.
std::string text(const IMetaEntity& entity, const std::string& key) {
  return boost::any_cast<std::string>(entity.getWert(key));
}

TEST(MetaDatenartVZApp, StoresTheHeaderAsAnnotations) {
  const auto datenart = buildDatenart();
  // The name joins application, dataset, app version and rule version with underscores: vopa,
  // KTTAnmeldungHH, 3 and 54.0.1.
  EXPECT_EQ(datenart->getName(), "vopa_KTTAnmeldungHH_3_54.0.1");
  // The count covers the permitted keys, including those that hold no value, such as VZ in this
  // header.
  EXPECT_EQ(datenart->getSchluessel().size(), 23u);
  const struct {
    const char* key;
    std::string wert;
  } texte[] = {
      {"Datenart", "KTTAnmeldungHH"},
      {"AppVersion", "3"},
      {"Anwendung", "vopa"},
      {"Version", "3.1"},
      {"BranchUrsprung", ""},
      {"qXMLRootElementName", "KTTAnmeldungHH"},
      {"qXMLSchemaSpecificationVersion", "2.0"},
      {"DVLNamespace", kKopf.dvlNamespace},
      {"AnhaengeVersion", "3"},
      {"AnhaengeNamespace", kKopf.anhaengeNamespace},
  };
  for (const auto& t : texte) EXPECT_EQ(text(*datenart, t.key), t.wert) << t.key;
  // The separator is held as a char, not as a string of length one, so text() would throw for it.
  EXPECT_EQ(boost::any_cast<char>(datenart->getWert("Dezimaltrenner")), '.');
  for (const char* key : {"VZbasiert", "qXMLRootGroupLevelAsRoot"}) {
    EXPECT_FALSE(boost::any_cast<bool>(datenart->getWert(key))) << key;
  }
  EXPECT_TRUE(boost::any_cast<bool>(datenart->getWert("B77DV")));
  EXPECT_TRUE(boost::any_cast<bool>(datenart->getWert("IndexFields")));
  // VZ 0 and no header annotations leave their keys empty.
  for (const char* key : {"VZ", "Annotation", "ALL_AnnotatedEntities"}) {
    // An empty boost::any means that no value is set. This differs from BranchUrsprung above,
    // which is set and holds an empty string.
    EXPECT_TRUE(datenart->getWert(key).empty()) << key;
  }
  // Before a reader or writer is set, the keys already hold null pointers of the interface type.
  // The cast would throw if the value were empty.
  EXPECT_EQ(boost::any_cast<const IXMLReader*>(datenart->getWert("XMLReader")), nullptr);
  EXPECT_EQ(boost::any_cast<const IXMLWriter*>(datenart->getWert("XMLWriter")), nullptr);
  // Casting to a const reference avoids copying the vector. The reference points into the
  // dataset's stored value and is good only as long as datenart lives.
  const auto& roots = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      datenart->getWert("ContainerListe"));
  // This has to be an ASSERT, because the next lines index the vector and would read past its end
  // if it were shorter.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->getName(), "Anmeldung_der_KTT");
  EXPECT_EQ(roots[1]->getName(), "Anhaenge");
  // The key is known but needs a parameter, so getWert() reports a runtime_error. The next key is
  // refused as unknown: the dataset spells it Dezimaltrenner, and keys are case-sensitive.
  EXPECT_THROW(datenart->getWert("MetaFeldEindeutig"), std::runtime_error);
  EXPECT_THROW(datenart->getWert("DezimalTrenner"), SchluesselNichtDefiniertException);
}

// The third part of the name comes from the year when vzBasiert is set and from the app version
// otherwise. With vz 2024 the name has 2024 where the default header gives 3. A null or empty app
// version leaves that part blank but keeps both underscores, which gives "KTTAnmeldungHH__54.0.1".
TEST(MetaDatenartVZApp, NameCarriesVZOrAppVersion) {
  MetaDatenartDef vzBasiert = kKopf;
  vzBasiert.vzBasiert = true;
  vzBasiert.vz = 2024;
  MetaDatenartDef ohneAppVersion = kKopf;
  ohneAppVersion.appVersion = nullptr;
  MetaDatenartDef leereAppVersion = kKopf;
  leereAppVersion.appVersion = "";
  const struct {
    const MetaDatenartDef* kopf;
    const char* name;
    // Tells whether the AppVersion key holds a value. The year-based header still stores its app
    // version although the name doesn't show it, while null and "" both leave the key unset.
    bool hatAppVersion;
  } cases[] = {
      {&vzBasiert, "vopa_KTTAnmeldungHH_2024_54.0.1", true},
      {&ohneAppVersion, "vopa_KTTAnmeldungHH__54.0.1", false},
      {&leereAppVersion, "vopa_KTTAnmeldungHH__54.0.1", false},
  };
  for (const auto& c : cases) {
    const auto datenart = buildDatenart(*c.kopf);
    EXPECT_EQ(datenart->getName(), c.name);
    EXPECT_EQ(!datenart->getWert("AppVersion").empty(), c.hatAppVersion) << c.name;
  }
  // The year is a number in the header but is stored as text.
  EXPECT_EQ(text(*buildDatenart(vzBasiert), "VZ"), "2024");
}

TEST(MetaDatenartVZApp, FindsFieldsByPathAndUniqueName) {
  const auto datenart = buildDatenart();
  // The key MetaFeld takes either a unique name or a full path. Comparing pointers shows that both
  // forms reach the same field object, not two equal ones.
  const IMetaFeld* stNr = feld(*datenart, "MetaFeld", "StNr");
  ASSERT_NE(stNr, nullptr);
  EXPECT_EQ(text(*stNr, "PfadName"), "/Anmeldung_der_KTT/StNr");
  EXPECT_EQ(feld(*datenart, "MetaFeld", "/Anmeldung_der_KTT/StNr"), stNr);
  EXPECT_EQ(feld(*datenart, "MetaFeldEindeutig", "StNr"), stNr);
  // A lookup that finds nothing holds a null pointer, not an empty any.
  for (const char* name : {"/Anmeldung_der_KTT/Fehlt", "Fehlt", "", "/Anmeldung_der_KTT"}) {
    EXPECT_EQ(feld(*datenart, "MetaFeld", name), nullptr) << name;
  }
  // MetaFeldEindeutig accepts the unique name alone, so the path that works for MetaFeld finds
  // nothing here.
  EXPECT_EQ(feld(*datenart, "MetaFeldEindeutig", "/Anmeldung_der_KTT/StNr"), nullptr);
  // Fields and containers are looked up separately: a field's path is no container, just as a
  // container's path in the loop above is no field.
  EXPECT_EQ(container(*datenart, "/Anmeldung_der_KTT/StNr"), nullptr);
  EXPECT_EQ(text(*container(*datenart, "/Anhaenge/Anhaenge"), "PfadName"), "/Anhaenge/Anhaenge");
  // The dataset answers with the same format definition the field holds. The cast goes to MetaFeld
  // because the lookup yields the interface pointer.
  EXPECT_EQ(datenart->getFormatDefinition("StNr"),
            dynamic_cast<const MetaFeld*>(stNr)->getFormatDefinition());
  EXPECT_EQ(datenart->getFormatDefinition("Fehlt"), nullptr);
}

// Parameters are checked for number first and for type second. The case with "a" and 1 shows the
// order: its second value has the wrong type, yet the message is about the count. Annotation keys
// use a longer wording for the count than the lookup keys do.
TEST(MetaDatenartVZApp, RefusesBadLookupParameters) {
  const auto datenart = buildDatenart();
  const std::string anzahl = "Anzahl der Parameter muss 1 sein";
  const std::string anzahlAnnotation =
      "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein";
  const std::string typAnnotation =
      "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).";
  const struct {
    const char* key;
    std::vector<boost::any> parameter;
    std::string meldung;
  } cases[] = {
      {"MetaFeld", {}, anzahl},
      {"MetaFeld", {std::string("a"), std::string("b")}, anzahl},
      {"MetaFeld", {42}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
      {"MetaContainer", {}, anzahl},
      {"MetaContainer",
       {42},
       "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."},
      {"MetaFeldEindeutig", {std::string("a"), 1}, anzahl},
      {"MetaFeldEindeutig",
       {"StNr"},  // a C string is not a std::string
       "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName)."},
      {"Annotation", {}, anzahlAnnotation},
      {"Annotation", {42}, typAnnotation},
      {"ALL_AnnotatedEntities", {}, anzahlAnnotation},
      {"ALL_AnnotatedEntities", {42}, typAnnotation},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(messageOf([&] { datenart->getWertParams(c.key, c.parameter); }), c.meldung)
        << c.key << " " << c.parameter.size();
  }
  // The message names the key constant instead of the string the caller passed, so
  // MetaFeldEindeutig is reported as KEY_MetaFeldUnique.
  const struct {
    const char* key;
    const char* name;
  } ohneParameter[] = {
      {"MetaContainer", "KEY_MetaContainer"},
      {"MetaFeld", "KEY_MetaFeld"},
      {"MetaFeldEindeutig", "KEY_MetaFeldUnique"},
  };
  for (const auto& c : ohneParameter) {
    EXPECT_EQ(messageOf([&] { datenart->getWert(c.key); }),
              std::string("Fuer den Schluessel '") + c.name +
                  "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
  }
  EXPECT_THROW(datenart->getWertParams("Unbekannt", {}), SchluesselNichtDefiniertException);
  // Keys that take no parameter ignore surplus ones, whatever their number or type.
  EXPECT_EQ(text(*datenart, "Datenart"),
            boost::any_cast<std::string>(datenart->getWertParams("Datenart", {42, 43})));
}

// The index maps the path of an annotated entity to the annotation's value. Fields and containers
// share it: Gruppe is found on the container AnZr. An annotation with an empty value is still
// listed, as for Jahr.
TEST(MetaDatenartVZApp, IndexesEveryAnnotatedEntity) {
  const auto datenart = buildDatenart();
  EXPECT_EQ(boost::any_cast<Annotations>(
                datenart->getWertParams("ALL_AnnotatedEntities", {std::string("B77_TDG_TDH")})),
            (Annotations{{"/Anmeldung_der_KTT/AnZr/Jahr", ""},
                         {"/Anmeldung_der_KTT/StNr", "STREET_DE"}}));
  EXPECT_EQ(boost::any_cast<Annotations>(
                datenart->getWertParams("ALL_AnnotatedEntities", {std::string("Gruppe")})),
            (Annotations{{"/Anmeldung_der_KTT/AnZr", "Zeitraum"}}));
  // An annotation that nobody carries gives an empty boost::any, not an empty map, so callers must
  // test empty() before casting.
  EXPECT_TRUE(datenart->getWertParams("ALL_AnnotatedEntities", {std::string("RABE_DV")}).empty());
  EXPECT_TRUE(datenart->getWertParams("Annotation", {std::string("RABE_DV")}).empty());
}

TEST(MetaDatenartVZApp, HeaderAnnotationsAreStoredEvenWhenEmpty) {
  // A null key ends an annotation table. The header stores just a pointer to the table, and static
  // storage keeps that pointer good.
  static constexpr AnnotationDef leer[] = {{nullptr, nullptr}};
  static constexpr AnnotationDef rabe[] = {
      {"RABE_DV", "ja"}, {"RABE_DV", nullptr}, {nullptr, nullptr}};
  MetaDatenartDef kopf = kKopf;
  // A table that has nothing but its end mark stores an empty map. That is distinct from a header
  // without a table, where the key has no value.
  kopf.annotations = leer;
  EXPECT_EQ(boost::any_cast<Annotations>(buildDatenart(kopf)->getWert("Annotation")),
            Annotations{});
  kopf.annotations = rabe;
  const auto datenart = buildDatenart(kopf);
  // The later entry of a key wins; a null value reads as "".
  EXPECT_EQ(
      boost::any_cast<std::string>(datenart->getWertParams("Annotation", {std::string("RABE_DV")})),
      "");
  // The header's own annotations join the index under the empty path.
  EXPECT_EQ(boost::any_cast<Annotations>(
                datenart->getWertParams("ALL_AnnotatedEntities", {std::string("RABE_DV")})),
            (Annotations{{"", ""}}));
}

// A null table and a table that starts with its end mark must behave alike. IndexFields is then
// false, since there is no field that could be an index field.
TEST(MetaDatenartVZApp, EmptyTablesGiveAnEmptyDataset) {
  static constexpr MetaContainerDef keineContainer[] = {
      {nullptr, -1, nullptr, -1, nullptr, nullptr}};
  static constexpr const MetaFeldDef* keineFelder[] = {nullptr};
  const MetaDatenartVZApp leer(&kKopf, keineFelder, keineContainer, nullptr);
  const MetaDatenartVZApp ohne(&kKopf, nullptr, nullptr, nullptr);
  for (const MetaDatenartVZApp* datenart : {&leer, &ohne}) {
    EXPECT_TRUE(boost::any_cast<const std::vector<const IMetaContainer*>&>(
                    datenart->getWert("ContainerListe"))
                    .empty());
    EXPECT_FALSE(boost::any_cast<bool>(datenart->getWert("IndexFields")));
  }
}

TEST(MetaDatenartVZApp, RejectsBrokenTables) {
  // A parent must stand before its children. Here /A/B comes first, so /A is still unknown when it
  // is needed, and the message names the parent, not the child.
  static constexpr MetaContainerDef kindVorEltern[] = {
      {"/A/B", 1, "", -1, "", nullptr},
      {"/A", 1, "", -1, "", nullptr},
      {nullptr, -1, nullptr, -1, nullptr, nullptr}};
  static constexpr MetaContainerDef doppelt[] = {{"/A", 1, "", -1, "", nullptr},
                                                 {"/A", 1, "", -1, "", nullptr},
                                                 {nullptr, -1, nullptr, -1, nullptr, nullptr}};
  // The field's path lies below /Fehlt, which the container table lacks. The record with a null
  // name ends the list.
  static constexpr MetaFeldDef ausserhalb[] = {
      testing::feld(0, "X", "/Fehlt/X", 1, &testing::kStNrFormat),
      testing::feld(0, nullptr, nullptr, 10, nullptr)};
  // The paths differ but the name X repeats. Names must be unique across the dataset because the
  // lookup by name would otherwise be ambiguous.
  static constexpr MetaFeldDef doppeltesFeld[] = {
      testing::feld(0, "X", "/Anhaenge/X", 1, &testing::kStNrFormat),
      testing::feld(1, "X", "/Anhaenge/Y", 1, &testing::kStNrFormat),
      testing::feld(0, nullptr, nullptr, 10, nullptr)};
  static constexpr MetaFeldDef unbekannterTyp[] = {
      testing::feld(0, "X", "/Anhaenge/X", -1, nullptr),
      testing::feld(0, nullptr, nullptr, 10, nullptr)};
  // The dataset takes a list of field tables, and this outer list needs its own null pointer at
  // the end.
  static constexpr const MetaFeldDef* ausserhalbListe[] = {ausserhalb, nullptr};
  static constexpr const MetaFeldDef* doppeltesFeldListe[] = {doppeltesFeld, nullptr};
  static constexpr const MetaFeldDef* unbekannterTypListe[] = {unbekannterTyp, nullptr};
  const struct {
    const MetaFeldDef* const* felder;
    const MetaContainerDef* container;
    std::string meldung;
  } cases[] = {
      {nullptr, kindVorEltern, "Container </A> in Regelmenge nicht definiert"},
      {nullptr, doppelt, "</A> in Regelmenge mehrfach definiert"},
      {ausserhalbListe, testing::kContainer, "Container </Fehlt> in Regelmenge nicht definiert"},
      {doppeltesFeldListe, testing::kContainer, "<X> in Regelmenge mehrfach definiert"},
      {unbekannterTypListe, testing::kContainer,
       "Unbekannter Feldtyp -1: keine Formatdefinition vorhanden"},
  };
  for (const auto& c : cases) {
    // The checks run in the constructor, so building a temporary is enough to trigger them.
    EXPECT_EQ(messageOf([&] { MetaDatenartVZApp(&kKopf, c.felder, c.container, nullptr); }),
              c.meldung);
  }
  MetaDatenartDef kopf = kKopf;
  // 70000 doesn't fit into 16 bits: cut down to an unsigned 16-bit number it would become 4464 and
  // look like an ordinary year. The range therefore has to be tested on the full value.
  for (const std::int32_t jahr : {1399, 10000, 70000, -1}) {
    kopf.bezugsjahr = jahr;
    EXPECT_THROW(buildDatenart(kopf), std::out_of_range) << jahr;
  }
}

// A dataset without a table cache can be built and queried, as the other tests do. The error comes
// when the cache is asked for.
TEST(MetaDatenartVZApp, WithoutTableCacheSaysSo) {
  EXPECT_EQ(messageOf([] { buildDatenart()->getTableCache(); }),
            "MetaDatenartVZApp::getTableCache() has been called although the generated code "
            "has not provided any ITableCache. This should not happen.");
}

// Reader that does nothing but report its own destruction by raising the caller's counter.
class CountingReader final : public IXMLReader {
 public:
  explicit CountingReader(int* zerstoert) : zerstoert_(zerstoert) {}
  ~CountingReader() override { ++*zerstoert_; }
  void read(const std::string&, QXMLReadTargets*, ILogger*,
            std::vector<QXMLModelError>*) const override {}

 private:
  // Not owned. The counter must outlive this object, because the destructor writes to it.
  int* zerstoert_;
};

// Same device for the writer. Both can share one counter, so its final value shows how many of the
// two were destroyed.
class CountingWriter final : public IXMLWriter {
 public:
  explicit CountingWriter(int* zerstoert) : zerstoert_(zerstoert) {}
  ~CountingWriter() override { ++*zerstoert_; }
  std::string write(const IDaten*, const std::map<std::string, std::string>*, const IRabeDaten*,
                    const XMLWriterModus*, ILogger*) const override {
    return "";
  }

 private:
  int* zerstoert_;
};

TEST(MetaDatenartVZApp, OwnsReaderAndWriter) {
  // Declared outside the block so that it is still alive when the dataset's destructor runs.
  int zerstoert = 0;
  {
    auto datenart = buildDatenart();
    auto reader = std::make_unique<CountingReader>(&zerstoert);
    // The address is taken before the move, since the unique_ptr is null afterwards.
    const IXMLReader* r = reader.get();
    datenart->setXMLReader(std::move(reader));
    datenart->setXMLWriter(std::make_unique<CountingWriter>(&zerstoert));
    EXPECT_EQ(boost::any_cast<const IXMLReader*>(datenart->getWert("XMLReader")), r);
    EXPECT_NE(boost::any_cast<const IXMLWriter*>(datenart->getWert("XMLWriter")), nullptr);
    // Handing the objects over must not destroy them or replace them with copies that die early.
    EXPECT_EQ(zerstoert, 0);
  }
  // One for the reader and one for the writer. A lower count would mean a leak, a higher one a
  // second destruction.
  EXPECT_EQ(zerstoert, 2);
}

}  // namespace
}  // namespace kalvorrules_54_0
