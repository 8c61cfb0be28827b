#include "kalvorrules/meta/EBilanzMetaDatenartVZApp.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>

#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/meta/EBilanzMetaContainer.h"
#include "kalvorrules/meta/EBilanzMetaFeld.h"
#include "tests/kalvorrules/meta/MetaTestTabellen.h"

namespace kalvorrules_54_0 {
namespace {

using testing::feld;
using testing::kDateibezeichnungFormat;
using testing::kKopf;
using testing::messageOf;

constexpr AnnotationDef kSubstitute[] = {{"_Cpp_point_colon_instead_substitute", ""},
                                         {nullptr, nullptr}};

constexpr MetaDatenartDef kEBilanzKopf = [] {
  MetaDatenartDef k = kKopf;
  k.annotations = kSubstitute;
  return k;
}();

constexpr MetaContainerDef kContainer[] = {
    {"/xbrl", 1, "", -1, "", nullptr},
    {"/xbrl/de-gaap-ci__cobs__ptass", 1, "", -1, "", nullptr},
    {"/xbrl/Liste", 5, "Schluessel", -1, "", nullptr},
    {nullptr, -1, nullptr, -1, nullptr, nullptr},
};

constexpr MetaFeldDef kFelder[] = {
    feld(0, "genInfo__ptdoc", "/xbrl/de-gaap-ci__cobs__ptass/genInfo__ptdoc", 1,
         &kDateibezeichnungFormat),
    feld(1, "de-gaap-ci__cobetrag", "/xbrl/de-gaap-ci__cobs__ptass/de-gaap-ci__cobetrag", 1,
         &kDateibezeichnungFormat),
    feld(2, "Schluessel", "/xbrl/Liste/Schluessel", 1, &kDateibezeichnungFormat),
    feld(0, nullptr, nullptr, 10, nullptr),
};

constexpr const MetaFeldDef* kFeldTabellen[] = {kFelder, nullptr};

// The registries keep their adapters until unload, keyed by the wrapped objects' addresses, so
// the dataset they wrap lives as long as the process.
const MetaDatenartVZApp& datenart() {
  static const MetaDatenartVZApp instanz(&kEBilanzKopf, kFeldTabellen, kContainer, nullptr);
  return instanz;
}

const EBilanzMetaDatenartVZApp& adapter() {
  static const EBilanzMetaDatenartVZApp instanz(&datenart());
  return instanz;
}

template <class T>
const T* lookup(const IMetaDatenartVZApp& d, const std::string& key, const std::string& name) {
  return boost::any_cast<const T*>(d.getWertParams(key, {name}));
}

std::string text(const IMetaEntity& entity, const std::string& key) {
  return boost::any_cast<const std::string&>(entity.getWert(key));
}

TEST(EBilanzMetaDatenartVZApp, FindsFieldsAndContainersByPointAndColonNames) {
  const auto* feld =
      lookup<IMetaFeld>(adapter(), "MetaFeld", "/xbrl/de-gaap-ci:bs.ass/genInfo.doc");
  ASSERT_NE(feld, nullptr);
  EXPECT_NE(dynamic_cast<const EBilanzMetaFeld*>(feld), nullptr);
  EXPECT_EQ(text(*feld, "PfadName"), "/xbrl/de-gaap-ci:bs.ass/genInfo.doc");
  EXPECT_EQ(text(*feld, "Name"), "genInfo.doc");
  EXPECT_EQ(feld->getName(), "genInfo.doc");
  EXPECT_EQ(text(*feld, "UniqueName"), "genInfo.doc");
  EXPECT_EQ(lookup<IMetaFeld>(adapter(), "MetaFeldEindeutig", "de-gaap-ci:betrag")->getName(),
            "de-gaap-ci:betrag");
  // The same adapter every time.
  EXPECT_EQ(lookup<IMetaFeld>(adapter(), "MetaFeld", "genInfo.doc"), feld);

  const auto* container =
      lookup<IMetaContainer>(adapter(), "MetaContainer", "/xbrl/de-gaap-ci:bs.ass");
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->getName(), "de-gaap-ci:bs.ass");
  EXPECT_EQ(text(*container, "PfadName"), "/xbrl/de-gaap-ci:bs.ass");
  const auto& felder =
      boost::any_cast<const std::vector<const IMetaFeld*>&>(container->getWert("FelderListe"));
  ASSERT_EQ(felder.size(), 2u);
  EXPECT_EQ(felder[0], feld);
  EXPECT_EQ(felder[1]->getName(), "de-gaap-ci:betrag");

