#include "lindmoor/LindmoorPrintSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "comp/vopaixu2/print/BasicIteratorAttendant.h"
#include "comp/vopaixu2/print/BlockVariableAttendant.h"
#include "comp/vopaixu2/print/PrintConditions.h"
#include "comp/vopaixu2/print/PropertyPublisherAttendant.h"
#include "host/print2/ObjectFactory.h"
#include "lindmoor/LindmoorVorbereitung.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::lindmoor {
namespace {

struct Binding {
  std::string name;
  std::type_index print;
  std::type_index transform;
};

// The six names the templates use and the class each print path creates for them.
TEST(LindmoorPrintSupport, BindsEachTemplateNameToTheClassOfThePrintPath) {
  const Binding bindings[] = {
      {"LindmoorVorbereitung", typeid(LindmoorVorbereitung), typeid(LindmoorVorbereitung)},
      {"BasicIteratorAttendant", typeid(print2::BasicIteratorAttendant),
       typeid(print2::BasicIteratorAttendant)},
      {"PropertyPublisherAttendant", typeid(print2::PropertyPublisherAttendant),
       typeid(print2::PropertyPublisherAttendant)},
      {"Bedingung_nichtFuerFABestimmt", typeid(print2::Bedingung_nichtFuerFABestimmt),
       typeid(print2::Bedingung_istFalse)},
      {"Bedingung_istVorschau", typeid(print2::Bedingung_istVorschau),
       typeid(print2::Bedingung_istVorschau)},
      {"BlockVariableAttendant", typeid(print2::BlockVariableAttendant),
       typeid(print2::BlockVariableAttendant)},
  };
  ixu2::testing::CapturedLog log;
  for (const ixu2::PrintClassSet set :
       {ixu2::PrintClassSet::kPrint, ixu2::PrintClassSet::kTransform}) {
    const auto factory = LindmoorPrintSupport::instance().createObjectFactory(set);
    EXPECT_EQ(factory->size(), 6u);
    for (const Binding& b : bindings) {
      SCOPED_TRACE(b.name);
      const print2::BaseObjectPtr object = factory->createObject(b.name);
      ASSERT_NE(object, nullptr);
      EXPECT_EQ(std::type_index(typeid(*object)),
                set == ixu2::PrintClassSet::kPrint ? b.print : b.transform);
    }
    // The always-false condition is reachable only through its binding.
    EXPECT_FALSE(factory->hasObjectAllocator("Bedingung_istFalse"));
  }
  // Every name is registered once: the factory refused nothing.
  EXPECT_TRUE(log.lines(4).empty());
}

}  // namespace
}  // namespace vopa::lindmoor
