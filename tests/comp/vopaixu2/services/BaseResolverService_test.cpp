/*
 * Drives schema lookup in two ways: through the services that datasets create, reached by
 * resolverOf, and through BaseResolverService objects built by hand for duplicate, ambiguous and
 * empty input. The mode given to setMode selects the root schema, and resolve then turns a URI
 * into a data pointer and two sizes. Several tests fill the out parameters with marker values
 * first, since a failed lookup has to leave them as they were. Where log lines are compared, the
 * CapturedLog is created before the resolver, because some lines are already written during
 * construction.
 */
#include "comp/vopaixu2/services/BaseResolverService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comp/vopaixu2/datasets/DatasetUnits.h"
#include "comp/vopaixu2/datasets/ServiceGetters.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"
#include "tests/comp/vopaixu2/support/TestContext.h"

namespace vopa::ixu2 {
namespace {

using plugin2::iface::ISchemaResolverServiceTh12;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The service takes over the raw context and deletes it when it is destroyed. A flag passed in
// contextDeleted is written at that moment, so it has to outlive the returned resolver.
std::unique_ptr<ISchemaResolverServiceTh12> resolverOf(const DatasetUnit& unit,
                                                       bool* contextDeleted = nullptr) {
  return std::unique_ptr<ISchemaResolverServiceTh12>(
      createSchemaResolverService(unit, new testing::TestContext(contextDeleted)));
}

// Folds the result and the out parameter into one text. A failure that leaves the URI alone gives
// "false:untouched"; one that wrote to it would give another text and fail the comparison.
std::string rootNutzdatenSchema(const ISchemaResolverServiceTh12& resolver) {
  std::string uri = "untouched";
  return resolver.getRootNutzdatenSchema(uri) ? uri : "false:" + uri;
}

// One resolver runs through all the modes, starting at 11 without any setMode call. Because 13
// follows 12, the row also shows that an unknown mode does not fall back to the root of the mode
// before it.
TEST(BaseResolverService, RootSchemaAndSetNameFollowTheMode) {
  auto resolver = resolverOf(kKTTAnmeldungHH3);
  EXPECT_EQ(resolver->getMode(), 11);
  struct Row {
    int mode;
    std::string root;
  };
  const Row rows[] = {
      {11, "vopa://th11/kalvor11_KTTAnmeldungHH_3_extern.xsd"},
      {12, "vopa://th12/kalvor12_KTTAnmeldungHH_3_extern.xsd"},
      {13, "false:untouched"},
      {0, "false:untouched"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    resolver->setMode(row.mode);
    EXPECT_EQ(resolver->getMode(), row.mode);
    EXPECT_EQ(rootNutzdatenSchema(*resolver), row.root);
    std::string base = "untouched";
    // This dataset has no root base schema in any of the four modes, and the schema set name below
    // stays the same in each of them.
    EXPECT_FALSE(resolver->getRootBaseSchema(base));
    EXPECT_EQ(base, "untouched");
    EXPECT_EQ(resolver->getSchemaSetName(), "KTTAnmeldungHH (3.1-43.4-0)");
    EXPECT_EQ(resolver->getInfoText(), "");
  }
}

TEST(BaseResolverService, ResolvesFullUrisInBothModesAndBareNamesOnlyInMode11) {
  const auto& tables = *kKTTAnmeldungHH3.schemas;
  struct Row {
    int mode;
    std::string name;
    int index;  // into the dataset's tables; -1 when not found
  };
  // The full URIs of both modes are found whatever mode is set, so mode 11 gets entry 0 by its
  // th12 URI. Bare file names work in mode 11 only, and there not for the th12 file. A name has to
  // match as a whole: "3.xsd" is just the tail of several file names and finds nothing.
  const Row rows[] = {
      {11, "vopa://KTTAnmeldungHH-3.xsd", 2},
      {12, "vopa://KTTAnmeldungHH-3.xsd", 2},
      {11, "vopa://th12/kalvor12_KTTAnmeldungHH_3_extern.xsd", 0},
      {12, "vopa://th11/kalvor11_KTTAnmeldungHH_3_extern.xsd", 1},
      {11, "KTTAnmeldungHH-3.xsd", 2},
      {11, "kalvor11_KTTAnmeldungHH_3_extern.xsd", 1},
      {11, "Anhaenge-simple-3.xsd", 4},
      {11, "kalvor12_KTTAnmeldungHH_3_extern.xsd", -1},
      {12, "KTTAnmeldungHH-3.xsd", -1},
      {12, "kalvor11_KTTAnmeldungHH_3_extern.xsd", -1},
      {11, "vopa://th11/kalvor11_header.xsd", -1},
      {11, "3.xsd", -1},
      {11, "", -1},
      {11, "vopa://KTTAnzeigeHH-3.xsd", -1},
  };
  auto resolver = resolverOf(kKTTAnmeldungHH3);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.mode) + " " + row.name);
    resolver->setMode(row.mode);
    const unsigned char* data = nullptr;
    // Seven is a marker that the failure branch expects to find unchanged.
    std::uint32_t inflated = 7;
    std::uint32_t compressed = 7;
    const bool found = resolver->resolve(row.name, data, inflated, compressed);
    // ASSERT and not EXPECT, because a wrong hit on a row with index -1 would go on to read
    // tables.data[-1].
    ASSERT_EQ(found, row.index >= 0);
    if (found) {
      EXPECT_EQ(data, tables.data[row.index]);
      EXPECT_EQ(inflated, tables.inflatedSizes[row.index]);
      EXPECT_EQ(compressed, tables.compressedSizes[row.index]);
    } else {
      EXPECT_EQ(data, nullptr);
      EXPECT_EQ(inflated, 7u);
      EXPECT_EQ(compressed, 7u);
    }
  }
}

