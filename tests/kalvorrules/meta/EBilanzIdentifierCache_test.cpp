#include "kalvorrules/meta/EBilanzIdentifierCache.h"

#include <gtest/gtest.h>

#include "kalvorrules/base/RtExternalIdentifier.h"

namespace kalvorrules_54_0 {
namespace {

const RtExternalIdentifier kRegel("/x/de-gaap-ci__cobs__ptass", {1, 2}, 3);
const RtExternalIdentifier kDaten("/x/de-gaap-ci:bs.ass", {1, 2}, 3);

TEST(EBilanzIdentifierCache, MeetsRulesAndDataNamesOfOneOccurrenceInOneEntry) {
  for (const bool regelZuerst : {true, false}) {
    EBilanzIdentifierCache cache;
    const EBilanzIdentifier& erst = cache.getEBilanzIdentifier(regelZuerst ? kRegel : kDaten);
    const EBilanzIdentifier& zweit = cache.getEBilanzIdentifier(regelZuerst ? kDaten : kRegel);
    EXPECT_EQ(&erst, &zweit);
    EXPECT_EQ(erst.getName(), kRegel.getName());
    EXPECT_EQ(erst.getIndizes(), kRegel.getIndizes());
    EXPECT_EQ(erst.getRootIndex(), 3);
    EXPECT_EQ(&cache.getExternalIdentifier(kRegel), &erst.getExternalIdentifier());
    EXPECT_EQ(cache.getExternalIdentifier(kRegel).getName(), kDaten.getName());
    // One of its own comes back unchanged.
    EXPECT_EQ(&cache.getEBilanzIdentifier(erst), &erst);
  }
}

TEST(EBilanzIdentifierCache, KeepsOccurrencesApartByIndicesAndRootIndex) {
  EBilanzIdentifierCache cache;
  const auto* a = &cache.getEBilanzIdentifier(kDaten);
  const auto* b = &cache.getEBilanzIdentifier(RtExternalIdentifier(kDaten.getName(), {1}, 3));
  const auto* c = &cache.getEBilanzIdentifier(RtExternalIdentifier(kDaten.getName(), {1, 2}, -2));
  const auto* plain = &cache.getEBilanzIdentifier(RtExternalIdentifier("/A/B", {1, 2}, -2));
  EXPECT_NE(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(b, c);
  EXPECT_EQ(plain->getName(), "/A/B");
  EXPECT_EQ(plain->getExternalIdentifier().getName(), "/A/B");
}

TEST(EBilanzIdentifier, ClonesKeepTheirFormNameIndicesAndRootIndex) {
  const EBilanzIdentifier id(kDaten);
  const auto kopie = id.clone();
  ASSERT_NE(dynamic_cast<const EBilanzIdentifier*>(kopie.get()), nullptr);
  EXPECT_EQ(kopie->getName(), kRegel.getName());
  EXPECT_EQ(kopie->getIndizes(), kRegel.getIndizes());
  EXPECT_EQ(kopie->getRootIndex(), 3);
  const auto extern_ = id.getExternalIdentifier().clone();
  ASSERT_NE(dynamic_cast<const EBilanzExternalIdentifier*>(extern_.get()), nullptr);
  EXPECT_EQ(extern_->getName(), kDaten.getName());
}

TEST(EBilanzExternalIdentifier, OrdersByNameThenIndicesThenRootIndex) {
  const auto id = [](const char* name, std::vector<int> indizes, int root) {
    return EBilanzExternalIdentifier(RtExternalIdentifier(name, std::move(indizes), root));
  };
  const EBilanzExternalIdentifier folge[] = {
      id("/A", {5}, 9),    id("/A/B", {1}, 2), id("/A/B", {1}, 3),        id("/A/B", {1, 1}, -2),
      id("/A/B", {2}, -2), id("/A/C", {}, -2), id("/A/\xC3\xA4", {}, -2),
  };
  for (std::size_t i = 0; i + 1 < std::size(folge); ++i) {
    EXPECT_TRUE(folge[i] < folge[i + 1]) << i;
    EXPECT_FALSE(folge[i + 1] < folge[i]) << i;
    EXPECT_FALSE(folge[i] < folge[i]) << i;
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