  for (const char* unbekannt : {"/xbrl/de-gaap-ci__cobs__ptass/genInfo__ptdoc__pt", "/nichts"}) {
    EXPECT_EQ(lookup<IMetaFeld>(adapter(), "MetaFeld", unbekannt), nullptr);
    EXPECT_EQ(lookup<IMetaContainer>(adapter(), "MetaContainer", unbekannt), nullptr);
  }
}

TEST(EBilanzMetaDatenartVZApp, ListsTheRootContainersAdaptersOnceMade) {
  const auto& erst = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      adapter().getWert("ContainerListe"));
  const auto& zweit = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      adapter().getWert("ContainerListe"));
  EXPECT_EQ(&erst, &zweit);
  ASSERT_EQ(erst.size(), 1u);
  EXPECT_NE(dynamic_cast<const EBilanzMetaContainer*>(erst[0]), nullptr);
  const auto& kinder = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      erst[0]->getWert("ContainerListe"));
  ASSERT_EQ(kinder.size(), 2u);
  EXPECT_EQ(kinder[0]->getName(), "de-gaap-ci:bs.ass");
  EXPECT_EQ(kinder[1]->getName(), "Liste");
  // Everything else is the wrapped dataset's.
  EXPECT_EQ(adapter().getName(), datenart().getName());
  EXPECT_EQ(&adapter().getSchluessel(), &datenart().getSchluessel());
  EXPECT_EQ(text(adapter(), "Datenart"), "KTTAnmeldungHH");
  EXPECT_FALSE(
      adapter()
          .getWertParams("Annotation", {std::string("_Cpp_point_colon_instead_substitute")})
          .empty());
}

TEST(EBilanzMetaDatenartVZApp, WantsExactlyOneTextForALookup) {
  for (const char* key : {"MetaFeld", "MetaFeldEindeutig", "MetaContainer"}) {
    EXPECT_EQ(messageOf<std::runtime_error>([&] { adapter().getWertParams(key, {}); }),
              "Anzahl der Parameter muss 1 sein");
    EXPECT_EQ(messageOf<std::runtime_error>([&] {
                adapter().getWertParams(key, {std::string("a"), std::string("b")});
              }),
              "Anzahl der Parameter muss 1 sein");
    EXPECT_THROW(adapter().getWertParams(key, {42}), boost::bad_any_cast);
  }
}

TEST(EBilanzMetaContainer, RefusesIndexFields) {
  const auto* liste = lookup<IMetaContainer>(adapter(), "MetaContainer", "/xbrl/Liste");
  ASSERT_NE(liste, nullptr);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(messageOf<std::runtime_error>([&] { liste->getWert("IndexFields"); }),
              "Indexfelder werden nicht unterstuetzt wenn die Annotation "
              "_Cpp_point_colon_instead_substitute gesetzt ist.");
  }
  const auto* ohne = lookup<IMetaContainer>(adapter(), "MetaContainer", "/xbrl/de-gaap-ci:bs.ass");
  const auto* wrapped =
      lookup<IMetaContainer>(datenart(), "MetaContainer", "/xbrl/de-gaap-ci__cobs__ptass");
  using Felder = std::vector<const IMetaFeld*>;
  EXPECT_EQ(boost::any_cast<const Felder*>(ohne->getWert("IndexFields")),
            boost::any_cast<const Felder*>(wrapped->getWert("IndexFields")));
  EXPECT_EQ(boost::any_cast<vopa::Long>(ohne->getWert("MaxIndex")), 1);
}

TEST(EBilanzMetaFeld, ForwardsValuesAndConversionsUntranslated) {
  const auto* adaptiert = lookup<IMetaFeld>(adapter(), "MetaFeld", "/xbrl/Liste/Schluessel");
  const auto* wrapped = lookup<IMetaFeld>(datenart(), "MetaFeld", "/xbrl/Liste/Schluessel");
  ASSERT_NE(adaptiert, nullptr);
  EXPECT_NE(adaptiert, wrapped);
  EXPECT_EQ(adaptiert->convert("a.b:c", nullptr, true, nullptr),
            wrapped->convert("a.b:c", nullptr, true, nullptr));
  EXPECT_EQ(adaptiert->convert("a.b:c", nullptr, true, nullptr), "a.b:c");
  EXPECT_EQ(boost::any_cast<bool>(adaptiert->getWertParams("Validierung", {std::string("x")})),
            boost::any_cast<bool>(wrapped->getWertParams("Validierung", {std::string("x")})));
  EXPECT_EQ(&adaptiert->getWert("MaxIndices"), &wrapped->getWert("MaxIndices"));
  EXPECT_EQ(&adaptiert->getSbKz({1, 1}, "x"), &wrapped->getSbKz({1, 1}, "x"));
}

}  // namespace
}  // namespace kalvorrules_54_0