// What the host does: the root schema of its mode, then every schema by URI, inflated.
TEST(BaseResolverService, EveryDatasetServesSchemasThatLoadInBothModes) {
  for (const DatasetUnit* unit : kRegistrationOrder) {
    auto resolver = resolverOf(*unit);
    for (int mode : {11, 12}) {
      SCOPED_TRACE(std::string(unit->name) + " mode " + std::to_string(mode));
      resolver->setMode(mode);
      testing::SchemaTexts texts;
      // The lookup test above shows such a header URI as not found in a dataset, so the text for
      // it has to be put in here, under the URI of the current mode.
      texts["vopa://th" + std::to_string(mode) + "/kalvor" + std::to_string(mode) + "_header.xsd"] =
          testing::hostHeaderStandIn();
      for (std::string_view uri : unit->schemaUris) {
        const unsigned char* data = nullptr;
        std::uint32_t inflated = 0;
        std::uint32_t compressed = 0;
        ASSERT_TRUE(resolver->resolve(std::string(uri), data, inflated, compressed)) << uri;
        // resolve hands out the inflated size before the compressed one, while inflateExactly
        // takes the compressed size first. Both have the same type, so a swap would compile. A
        // failed inflation leaves an empty text under the URI instead of ending the test here.
        texts[std::string(uri)] = testing::inflateExactly(data, compressed, inflated).value_or("");
      }
      std::string root;
      ASSERT_TRUE(resolver->getRootNutzdatenSchema(root));
      EXPECT_EQ(testing::loadSchema(texts, root), std::vector<std::string>{});
    }
  }
}

// The flag is declared before the resolver and so outlives it. Checking it before reset() rules
// out that the context is deleted early, for instance by getContext.
TEST(BaseResolverService, DeletesItsContextWithItself) {
  bool deleted = false;
  auto resolver = resolverOf(kWTBAnmeldungHB2, &deleted);
  EXPECT_NE(resolver->getContext(), nullptr);
  EXPECT_FALSE(deleted);
  resolver.reset();
  EXPECT_TRUE(deleted);
}

