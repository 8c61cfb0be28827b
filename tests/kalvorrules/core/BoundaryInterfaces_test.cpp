// The boundary interfaces are abstract, deletable through the interface, and the fakes that
// later runtime tests build on implement every slot.
#include <gtest/gtest.h>

#include <type_traits>

#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IDefdatenSteuernummer.h"
#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/base/ILogger.h"
#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/IRabeDaten.h"
#include "kalvorrules/base/ISteuerungsInformation.h"
#include "kalvorrules/core/IApplikationsBed.h"
#include "kalvorrules/core/IValidatorIntern.h"
#include "kalvorrules/core/IXRValidator.h"
#include "kalvorrules/formats/IFormatDefinition.h"
#include "tests/kalvorrules/core/fakes/FakeFormatDefinition.h"
#include "tests/kalvorrules/core/fakes/FakeMetaDataValidierung.h"
#include "tests/kalvorrules/core/fakes/FakeMetaEntity.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace kalvorrules_54_0 {
namespace {

// Folds both conditions over all the types given: each must be abstract and have a virtual
// destructor, so that deleting an implementation through a pointer to the interface is well
// defined.
template <class... T>
constexpr bool allInterfaces = ((std::is_abstract_v<T> && std::has_virtual_destructor_v<T>) && ...);

// Evaluated while compiling, so an interface that gains a body for its last pure method, or loses
// its virtual destructor, stops the build.
static_assert(allInterfaces<IIdentifier, IDaten, IDatenIterator, IErgebnis, ILogger, IXRValidator,
                            IValidatorIntern, IApplikationsBed, IRabeDaten, IRabeDatenIterator,
                            ISteuerungsInformation, IDefdatenSteuernummer, IFormatierung,
                            IPruefziffernverfahrenDefinition, IMetaEntity, IMetaDatenartVZApp,
                            IMetaFeld, IMetaDataValidierung, IFormatDefinition>);
// A fake that leaves out one pure method stays abstract and could not be created. The check
// reports that here, even for a fake of which this file creates no object.
static_assert(!std::is_abstract_v<fakes::FakeMetaDataValidierung> &&
              !std::is_abstract_v<fakes::FakeMetaDatenartVZApp> &&
              !std::is_abstract_v<fakes::FakeMetaFeld> &&
              !std::is_abstract_v<fakes::FakeFormatDefinition> &&
              !std::is_abstract_v<fakes::RecordingLogger>);

TEST(BoundaryInterfacesTest, FormatConvertPassesTheValueThroughByDefault) {
  const fakes::FakeFormatDefinition format;
  // Calling through the interface makes sure the tested behaviour is the one reached by virtual
  // dispatch. The null arguments are fine because the default conversion hands the value back
  // unchanged.
  const IFormatDefinition& asInterface = format;
  EXPECT_EQ(asInterface.convert("1,5", nullptr, true, nullptr), "1,5");
  EXPECT_TRUE(asInterface.getWert("Nachkommastellen").empty());
}

TEST(BoundaryInterfacesTest, FakeMetadataFindsFieldsByPathAndUniqueName) {
  fakes::FakeMetaDataValidierung md;
  md.addFeld("/A/Jahr", "Jahr", {1, 3});
  // A container is known by its path but is not a field, so isFeldDefiniert says false for it.
  // Without a separate unique name its path serves as one.
  md.addContainer("/A", {1});
  EXPECT_TRUE(md.isFeldDefiniert("/A/Jahr"));
  EXPECT_TRUE(md.isFeldDefiniert("Jahr"));
  EXPECT_FALSE(md.isFeldDefiniert("/A"));
  EXPECT_EQ(md.getPfadName("Jahr"), "/A/Jahr");
  EXPECT_EQ(md.getUniqueName("/A"), "/A");
  // The lookup goes one way: getPfadName takes a unique name and rejects the path itself, although
  // isFeldDefiniert accepts both.
  EXPECT_THROW(md.getPfadName("/A/Jahr"), std::invalid_argument);
  EXPECT_THROW(md.getMaxIndices("Fremd"), std::invalid_argument);
  // No such limit was set when the field was added, so this is the fake's default of -2.
  EXPECT_EQ(md.getMaxUSB("Jahr"), -2);
}

}  // namespace
}  // namespace kalvorrules_54_0
