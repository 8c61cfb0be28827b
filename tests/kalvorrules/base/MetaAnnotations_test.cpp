/*
 * Tests getters that read an annotation of a meta entity under a fixed key and return it as text
 * or as a truth value. The fakes supply the entity, with values stored as boost::any. Two failures
 * are kept apart: an empty or wrongly typed value raises boost::bad_any_cast, and a key the entity
 * does not define raises SchluesselNichtDefiniertException.
 */
#include "kalvorrules/base/MetaAnnotations.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <functional>
#include <string>

#include "kalvorrules/meta/SchluesselNichtDefiniertException.h"
#include "tests/kalvorrules/core/fakes/FakeMetaEntity.h"

namespace kalvorrules_54_0 {
namespace {

using fakes::FakeMetaDatenartVZApp;
using fakes::FakeMetaFeld;

TEST(MetaAnnotationsTest, TextGettersReturnTheStoredText) {
  const struct {
    std::string key;
    std::function<std::string(const IMetaDatenartVZApp&)> getter;
  } cases[] = {
      {"qXMLRootElementName", getRootElementName},
      {"qXMLSchemaSpecificationVersion", getSchemaSpecificationVersion},
      {"DVLNamespace", getDVLNamespace},
      {"AnhaengeVersion", getAnhaengeVersion},
      {"AnhaengeNamespace", getAnhaengeNamespace},
  };
  for (const auto& c : cases) {
    // A fresh entity holds only this case's key, so a getter that reads another key cannot pass on
    // a leftover value.
    FakeMetaDatenartVZApp datenart;
    datenart.set(c.key, std::string("Wert von ") + c.key);
    EXPECT_EQ(c.getter(datenart), "Wert von " + c.key);
    // An empty string is a stored value and is returned as such, unlike the empty any below.
    datenart.set(c.key, std::string());
    EXPECT_EQ(c.getter(datenart), "") << c.key;
    datenart.set(c.key, boost::any());  // allowed, never set
    EXPECT_THROW(c.getter(datenart), boost::bad_any_cast) << c.key;
  }
}

TEST(MetaAnnotationsTest, TruthValuesMustBeStoredAsBool) {
  FakeMetaDatenartVZApp datenart;
  datenart.set("qXMLRootGroupLevelAsRoot", false);
  EXPECT_FALSE(isRootGroupLevelAsRoot(datenart));
  datenart.set("qXMLRootGroupLevelAsRoot", true);
  EXPECT_TRUE(isRootGroupLevelAsRoot(datenart));
  // any_cast wants the exact type, so the text "true" is not converted to a bool.
  datenart.set("qXMLRootGroupLevelAsRoot", std::string("true"));
  EXPECT_THROW(isRootGroupLevelAsRoot(datenart), boost::bad_any_cast);

  FakeMetaFeld feld;
  // The key is allowed here but has no value yet, hence the cast error and not the undefined-key
  // exception.
  EXPECT_THROW(isTransientField(feld), boost::bad_any_cast);
  feld.set("TransientField", true);
  EXPECT_TRUE(isTransientField(feld));
}

TEST(MetaAnnotationsTest, WrongEntityKindFailsWithTheEntitysError) {
  // Handed the other kind of entity, the getter passes the entity's refusal on unchanged.
  const FakeMetaDatenartVZApp fieldKeysOnly(fakes::fieldKeys());
  try {
    getRootElementName(fieldKeysOnly);
    ADD_FAILURE() << "no exception";
  } catch (const SchluesselNichtDefiniertException& e) {
    EXPECT_EQ(e.getKey(), "qXMLRootElementName");
  }
  const FakeMetaFeld datasetKeysOnly(fakes::datasetKeys());
  try {
    isTransientField(datasetKeysOnly);
    ADD_FAILURE() << "no exception";
  } catch (const SchluesselNichtDefiniertException& e) {
    EXPECT_EQ(e.getKey(), "TransientField");
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