// Both lists are split at semicolons. The two th11 URIs compete for version 11, and the two
// without a version prefix compete for version 0, which also answers in the starting mode 11. The
// first entry wins each time, and the loser costs one log line. A null set name is answered as
// "NN".
TEST(BaseResolverService, KeepsTheFirstOfDuplicateVersionsAndUris) {
  testing::CapturedLog log;
  BaseResolverService resolver(new testing::TestContext, "vopa://th11/a.xsd;vopa://th11/b.xsd",
                               "vopa://x.xsd;vopa://y.xsd", nullptr);
  static const unsigned char first[] = {1};
  static const unsigned char second[] = {2};
  // Only data carries a null at its end; the other three tables have no terminator, so their
  // length follows from this one.
  const unsigned char* const data[] = {first, second, nullptr};
  const std::string_view uris[] = {"vopa://s.xsd", "vopa://s.xsd"};
  const std::uint32_t compressed[] = {1, 1};
  const std::uint32_t inflated[] = {10, 20};
  resolver.addSchemas(data, uris, compressed, inflated);

  std::string uri;
  EXPECT_TRUE(resolver.getRootNutzdatenSchema(uri));
  EXPECT_EQ(uri, "vopa://th11/a.xsd");
  EXPECT_TRUE(resolver.getRootBaseSchema(uri));
  EXPECT_EQ(uri, "vopa://x.xsd");
  const unsigned char* found = nullptr;
  // Despite its name, in receives the inflated size, here 10 from the first entry, and out the
  // compressed one.
  std::uint32_t in = 0, out = 0;
  EXPECT_TRUE(resolver.resolve("vopa://s.xsd", found, in, out));
  EXPECT_EQ(found, first);
  EXPECT_EQ(in, 10u);
  EXPECT_EQ(resolver.getSchemaSetName(), "NN");
  EXPECT_THAT(log.lines(),
              ElementsAre("4 Uneindeutige Basisschema-Version des Nutzdatenschemas",
                          "4 Uneindeutige Basisschema-Version des Basisschemas",
                          "3 BaseResolverService: Ein Schema mit diesem Namen existiert bereits"));
}

// Version 0 stands for every mode, but only when it is the sole entry of its map. Next to version
// 11 it makes the root ambiguous, so mode 11 gets no root although it has an entry of its own. The
// base map holds nothing but version 0 and therefore answers even for mode 42. Each of the two
// mixed maps leaves one log line.
TEST(BaseResolverService, AVersionZeroEntryBesideOthersIsAmbiguous) {
  testing::CapturedLog log;
  BaseResolverService resolver(new testing::TestContext,
                               BaseResolverService::VersionMap{{0, "vopa://n.xsd"}, {11, "b"}},
                               BaseResolverService::VersionMap{{0, "vopa://base.xsd"}},
                               BaseResolverService::VersionMap{{0, "all"}, {12, "twelve"}});
  EXPECT_EQ(resolver.getMode(), 11);
  std::string uri = "untouched";
  EXPECT_FALSE(resolver.getRootNutzdatenSchema(uri));
  EXPECT_EQ(uri, "untouched");
  resolver.setMode(42);
  EXPECT_TRUE(resolver.getRootBaseSchema(uri));
  EXPECT_EQ(uri, "vopa://base.xsd");
  EXPECT_EQ(resolver.getSchemaSetName(), "NN");
  EXPECT_THAT(log.lines(), ElementsAre("4 Uneindeutige Basisschema-Version fuer Nutzdatenschema",
                                       "4 Uneindeutige Schema-Version"));
}

// The null in first place ends the tables before the other arrays are touched, which is why they
// may be null pointers here. Null version lists in the constructor mean that there is no root
// schema.
TEST(BaseResolverService, TablesStartingWithNullAddNothing) {
  BaseResolverService resolver(new testing::TestContext, nullptr, nullptr, "name");
  const unsigned char* const data[] = {nullptr};
  resolver.addSchemas(data, nullptr, nullptr, nullptr);
  const unsigned char* found = nullptr;
  std::uint32_t in = 0, out = 0;
  EXPECT_FALSE(resolver.resolve("anything", found, in, out));
  std::string uri;
  EXPECT_FALSE(resolver.getRootNutzdatenSchema(uri));
  EXPECT_EQ(resolver.getSchemaSetName(), "name");
}

TEST(SchemaVersionOfUri, IsTheVersionOfItsPrefixOrZero) {
  struct Row {
    const char* uri;
    int version;
  };
  const Row rows[] = {
      {"vopa://th11/x.xsd", 11}, {"vopa://th12/x.xsd", 12},  {"vopa://th13/x.xsd", 0},
      {"vopa://th11", 0},        {"x/vopa://th11/x.xsd", 0}, {"vopa://x.xsd", 0},
  };
  for (const Row& row : rows) EXPECT_EQ(getSchemaVersionOfUri(row.uri), row.version) << row.uri;
}

}  // namespace
}  // namespace vopa::ixu2
