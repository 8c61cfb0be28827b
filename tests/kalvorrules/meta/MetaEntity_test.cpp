/*
 * Checks the key-value store that the metadata classes share: an entity takes a null-terminated
 * list of permitted keys and keeps a boost::any for each. Reading and writing go through the same
 * key check, which throws SchluesselNichtDefiniertException for keys outside the list. Annotation
 * lookup builds on this store by searching a string map held under one of the keys.
 */
#include "kalvorrules/meta/MetaEntity.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/meta/SchluesselNichtDefiniertException.h"
#include "util/platform/Types.h"

namespace kalvorrules_54_0 {
namespace {

using Annotations = std::map<std::string, std::string>;

// Counts entries up to the null pointer, repeats included. An entity keeps its keys as a set, so
// equal numbers from both prove that a list has no duplicates.
std::size_t listLength(const char* const* list) {
  std::size_t n = 0;
  while (list[n] != nullptr) ++n;
  return n;
}

TEST(MetaKeys, ListsHoldTheKeysOfEachKind) {
  EXPECT_EQ(listLength(MetaDatenartKeys::LIST), 23u);
  EXPECT_EQ(listLength(MetaFeldKeys::LIST), 34u);
  EXPECT_EQ(listLength(MetaContainerKeys::LIST), 10u);
  EXPECT_EQ(MetaEntity(MetaDatenartKeys::LIST).getSchluessel().size(), 23u);
  EXPECT_EQ(MetaEntity(MetaFeldKeys::LIST).getSchluessel().size(), 34u);
  EXPECT_EQ(MetaEntity(MetaContainerKeys::LIST).getSchluessel().size(), 10u);
  EXPECT_EQ(MetaDatenartKeys::KEY_MetaFeld, "MetaFeld");
  EXPECT_EQ(MetaDatenartKeys::KEY_MetaFeldUnique, "MetaFeldEindeutig");
  EXPECT_EQ(MetaDatenartKeys::KEY_MetaContainer, "MetaContainer");
  EXPECT_EQ(MetaFeldKeys::KEY_Validierung, "Validierung");
  // This constant exists for lookups with a parameter but is not part of the list, so an entity
  // doesn't report it among its keys.
  EXPECT_EQ(MetaEntity(MetaDatenartKeys::LIST).getSchluessel().count("MetaFeldEindeutig"), 0u);
}

TEST(MetaEntity, RepeatedKeysCountOnceAndNullListAllowsNothing) {
  // Three entries with "A" twice leave two keys.
  const char* const keys[] = {"A", "B", "A", nullptr};
  EXPECT_EQ(MetaEntity(keys).getSchluessel(), (std::set<std::string>{"A", "B"}));
  EXPECT_TRUE(MetaEntity(nullptr).getSchluessel().empty());
}

// A key list in a buffer that is filled anew between entities: each entity has the keys the
// buffer held when it was made.
TEST(MetaEntity, ListReusedAtTheSameAddressGivesItsOwnKeys) {
  const char* keys[] = {"A", "B", nullptr};
  const MetaEntity first(keys);
  // The array is overwritten while first still exists. Keys remembered by the address of the list
  // would mix up the two entities.
  keys[0] = "C";
  keys[1] = nullptr;
  const MetaEntity second(keys);
  EXPECT_EQ(first.getSchluessel(), (std::set<std::string>{"A", "B"}));
  EXPECT_EQ(second.getSchluessel(), (std::set<std::string>{"C"}));
  // The access check must follow the entity's own keys too, not just the set that getSchluessel()
  // returns.
  EXPECT_NO_THROW(first.getWert("B"));
  EXPECT_THROW(second.getWert("B"), SchluesselNichtDefiniertException);
  EXPECT_NO_THROW(second.getWert("C"));
}

TEST(MetaEntity, StoresValuesUnderAllowedKeys) {
  MetaEntity entity(MetaFeldKeys::LIST);
  EXPECT_EQ(entity.getName(), "MetaEntity");
  // A permitted key without a value reads as an empty boost::any and doesn't throw.
  EXPECT_TRUE(entity.getWert("MaxZeile").empty());
  entity.setWert("MaxZeile", vopa::Long{1});
  entity.setWert("MaxZeile", vopa::Long{3});
  // A second write replaces the first. The cast needs the exact stored type, so it also shows that
  // vopa::Long is std::int32_t.
  EXPECT_EQ(boost::any_cast<std::int32_t>(entity.getWert("MaxZeile")), 3);
  EXPECT_THROW(boost::any_cast<std::string>(entity.getWert("MaxZeile")), boost::bad_any_cast);
  // Writing an empty boost::any clears the value, after which the key reads as if it had not been
  // set.
  entity.setWert("MaxZeile", boost::any());
  EXPECT_TRUE(entity.getWert("MaxZeile").empty());
}

TEST(MetaEntity, RefusesKeysOutsideTheList) {
  MetaEntity feld(MetaFeldKeys::LIST);
  // The dataset's separator key differs from the field's only in case.
  for (const std::string key : {"Dezimaltrenner", "", "MetaFeld"}) {
    try {
      feld.getWert(key);
      // Reached only if getWert() didn't throw, so a missing exception fails the test.
      ADD_FAILURE() << key;
    } catch (const SchluesselNichtDefiniertException& e) {
      EXPECT_EQ(std::string(e.what()), "Unbekannter Schluessel '" + key +
                                           "' beim Zugriff auf die Metadatenschnittstelle.");
      EXPECT_EQ(e.getKey(), key);
      // The exception carries a pointer to the entity, not a copy, so it must not be used after
      // the entity is gone.
      EXPECT_EQ(e.getEntity(), &feld);
    }
    EXPECT_THROW(feld.setWert(key, 1), SchluesselNichtDefiniertException);
  }
  const SchluesselNichtDefiniertException copy(SchluesselNichtDefiniertException("X", &feld));
  EXPECT_EQ(copy.getKey(), "X");
  EXPECT_EQ(copy.getEntity(), &feld);
}

TEST(MetaEntity, AnnotationLookup) {
  MetaEntity container(MetaContainerKeys::LIST);
  const std::vector<boost::any> one{std::string("B77_TDG_TDH")};
  // With no annotation map stored, a well-formed request gets an empty answer.
  EXPECT_TRUE(container.getAnnotationWert("Annotation", one).empty());

  container.setWert("Annotation", Annotations{{"B77_TDG_TDH", "CITY_DE"}});
  EXPECT_EQ(boost::any_cast<std::string>(container.getAnnotationWert("Annotation", one)),
            "CITY_DE");
  EXPECT_TRUE(
      container.getAnnotationWert("Annotation", {boost::any(std::string("RABE_DV"))}).empty());
  // A value of another type than the annotation map answers nothing.
  container.setWert("Name", std::string("x"));
  EXPECT_TRUE(container.getAnnotationWert("Name", one).empty());
}

// The parameter list must hold exactly one std::string. As with the dataset's lookups, two strings
// fail on the count before their types matter.
TEST(MetaEntity, AnnotationLookupChecksItsParameters) {
  MetaEntity container(MetaContainerKeys::LIST);
  container.setWert("Annotation", Annotations{{"a", "1"}});
  const std::string count =
      "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein";
  const std::string type =
      "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).";
  struct Case {
    std::vector<boost::any> params;
    std::string message;
  };
  const Case cases[] = {
      {{}, count},
      {{std::string("a"), std::string("a")}, count},
      {{"a"}, type},  // a const char*, not a std::string
      {{42}, type},
  };
  for (const Case& c : cases) {
    try {
      container.getAnnotationWert("Annotation", c.params);
      ADD_FAILURE() << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The parameter is fine here, but the key belongs to datasets. An unknown key throws its own
  // exception, not an empty answer.
  EXPECT_THROW(container.getAnnotationWert("Datenart", {std::string("a")}),
               SchluesselNichtDefiniertException);
}

}  // namespace
}  // namespace kalvorrules_54_0
