#include "kalvorrules/meta/MetaDataValidierungIntern.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/IFormaleFehlerConstants.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/ZeichenBereich.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/meta/MetaDatenartVZApp.h"
#include "kalvorrules/meta/MetaFeld.h"
#include "tests/kalvorrules/meta/MetaTestTabellen.h"

namespace kalvorrules_54_0 {
namespace {

using Indices = std::vector<vopa::Long>;
using Namen = std::set<std::string>;

class MetaDataValidierungInternTest : public ::testing::Test {
 protected:
  std::unique_ptr<MetaDatenartVZApp> datenart = testing::buildDatenart();
  const IMetaDataValidierung& facade = *datenart->getMetaDataValidierung();
};

TEST_F(MetaDataValidierungInternTest, AnswersTheDatasetProperties) {
  EXPECT_EQ(facade.getAnwendung(), "vopa");
  EXPECT_EQ(facade.getDatenart(), "KTTAnmeldungHH");
  EXPECT_EQ(facade.getAppVersion(), "3");
  EXPECT_EQ(facade.getVersion(), "3.1");
  EXPECT_FALSE(facade.isVZbasiert());
  EXPECT_THROW(facade.getVZ(), boost::bad_any_cast);
  EXPECT_EQ(facade.getDezimalTrenner(), '.');
  EXPECT_EQ(facade.getBasisjahr(), 2000);
  EXPECT_EQ(facade.getBezugszeitpunkt(),
            boost::posix_time::ptime(boost::gregorian::date(2000, 1, 1)));
  EXPECT_FALSE(facade.isHModell());
  EXPECT_TRUE(facade.hasIndexFields());
  EXPECT_FALSE(facade.isLegalCharCheckDeactivated());
  EXPECT_TRUE(facade.getUSBIndexFelder().empty());
  EXPECT_TRUE(facade.getErlaubteSequenzen().kinder.empty());
}

TEST_F(MetaDataValidierungInternTest, KeepsTheAllowedRanges) {
  EXPECT_EQ(facade.getErlaubteZeichen(), IMetaDataValidierung::ZeichenBereiche(nullptr, nullptr));
  MetaDataValidierungIntern& intern = *datenart->getMetaDataValidierung();
  intern.setErlaubteZeichen(kErlaubteZeichenbereiche.begin(), kErlaubteZeichenbereiche.end());
  EXPECT_EQ(facade.getErlaubteZeichen().second - facade.getErlaubteZeichen().first, 16);
  ZeichenSequenzBaum baum;
  baum.kinder[0x41].sequenzEnde = true;
  intern.setErlaubteSequenzen(baum);
  EXPECT_TRUE(facade.getErlaubteSequenzen().kinder.at(0x41).sequenzEnde);
}

TEST_F(MetaDataValidierungInternTest, TranslatesBetweenPathsAndUniqueNames) {
  EXPECT_EQ(facade.getPfadName("StNr"), "/Anmeldung_der_KTT/StNr");
  EXPECT_EQ(facade.getPfadName("/Anmeldung_der_KTT/AnZr"), "/Anmeldung_der_KTT/AnZr");
  EXPECT_EQ(facade.getUniqueName("/Anmeldung_der_KTT/StNr"), "StNr");
  EXPECT_EQ(facade.getUniqueName("StNr"), "StNr");
  EXPECT_EQ(facade.getUniqueName("/Anmeldung_der_KTT/AnZr"), "/Anmeldung_der_KTT/AnZr");
  EXPECT_TRUE(facade.isFeldDefiniert("/Anmeldung_der_KTT/StNr"));
  EXPECT_TRUE(facade.isFeldDefiniert("StNr"));
  EXPECT_FALSE(facade.isFeldDefiniert("/Anmeldung_der_KTT/AnZr"));
  EXPECT_TRUE(facade.isContainerDefiniert("/Anmeldung_der_KTT/AnZr"));
  EXPECT_FALSE(facade.isContainerDefiniert("/Anmeldung_der_KTT/StNr"));
  EXPECT_TRUE(facade.isMetaFeldEindeutig("StNr"));
  EXPECT_FALSE(facade.isMetaFeldEindeutig("/Anmeldung_der_KTT/StNr"));
  EXPECT_EQ(facade.getMetaFeld("/Anmeldung_der_KTT/StNr"), facade.getMetaFeld("StNr"));
}

// The record of a name answers as the operations do, and links the records of its unique name
// and path; names that are neither field nor container have none.
TEST_F(MetaDataValidierungInternTest, RecordsAnswerLikeTheOperations) {
  struct Row {
    const char* name;
    const char* uniqueName;
    const char* pfadName;  // "" where getPfadName throws
  };
  const Row rows[] = {
      {"StNr", "StNr", "/Anmeldung_der_KTT/StNr"},
      {"/Anmeldung_der_KTT/StNr", "StNr", ""},
      {"/Anmeldung_der_KTT/AnZr", "/Anmeldung_der_KTT/AnZr", "/Anmeldung_der_KTT/AnZr"},
      {"Dateibezeichnung", "Dateibezeichnung", "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung"},
  };
  for (const Row& row : rows) {
    const MetaNameRecord* record = facade.findNameRecord(row.name);
    ASSERT_NE(record, nullptr) << row.name;
    EXPECT_EQ(record->uniqueName, facade.getUniqueName(row.name)) << row.name;
    EXPECT_EQ(record->uniqueName, row.uniqueName) << row.name;
    EXPECT_EQ(record->ofUniqueName, facade.findNameRecord(row.uniqueName)) << row.name;
    EXPECT_EQ(record->feldDefiniert, facade.isFeldDefiniert(row.name)) << row.name;
    EXPECT_EQ(record->containerDefiniert, facade.isContainerDefiniert(row.name)) << row.name;
    EXPECT_EQ(record->metaFeldEindeutig, facade.isMetaFeldEindeutig(row.name)) << row.name;
    EXPECT_EQ(record->indexField, facade.isIndexField(row.name)) << row.name;
    EXPECT_EQ(record->maxUSB, facade.getMaxUSB(row.name)) << row.name;
    EXPECT_EQ(record->formatDefinition, facade.getFormatDefinition(row.name)) << row.name;
    if (row.pfadName[0] == '\0') {
      EXPECT_EQ(record->pfadName, nullptr) << row.name;
      EXPECT_THROW(facade.getPfadName(row.name), std::invalid_argument) << row.name;
      continue;
    }
    ASSERT_NE(record->pfadName, nullptr) << row.name;
    EXPECT_EQ(*record->pfadName, row.pfadName) << row.name;
    EXPECT_EQ(record->ofPfadName, facade.findNameRecord(row.pfadName)) << row.name;
  }
  EXPECT_TRUE(facade.findNameRecord("Dateibezeichnung")->indexField);
  EXPECT_EQ(facade.findNameRecord("Unbekannt"), nullptr);
  EXPECT_EQ(facade.findNameRecord("/Anmeldung_der_KTT/Unbekannt"), nullptr);
}

TEST_F(MetaDataValidierungInternTest, NamesWhatIsNotDefined) {
  const auto feld = [](const std::string& n) {
    return "Feld <" + n + "> in Regelmenge nicht definiert";
  };
  const auto container = [](const std::string& n) {
    return "Container <" + n + "> in Regelmenge nicht definiert";
  };
  const struct {
    std::function<void()> call;
    std::string meldung;
  } cases[] = {
      // A field path is neither a unique name nor a container path.
      {[&] { facade.getPfadName("/Anmeldung_der_KTT/StNr"); },
       container("/Anmeldung_der_KTT/StNr")},
      {[&] { facade.getUniqueName("Fehlt"); }, feld("Fehlt")},
      {[&] { facade.getMaxIndices(std::string("/Anmeldung_der_KTT/StNr")); },
       feld("/Anmeldung_der_KTT/StNr")},
      {[&] { facade.getValidierung("Fehlt"); }, feld("Fehlt")},
      {[&] { facade.getContainerMaxIndices("/Fehlt"); }, container("/Fehlt")},
      {[&] { facade.getIndexFields("StNr"); }, container("StNr")},
      {[&] { facade.isExplicitlyMandatory("Fehlt"); }, feld("Fehlt")},
      {[&] { facade.getPflichtfeldFehlertext("/Anmeldung_der_KTT/Fehlt"); },
       feld("/Anmeldung_der_KTT/Fehlt")},
      {[&] { facade.getMetaFeld("Fehlt"); }, "The set of fields does not contain <Fehlt>."},
      {[&] { facade.getMaxIndices(static_cast<const IMetaFeld*>(nullptr)); }, feld("")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(testing::messageOf<std::invalid_argument>(c.call), c.meldung);
}

TEST_F(MetaDataValidierungInternTest, AnswersOccurrencesAndIndexFields) {
  EXPECT_EQ(facade.getMaxIndices("Dateibezeichnung"), (Indices{1, 1, 20, 1}));
  EXPECT_EQ(facade.getMaxIndices(facade.getMetaFeld("Jahr")), (Indices{1, 8, 1}));
  EXPECT_EQ(facade.getMaxIndices("StNr"), (Indices{1, 1}));
  EXPECT_EQ(facade.getContainerMaxIndices("/Anhaenge/Anhaenge/Anhang"), (Indices{1, 1, 20}));
  EXPECT_EQ(facade.getValidierung("Dateityp"), 8);
  EXPECT_TRUE(facade.isIndexField("Dateibezeichnung"));
  EXPECT_FALSE(facade.isIndexField("Dateityp"));
  EXPECT_FALSE(facade.isIndexField("Fehlt"));
  const auto* indexFelder = facade.getIndexFields("/Anhaenge/Anhaenge/Anhang");
  ASSERT_EQ(indexFelder->size(), 1u);
  EXPECT_EQ(indexFelder->front(), facade.getMetaFeld("Dateibezeichnung"));
  EXPECT_TRUE(facade.getIndexFields("/Anhaenge")->empty());
  EXPECT_TRUE(facade.isExplicitlyMandatory("/Anhaenge/Anhaenge/Anhang/Dateityp"));
  EXPECT_FALSE(facade.isExplicitlyMandatory("StNr"));
  for (const char* name : {"StNr", "/Anhaenge/Anhaenge/Anhang", "Fehlt"}) {
    EXPECT_EQ(facade.getMaxUSB(name), -2) << name;
  }
  EXPECT_EQ(facade.getMaxZeile("Jahr"), 1);
  EXPECT_EQ(facade.getMaxZeile("Fehlt"), 0);
  EXPECT_EQ(facade.getFormatDefinition("Jahr"),
            dynamic_cast<const MetaFeld*>(facade.getMetaFeld("Jahr"))->getFormatDefinition());
  EXPECT_EQ(facade.getFormatDefinition("Fehlt"), nullptr);
}

TEST_F(MetaDataValidierungInternTest, ListsTheElementsOfAContainer) {
  EXPECT_EQ(facade.getElementNamen("/Anhaenge/Anhaenge"),
            (Namen{"/Anhaenge/Anhaenge/Anhang", "/Anhaenge/Anhaenge/Rueckmeldung"}));
  EXPECT_EQ(facade.getFeldNamen("/Anhaenge/Anhaenge/Anhang"),
            (Namen{"Dateibezeichnung", "Dateigroesse", "Dateiinhalt", "Dateityp"}));
  EXPECT_EQ(facade.getElementNamen("/Anmeldung_der_KTT"),
            (Namen{"StNr", "Korrektur", "Steuernummer", "IdNr", "/Anmeldung_der_KTT/AnZr",
                   "/Anmeldung_der_KTT/Leer"}));
  for (const char* pfad : {"/Anmeldung_der_KTT/StNr", "/Fehlt"}) {
    EXPECT_TRUE(facade.getElementNamen(pfad).empty()) << pfad;
    EXPECT_TRUE(facade.getContainerPfade(pfad).empty()) << pfad;
    EXPECT_TRUE(facade.getFeldNamen(pfad).empty()) << pfad;
  }
}

TEST_F(MetaDataValidierungInternTest, MandatoryMessageOfEveryKindOfField) {
  const std::string katalog = getFehlertext(IFormaleFehlerConstants::MANDATORY_FIELD);
  ASSERT_FALSE(katalog.empty());
  const struct {
    const char* name;
    std::string meldung;
  } cases[] = {
      // Explicitly mandatory with a message of its own.
      {"RueckmeldungGewuenscht", "Bitte angeben, ob eine Rueckmeldung gewuenscht ist."},
      // Explicitly mandatory without one, and an index field.
      {"Dateityp", katalog},
      {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", katalog},
      // Neither index field nor explicitly mandatory.
      {"StNr", katalog},
      {"/Anmeldung_der_KTT/AnZr/Jahr", katalog},
  };
  for (const auto& c : cases)
    EXPECT_EQ(facade.getPflichtfeldFehlertext(c.name), c.meldung) << c.name;
}

TEST(MetaDataValidierungIntern, FollowsVZAndModelFlagsOfTheHeader) {
  static constexpr AnnotationDef abgeschaltet[] = {
      {"_qelvo.b77.kernel.deactivateLegalCharCheck", nullptr}, {nullptr, nullptr}};
  MetaDatenartDef kopf = testing::kKopf;
  kopf.vzBasiert = true;
  kopf.vz = 2023;
  kopf.b77DV = false;
  kopf.annotations = abgeschaltet;
  const auto datenart = testing::buildDatenart(kopf);
  const IMetaDataValidierung& facade = *datenart->getMetaDataValidierung();
  EXPECT_EQ(facade.getBasisjahr(), 2023);
  EXPECT_EQ(facade.getVZ(), "2023");
  EXPECT_TRUE(facade.isHModell());
  // Present with an empty value still switches the check off.
  EXPECT_TRUE(facade.isLegalCharCheckDeactivated());
  EXPECT_EQ(facade.getPfadName("StNr"), "/Anmeldung_der_KTT/StNr");
  EXPECT_TRUE(facade.isMetaFeldEindeutig("Dateityp"));
}

}  // namespace
}  // namespace kalvorrules_54_0
