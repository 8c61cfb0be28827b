#include "kalvorrules/core/RuntimeDataContext.h"

#include <gtest/gtest.h>

#include "tests/kalvorrules/core/RuntimeDataFixture.h"

namespace kalvorrules_54_0 {
namespace {

using testing::id;
using testing::RuntimeDataFixture;

class RuntimeDataContextTest : public ::testing::Test, protected RuntimeDataFixture {
 protected:
  std::unique_ptr<RuntimeDataContext> ctx = context();
};

TEST_F(RuntimeDataContextTest, KeepsTheFirstValueOfAnIdentifier) {
  ctx->storeValue(id("Name_1", {1, 1}), "Meier ", "Meier");
  ctx->storeValue(id("Name_1", {1, 1}), "Schulze", "Schulze");
  EXPECT_EQ(ctx->getValue(id("Name_1", {1, 1})), "Meier");
  EXPECT_EQ(ctx->getRawValue(id("Name_1", {1, 1})), "Meier ");
  EXPECT_TRUE(ctx->hasValue(id("Name_1", {1, 1})));
  EXPECT_FALSE(ctx->hasValue(id("Name_1", {1, 2})));
  EXPECT_EQ(ctx->getValue(id("Unbekannt", {1})), "");
  EXPECT_EQ(ctx->getRawValue(id("Name_1", {1, 1}, 2)), "");
}

TEST_F(RuntimeDataContextTest, StoredValuesAreFoundByEveryFormOfTheirIdentifier) {
  // Through the name's record (the name borrowed), without one (the name copied from the
  // temporary), and with a semantic index of the stored identifier's own.
  ctx->storeValue(id("Name_1", {1, 1}), "a", "a");
  ctx->storeValue(id("Betrag_1", {1, 3, 2}), "b", "b", nullptr);
  ctx->storeValue(RtInternalIdentifier("Name_1", {1, 1}, 1, "", SemanticIndexSpec("k")), "s", "s");
  const auto withKnownHash = [](const std::string& name, std::vector<int> indices) {
    RtInternalIdentifier identifier({}, {}, 0);
    identifier.assign(name, hashBytes(name), indices.data(), indices.data() + indices.size(), 1, "",
                      SemanticIndexSpec());
    return identifier;
  };
  const struct {
    RtInternalIdentifier identifier;
    std::string raw;
  } cases[] = {
      {id("Name_1", {1, 1}), "a"},
      {withKnownHash("Name_1", {1, 1}), "a"},
      {RtInternalIdentifier("Name_1", {1, 1}, 1, "Kurz", SemanticIndexSpec()), "a"},
      {RtInternalIdentifier("Name_1", {1, 1}, 1, "", SemanticIndexSpec("k")), "s"},
      {RtInternalIdentifier("Name_1", {1, 1}, 1, "", SemanticIndexSpec("j")), ""},
      {id("Name_1", {1, 1}, 2), ""},
      {id("Name_1", {1, 2}), ""},
      {id("Name_1", {1}), ""},
      {id("Name_2", {1, 1}), ""},
      {id("Betrag_1", {1, 3, 2}), "b"},
      {withKnownHash("Betrag_1", {1, 3, 2}), "b"},
      {id("Betrag_1", {1, 3}), ""},
      {id("Betrag_1", {1, 3, 2, 1}), ""},
      {id("Betrag_2", {1, 3, 2}), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ctx->getRawValue(c.identifier), c.raw) << c.identifier.getName();
    EXPECT_EQ(ctx->hasValue(c.identifier), !c.raw.empty()) << c.identifier.getName();
  }
}

TEST_F(RuntimeDataContextTest, ValueThroughAnEnumerationCategory) {
  ctx->storeValue(id("Art_1", {1, 1}), "2", "2");
  const struct {
    std::string category, value;
  } cases[] = {{"", "2"}, {"Kurz", "zwei"}, {"Lang", ""}};
  for (const auto& c : cases) {
    const RtInternalIdentifier art("Art_1", {1, 1}, 1, c.category, SemanticIndexSpec());
    EXPECT_EQ(ctx->getValue(art), c.value) << c.category;
  }
  const RtInternalIdentifier noEnumeration("Name_1", {1, 1}, 1, "Kurz", SemanticIndexSpec());
  ctx->storeValue(noEnumeration, "x", "x");
  EXPECT_EQ(ctx->getValue(noEnumeration), "");
}

TEST_F(RuntimeDataContextTest, CountsWithoutDataAreZeroForTheRootAndOneBeyond) {
  EXPECT_EQ(ctx->getLevelCount(0), 0);
  EXPECT_EQ(ctx->getLevelCount(1), 1);
  EXPECT_EQ(ctx->getLevelCount(5), 1);
  EXPECT_EQ(ctx->getMaxOccurrence(0), 1);
  EXPECT_EQ(ctx->getMaxRow(), 0);
}

TEST_F(RuntimeDataContextTest, RowsOfUniqueFieldsOnlyRaiseTheMaximumRow) {
  ctx->storeValue(id("Name_1", {3, 1}, 2), "x", "x");
  EXPECT_EQ(ctx->getLevelCount(0), 2);
  EXPECT_EQ(ctx->getLevelCount(1), 3);
  EXPECT_EQ(ctx->getLevelCount(2), 1);
  ctx->storeValue(id("Betrag_1", {1, 4, 7}), "5", "5");
  EXPECT_EQ(ctx->getMaxRow(), 7);
  EXPECT_EQ(ctx->getMaxOccurrence(1), 4);
  EXPECT_EQ(ctx->getMaxOccurrence(2), 1) << "the unique field's row is no level";
}

TEST_F(RuntimeDataContextTest, RecordsTheFirstIndicesOfEachRootOccurrence) {
  ctx->storeValue(id("Name_1", {1, 1}, 1), "a", "a");
  ctx->storeValue(id("Name_1", {2, 1}, 1), "b", "b");
  ctx->storeValue(id("Name_1", {1, 1}, 3), "c", "c");
  EXPECT_TRUE(ctx->hasRootElement("A"));
  EXPECT_FALSE(ctx->hasRootElement("B"));
  EXPECT_EQ(ctx->countFirstLevelOccurrences("A", 1), 2);
  EXPECT_EQ(ctx->countFirstLevelOccurrences("A", 2), 0);
  EXPECT_EQ(ctx->countFirstLevelOccurrences("B", 1), 0);
  EXPECT_EQ(ctx->maxRootIndex({"B", "A"}), 3);
  EXPECT_EQ(ctx->maxRootIndex({"B"}), 0);
  ASSERT_NE(ctx->getRootOccurrences("A"), nullptr);
  EXPECT_EQ(ctx->getRootOccurrences("A")->size(), 2u);
}

TEST_F(RuntimeDataContextTest, ExcludedFieldMakesItsContainersInapplicableOnlyWithAncestors) {
  const RtInternalIdentifier betrag = id("Betrag_1", {1, 2, 1});
  ctx->storeValue(betrag, "5", "5");
  ctx->exclude(betrag);
  const struct {
    RtInternalIdentifier identifier;
    bool alsoAncestors;
    bool applicable;
  } cases[] = {
      {betrag, false, false},
      {id("/A/Z", {1, 2}), false, true},
      {id("/A/Z", {1, 2}), true, false},
      {id("/A", {1}), true, false},
      {id("/A/Z", {1, 3}), true, true},
      {id("Betrag_1", {1, 3, 1}), true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ctx->isApplicable(c.identifier, c.alsoAncestors), c.applicable)
        << c.identifier.getName() << " ancestors " << c.alsoAncestors;
  }
}

// A view answers as the identifier of its parts: same value, same exclusion, also beside an
// excluded occurrence of the same parts with a semantic index.
TEST_F(RuntimeDataContextTest, ViewsOfOccurrencesAnswerAsTheirIdentifiers) {
  const RtInternalIdentifier betrag = id("Betrag_1", {1, 2, 1});
  ctx->storeValue(betrag, "5", "5");
  ctx->storeValue(id("Betrag_1", {1, 3, 1}), "6", "6");
  ctx->storeValue(RtInternalIdentifier("Name_1", {1, 1}, 1, "", SemanticIndexSpec("k")), "s", "s");
  ctx->exclude(betrag);
  ctx->exclude(RtInternalIdentifier("Name_1", {1, 2}, 1, "", SemanticIndexSpec("k")));
  const RtInternalIdentifier cases[] = {
      betrag,
      id("Betrag_1", {1, 3, 1}),
      id("Betrag_1", {1, 4, 1}),
      id("Betrag_2", {1, 2, 1}),
      id("Betrag_1", {1, 2}),
      id("/A/Z", {1, 2}),
      id("/A/Z", {1, 3}),
      id("/A", {1}),
      id("/A", {2}),
      id("Name_1", {1, 1}),
      id("Name_1", {1, 2}),
      id("Name_1", {1, 2}, 2),
  };
  for (const RtInternalIdentifier& c : cases) {
    const std::vector<int>& indices = c.getIndices();
    const OccurrenceView view{c.getName(), hashBytes(c.getName()), indices.data(), indices.size(),
                              c.getFirstIndex()};
    EXPECT_EQ(ctx->hasValue(view), ctx->hasValue(c)) << c.getName();
    for (const bool alsoAncestors : {false, true}) {
      EXPECT_EQ(ctx->isApplicable(view, alsoAncestors), ctx->isApplicable(c, alsoAncestors))
          << c.getName() << " ancestors " << alsoAncestors;
    }
  }
}

TEST_F(RuntimeDataContextTest, FormalErrorsAreExcludedAfterTheCheck) {
  ctx->recordFormalError(RtExternalIdentifier("/A/Z/Betrag", {1, 2, 1}, 1));
  ctx->storeValue(id("Betrag_1", {1, 2, 1}), "5", "5");
  EXPECT_TRUE(ctx->isApplicable(id("Betrag_1", {1, 2, 1}), false));
  ctx->applyFormalErrors();
  EXPECT_FALSE(ctx->isApplicable(id("Betrag_1", {1, 2, 1}), false));
  EXPECT_TRUE(ctx->hasValue(id("Betrag_1", {1, 2, 1})));
  IdentifierRefSet errors;
  ctx->collectErrorIdentifiers(errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ((*errors.begin())->getName(), "/A/Z/Betrag");
}

TEST_F(RuntimeDataContextTest, StructuralErrorRecordsTheExternalForm) {
  ctx->markStructuralError(id("Name_1", {1, 1}));
  EXPECT_FALSE(ctx->isApplicable(id("Name_1", {1, 1}), false));
  IdentifierRefSet errors;
  ctx->collectErrorIdentifiers(errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ((*errors.begin())->getName(), "/A/Name");
  EXPECT_EQ((*errors.begin())->getIndizes(), (std::vector<int>{1, 1}));
}

// A name written again only counts; its first occurrence is the one reported.
TEST_F(RuntimeDataContextTest, UndefinedFieldsAreKeptOncePerName) {
  ctx->recordUndefinedField(RtExternalIdentifier("/A/Fremd", {1, 1}, -2));
  ctx->recordUndefinedField(RtExternalIdentifier("/A/Fremd", {1, 2}, 3));
  ctx->recordUndefinedField(RtExternalIdentifier("/A/B/Anders", {2, 1, 1}, 4));
  ctx->recordUndefinedField(RtExternalIdentifier("/A/Fremd", {1, 3}, -2));
  const auto& undefined = ctx->getUndefinedFields();
  ASSERT_EQ(undefined.size(), 2u);
  const auto& fremd = undefined.at("/A/Fremd");
  EXPECT_EQ(fremd.count, 3);
  EXPECT_EQ(fremd.firstIndices, (std::vector<int>{1, 1}));
  EXPECT_EQ(fremd.firstRootIndex, -2);
  const auto& anders = undefined.at("/A/B/Anders");
  EXPECT_EQ(anders.count, 1);
  EXPECT_EQ(anders.firstIndices, (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(anders.firstRootIndex, 4);
}

TEST_F(RuntimeDataContextTest, FindsApplicationConditionsByName) {
  struct Always final : IApplikationsBed {
    bool evaluate(IDaten*, const IIdentifier&, IdentifierRefSet&, const IdentifierRefSet&,
                  ILogger*) override {
      return true;
    }
  } always;
  ctx->setApplicationConditions({{"B1", &always}});
  EXPECT_EQ(ctx->findApplicationCondition("B1"), &always);
  EXPECT_EQ(ctx->findApplicationCondition("B2"), nullptr);
}

TEST_F(RuntimeDataContextTest, UsbCountIsZeroWithoutFieldsOnUsbForms) {
  ctx->storeValue(id("Name_1", {1, 1}, 3), "a", "a");
  EXPECT_EQ(ctx->usbCount(), 0);
  metadata.addFeld("/U/Nr", "UsbNr_1", {1, 1}).maxUsb = 10;
  metadata.addContainer("/U", {1});
  auto usb = context();
  usb->storeValue(id("UsbNr_1", {1, 1}, 4), "a", "a");
  EXPECT_EQ(usb->usbCount(), 4) << "without USB index fields the highest root";
}

TEST_F(RuntimeDataContextTest, ToExternalGivesPathAndExternalUsbNumber) {
  const RtExternalIdentifier external = ctx->toExternal(id("Betrag_1", {1, 2, 1}, -2));
  EXPECT_EQ(external.getName(), "/A/Z/Betrag");
  EXPECT_EQ(external.getIndizes(), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(external.getRootIndex(), -2);
}

}  // namespace
}  // namespace kalvorrules_54_0
