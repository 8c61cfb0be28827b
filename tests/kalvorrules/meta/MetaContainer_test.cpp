#include "kalvorrules/meta/MetaContainer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/meta/MetaDatenartVZApp.h"
#include "kalvorrules/meta/SchluesselNichtDefiniertException.h"
#include "tests/kalvorrules/core/fakes/FakeMetaEntity.h"
#include "tests/kalvorrules/meta/MetaTestTabellen.h"

namespace kalvorrules_54_0 {
namespace {

using Felder = std::vector<const IMetaFeld*>;
using Indices = std::vector<vopa::Long>;

const IMetaContainer& container(const MetaDatenartVZApp& datenart, const std::string& pfad) {
  return *boost::any_cast<const IMetaContainer*>(datenart.getWertParams("MetaContainer", {pfad}));
}

fakes::FakeMetaFeld fakeFeld(const std::string& name, const std::string& pfad) {
  fakes::FakeMetaFeld feld;
  feld.set("Name", name).set("PfadName", pfad);
  return feld;
}

TEST(MetaContainer, MaxIndicesRunFromTheRootDown) {
  const auto datenart = testing::buildDatenart();
  const struct {
    const char* pfad;
    Indices maxIndices;
    bool hatMaxIndex;
  } cases[] = {
      {"/Anhaenge", {1}, true},
      {"/Anhaenge/Anhaenge/Anhang", {1, 1, 20}, true},
      {"/Anmeldung_der_KTT/AnZr", {1, 8}, true},
      // 0 occurrences leave "MaxIndex" unset but still count as a level.
      {"/Anmeldung_der_KTT/Leer", {1, 0}, false},
  };
  for (const auto& c : cases) {
    const IMetaContainer& k = container(*datenart, c.pfad);
    EXPECT_EQ(boost::any_cast<Indices>(k.getWert("MaxIndices")), c.maxIndices) << c.pfad;
    EXPECT_EQ(!k.getWert("MaxIndex").empty(), c.hatMaxIndex) << c.pfad;
    EXPECT_TRUE(k.getWert("MaxUSB").empty()) << c.pfad;
  }
  EXPECT_EQ(boost::any_cast<vopa::Long>(
                container(*datenart, "/Anhaenge/Anhaenge/Anhang").getWert("MaxIndex")),
            20);
}

TEST(MetaContainer, ListsItsChildrenFieldsAndIndexFields) {
  const auto datenart = testing::buildDatenart();
  const IMetaContainer& anhang = container(*datenart, "/Anhaenge/Anhaenge/Anhang");
  EXPECT_EQ(anhang.getName(), "Anhang");
  EXPECT_EQ(boost::any_cast<std::string>(anhang.getWert("PfadName")), "/Anhaenge/Anhaenge/Anhang");
  const auto& felder = boost::any_cast<const Felder&>(anhang.getWert("FelderListe"));
  ASSERT_EQ(felder.size(), 4u);
  EXPECT_EQ(felder[0]->getName(), "Dateibezeichnung");
  EXPECT_EQ(felder[3]->getName(), "Dateigroesse");
  const auto* indexFelder = boost::any_cast<const Felder*>(anhang.getWert("IndexFields"));
  ASSERT_EQ(indexFelder->size(), 1u);
  EXPECT_EQ(indexFelder->front(), felder[0]);
  const auto& kinder = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      container(*datenart, "/Anhaenge/Anhaenge").getWert("ContainerListe"));
  ASSERT_EQ(kinder.size(), 2u);
  EXPECT_EQ(kinder[0]->getName(), "Anhang");
  EXPECT_EQ(kinder[1]->getName(), "Rueckmeldung");
  EXPECT_EQ(boost::any_cast<const IMetaFeld*>(anhang.getWert("USBIndexFeld")), nullptr);
}

TEST(MetaContainer, MatchesIndexFieldsByNameOrPath) {
  const MetaContainerDef def{"/A/B", 2, "X,,/A/B/Y,", -1, "", nullptr};
  MetaContainer k(def, {});
  const auto x = fakeFeld("X", "/A/B/X");
  const auto y = fakeFeld("Y", "/A/B/Y");
  const auto z = fakeFeld("Z", "/A/B/Z");
  // Empty pieces of the list are names too: a field without name matches them.
  const auto ohneName = fakeFeld("", "/A/B/");
  for (const IMetaFeld* f :
       {static_cast<const IMetaFeld*>(&x), static_cast<const IMetaFeld*>(&y),
        static_cast<const IMetaFeld*>(&z), static_cast<const IMetaFeld*>(&ohneName)}) {
    k.addFeld(f);
  }
  // The index-field list is live; the published field list appears only with finishLists.
  EXPECT_EQ(*boost::any_cast<const Felder*>(k.getWert("IndexFields")), (Felder{&x, &y, &ohneName}));
  EXPECT_TRUE(k.getWert("FelderListe").empty());
  EXPECT_TRUE(k.getWert("ContainerListe").empty());
  k.finishLists();
  EXPECT_EQ(boost::any_cast<const Felder&>(k.getWert("FelderListe")).size(), 4u);
  EXPECT_TRUE(
      boost::any_cast<const std::vector<const IMetaContainer*>&>(k.getWert("ContainerListe"))
          .empty());
}

TEST(MetaContainer, AnswersAnnotationsAndRefusesOtherKeys) {
  const auto datenart = testing::buildDatenart();
  const IMetaContainer& anZr = container(*datenart, "/Anmeldung_der_KTT/AnZr");
  EXPECT_EQ(anZr.getSchluessel().size(), 10u);
  EXPECT_EQ(boost::any_cast<std::string>(anZr.getWertParams("Annotation", {std::string("Gruppe")})),
            "Zeitraum");
  EXPECT_TRUE(anZr.getWertParams("Annotation", {std::string("Fehlt")}).empty());
  EXPECT_TRUE(container(*datenart, "/Anhaenge")
                  .getWertParams("Annotation", {std::string("Gruppe")})
                  .empty());
  EXPECT_THROW(anZr.getWertParams("Annotation", {}), std::runtime_error);
  EXPECT_EQ(boost::any_cast<Indices>(anZr.getWertParams("MaxIndices", {42})), (Indices{1, 8}));
  EXPECT_THROW(anZr.getWert("UniqueName"), SchluesselNichtDefiniertException);
}

}  // namespace
}  // namespace kalvorrules_54_0
