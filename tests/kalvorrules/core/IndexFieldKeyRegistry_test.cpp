/*
 * Checks how a repeated container occurrence is addressed by the value of its index field instead
 * of its number. Storing a value in an index field registers the key, and later reads resolve a
 * key to an occurrence within the same enclosing indices. The tests go through the runtime
 * context, which owns the registry, so values must be stored before a key is looked up. They also
 * cover default keys, key candidates and keys whose index field failed the formal check.
 */
#include "kalvorrules/core/IndexFieldKeyRegistry.h"

#include <gtest/gtest.h>

#include "tests/kalvorrules/core/RuntimeDataFixture.h"

namespace kalvorrules_54_0 {
namespace {

using testing::id;
using testing::RuntimeDataFixture;

// GoogleTest creates a new object for each test, so stored values and changed metadata do not leak
// into the next one. The base is constructed before ctx, which lets context() use its members.
class IndexFieldKeyRegistryTest : public ::testing::Test, protected RuntimeDataFixture {
 protected:
  std::unique_ptr<RuntimeDataContext> ctx = context();

  // The occurrence of Wert_1 in /A/K addressed by the key.
  static RtInternalIdentifier wertByKey(const std::string& key) {
    // Index -4 marks the level that the key has to fill. resolveKeys replaces it by the occurrence
    // found, or by -5 if no occurrence has that key.
    return RtInternalIdentifier("Wert_1", {1, -4, 1}, 1, "", SemanticIndexSpec(key));
  }
};

// In the number field Schl_1 leading zeros, trailing decimal zeros and the sign of zero vanish, so
// "-012.10" becomes "-12.1". Text with a comma is left as it is, and so are the values of the
// other two fields.
TEST_F(IndexFieldKeyRegistryTest, NormalisesNumberKeysOnly) {
  const IndexFieldKeyRegistry& registry = ctx->getKeyRegistry();
  const struct {
    std::string field, text, key;
  } cases[] = {
      {"Schl_1", "007", "7"},   {"Schl_1", "7", "7"},     {"Schl_1", "12.500", "12.5"},
      {"Schl_1", "-0", "0"},    {"Schl_1", "0.0", "0"},   {"Schl_1", "-012.10", "-12.1"},
      {"Schl_1", "100", "100"}, {"Schl_1", "", ""},       {"Schl_1", "12,50", "12,50"},
      {"Code_1", "007", "007"}, {"Wert_1", "0.0", "0.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(registry.normalizeKey(c.field, c.text), c.key) << c.field << " " << c.text;
  }
}

// The key "007" is found as "7" in /A/K, but /A/T holds text keys and needs the exact spelling.
// The prefix {1} belongs to the key, so the same key under {2} is unknown.
TEST_F(IndexFieldKeyRegistryTest, NumberKeysResolveRegardlessOfLeadingZeros) {
  ctx->storeValue(id("Schl_1", {1, 2, 1}), "007", "007");
  ctx->storeValue(id("Wert_1", {1, 2, 1}), "x", "x");
  ctx->storeValue(id("Code_1", {1, 3, 1}), "007", "007");
  const struct {
    std::string container, key;
    int occurrence;
  } cases[] = {
      {"/A/K", "7", 2},   {"/A/K", "007", 2}, {"/A/K", "8", -5},
      {"/A/T", "007", 3}, {"/A/T", "7", -5},  {"/A/Q", "7", -5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ctx->getKeyRegistry().resolve(c.container, {1}, c.key), c.occurrence)
        << c.container << " " << c.key;
  }
  EXPECT_EQ(ctx->getKeyRegistry().resolve("/A/K", {2}, "7"), -5) << "other prefix";
  EXPECT_EQ(ctx->getValue(wertByKey("7")), "x");
  EXPECT_EQ(ctx->resolveKeys(wertByKey("7")).getIndices(), (std::vector<int>{1, 2, 1}));
  EXPECT_TRUE(ctx->resolveKeys(wertByKey("7")).getSemanticIndex().isEmpty());
  EXPECT_EQ(ctx->resolveKeys(wertByKey("9")).getIndices(), (std::vector<int>{1, -5, 1}));
}

TEST_F(IndexFieldKeyRegistryTest, KeyGivenTwiceNamesTheOccurrenceStoredLast) {
  ctx->storeValue(id("Schl_1", {1, 1, 1}), "5", "5");
  ctx->storeValue(id("Schl_1", {1, 4, 1}), "5", "5");
  EXPECT_EQ(ctx->getKeyRegistry().resolve("/A/K", {1}, "5"), 4);
}

// The key can be taken from the value of another field. keyOf returns that value unchanged as
// "042"; it is normalised only on lookup, where it matches the stored 42 in occurrence 3.
TEST_F(IndexFieldKeyRegistryTest, KeyFromAnotherFieldsValue) {
  ctx->storeValue(id("Schl_1", {1, 3, 1}), "42", "42");
  ctx->storeValue(id("Wert_1", {1, 3, 1}), "y", "y");
  ctx->storeValue(id("Name_1", {1, 1}), "042", "042");
  const RtInternalIdentifier byField("Wert_1", {1, -4, 1}, 1, "",
                                     SemanticIndexSpec(id("Name_1", {1, 1})));
  EXPECT_EQ(ctx->keyOf(byField.getSemanticIndex()), "042");
  EXPECT_EQ(ctx->getValue(byField), "y");
  EXPECT_EQ(ctx->resolveTopLevelKey("A", "1"), -5);
}

// The default is written as value and raw value and also registered, so the key "A" resolves at
// once.
TEST_F(IndexFieldKeyRegistryTest, SingleOccurrenceWithoutKeyGetsTheDefault) {
  ctx->storeValue(id("Text_1", {1, 1, 1}), "x", "x");
  ctx->storeValue(id("Wert_1", {1, 1, 1}), "x", "x");
  ctx->fillDefaultIndexFields();
  EXPECT_EQ(ctx->getValue(id("Code_1", {1, 1, 1}, -2)), "A");
  EXPECT_EQ(ctx->getRawValue(id("Code_1", {1, 1, 1}, -2)), "A");
  EXPECT_EQ(ctx->getKeyRegistry().resolve("/A/T", {1}, "A"), 1);
  EXPECT_FALSE(ctx->hasValue(id("Schl_1", {1, 1, 1}, -2))) << "number format without default";
}

TEST_F(IndexFieldKeyRegistryTest, NoDefaultForTwoOccurrencesAKeyOrMandatoryFields) {
  ctx->storeValue(id("Text_1", {1, 1, 1}), "x", "x");
  ctx->storeValue(id("Text_1", {1, 2, 1}), "x", "x");
  ctx->fillDefaultIndexFields();
  EXPECT_FALSE(ctx->hasValue(id("Code_1", {1, 1, 1}, -2)));

  auto keyed = context();
  keyed->storeValue(id("Code_1", {1, 1, 1}), "B", "B");
  keyed->fillDefaultIndexFields();
  EXPECT_EQ(keyed->getValue(id("Code_1", {1, 1, 1}, -2)), "")
      << "a key is registered, so no default";

  // The field is declared again as mandatory before the context is created. A mandatory index
  // field gets no default, even with a single occurrence.
  auto& c = metadata.addFeld("/A/T/Code", "Code_1", {1, 20, 1});
  c.indexField = true;
  c.format = &textFormat;
  c.explicitlyMandatory = true;
  auto mandatory = context();
  mandatory->storeValue(id("Text_1", {1, 1, 1}), "x", "x");
  mandatory->fillDefaultIndexFields();
  EXPECT_FALSE(mandatory->hasValue(id("Code_1", {1, 1, 1}, -2)));
}

// The key "a" occurs in both containers but is listed once. The prefix covers only the levels
// above the repeated container, and a level that does not repeat is set to 1 whatever was passed:
// {-2, 7, -6} becomes {1}.
TEST_F(IndexFieldKeyRegistryTest, KeyCandidatesAreTheSortedUnionOfTheContainers) {
  ctx->storeValue(id("Schl_1", {1, 1, 1}), "b", "b");
  ctx->storeValue(id("Schl_1", {1, 2, 1}), "a", "a");
  ctx->storeValue(id("Code_1", {1, 1, 1}), "c", "c");
  ctx->storeValue(id("Code_1", {1, 2, 1}), "a", "a");
  std::vector<std::string> keys;
  ctx->keyCandidates({"/A/K", "/A/T"}, {-2, 1, -6}, keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ctx->keyPrefix("/A/K", {-2, 7, -6}), (std::vector<int>{1})) << "/A does not repeat";
  EXPECT_EQ(ctx->keyPrefix("/A/Z", {-2, 7, 3}), (std::vector<int>{1}));
}

// Occurrence 2 has a faulty key field, so an unknown key "9" might have been meant for it and the
// value counts as inapplicable. Errors take effect here after applyFormalErrors. In a context
// without errors the same unknown key stays applicable.
TEST_F(IndexFieldKeyRegistryTest, UnresolvedKeyIsInapplicableWhereTheIndexFieldFailed) {
  ctx->recordFormalError(RtExternalIdentifier("/A/K/Schl", {1, 2, 1}, 1));
  ctx->applyFormalErrors();
  EXPECT_FALSE(ctx->isApplicable(wertByKey("9"), false));
  const RtInternalIdentifier other("Wert_1", {1, -4, 1}, 1, "", SemanticIndexSpec("9"));
  const auto indexField = ctx->indexFieldIdentifier(other);
  ASSERT_TRUE(indexField.has_value());
  EXPECT_EQ(indexField->getName(), "Schl_1");
  EXPECT_EQ(indexField->getIndices(), (std::vector<int>{1, -4, 1}));
  EXPECT_EQ(indexField->getFirstIndex(), -2);

  auto clean = context();
  EXPECT_TRUE(clean->isApplicable(wertByKey("9"), false));
}

}  // namespace
}  // namespace kalvorrules_54_0
