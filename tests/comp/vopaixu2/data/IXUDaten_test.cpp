#include "comp/vopaixu2/data/IXUDaten.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/sim/HostLogger.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "util/exception/VopaException.h"

namespace vopa::ixu2 {
namespace {

using kalvorrules_54_0::RtExternalIdentifier;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kBlockPfad = "/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]";

// (name, indices, root, text) per value, in key order.
std::vector<std::string> walk(kalvorrules_54_0::IDatenIterator& it) {
  std::vector<std::string> result;
  for (; it.hasNext(); it.next()) {
    const auto* id = it.getIdentifier();
    result.push_back(id->getName() + "@" + std::to_string(id->getRootIndex()) + "=" + it.getWert());
  }
  return result;
}

TEST(IXUDaten, PfadIsTheBlockPathFollowedByTheIndexedPath) {
  const IXUDaten block(kBlockPfad);
  EXPECT_EQ(block.getPfad(IXUIdentifier("/A/F", {1, 3})),
            "/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/A[1]/F[3]");
}

TEST(IXUDaten, AddWertReplacesAndInsertWertKeepsTheFirst) {
  IXUDaten block(kBlockPfad);
  const IXUIdentifier id("/A/F", {1, 3});
  block.addWert(id, "eins");
  block.addWert(RtExternalIdentifier("/A/F", {1, 3}, -2), "zwei");
  EXPECT_EQ(block.getWert(id), "zwei");
  EXPECT_FALSE(block.insertWert(id, "drei"));
  EXPECT_EQ(block.getWert(id), "zwei");
  EXPECT_TRUE(block.insertWert(IXUIdentifier("/A/G", {1, 3}), "vier"));
  EXPECT_EQ(block.getWert(IXUIdentifier("/A/G", {1, 3})), "vier");
  EXPECT_EQ(block.getWert(IXUIdentifier("/A/H", {1, 3})), "");
}

TEST(IXUDaten, RootIndexAndIndexCountMakeDifferentKeys) {
  IXUDaten block("");
  block.addWert(IXUIdentifier("/A", {1}), "a");
  block.addWert(IXUIdentifier("/A", {1, 1}), "b");
  block.addWert(IXUIdentifier("/A", {1}, 2), "c");
  EXPECT_EQ(block.getWert(IXUIdentifier("/A", {1})), "a");
  EXPECT_EQ(block.getWert(IXUIdentifier("/A", {1, 1})), "b");
  EXPECT_EQ(block.getWert(IXUIdentifier("/A", {1}, 2)), "c");
  EXPECT_EQ(block.getWert(RtExternalIdentifier("/A", {1}, 2)), "c");
  EXPECT_EQ(block.getWert(RtExternalIdentifier("/A", {1, 1}, -2)), "b");
  EXPECT_FALSE(block.hasWert(RtExternalIdentifier("/A", {1, 1}, 2)));
  EXPECT_TRUE(block.hasWert(IXUIdentifier("/A", {1}, 2)));
  EXPECT_FALSE(block.hasWert(IXUIdentifier("/A", {1}, 3)));
}

TEST(IXUDaten, IdentifierWithoutIndexFailsTheIndexCheck) {
  IXUDaten block("");
  const RtExternalIdentifier leer("/A", std::vector<int>{}, -2);
  EXPECT_THROW(block.getWert(leer), std::invalid_argument);
  EXPECT_THROW(block.addWert(leer, "x"), std::invalid_argument);
  EXPECT_THROW(block.insertWert(leer, "x"), std::invalid_argument);
  EXPECT_THROW(block.hasWert(leer), std::invalid_argument);
  EXPECT_THROW(block.getRabeDaten().getWert(leer), std::invalid_argument);
}

TEST(IXUDaten, IteratorsWalkTheValuesInKeyOrder) {
  IXUDaten block("");
  EXPECT_FALSE(block.createIterator()->hasNext());
  EXPECT_FALSE(block.createPrintIterator()->hasNext());
  block.addWert(IXUIdentifier("/B", {1}), "b");
  block.addWert(IXUIdentifier("/A/B", {1}, 2), "ab2");
  block.addWert(IXUIdentifier("/A/B", {1}, 1), "ab1");
  auto it = block.createIterator();
  EXPECT_THAT(walk(*it), ElementsAre("/A/B@1=ab1", "/A/B@2=ab2", "/B@-2=b"));

  auto print = block.createPrintIterator();
  ASSERT_TRUE(print->hasNext());
  EXPECT_EQ(print->getIdentifier()->getName(), "/A/B");
  EXPECT_EQ(print->getIdentifier()->getIndexLieferung(), "DEFAULT");
  EXPECT_EQ(print->getWert(), "ab1");
}

// A collector hands over the same block as storing each value in turn would give: key order,
// of equal keys the last value, and the values stored before kept or replaced.
TEST(IXUDaten, CollectedValuesGiveTheBlockThatStoringEachGives) {
  using Wert = std::pair<IXUIdentifier, std::string>;
  const std::vector<std::pair<std::vector<Wert>, std::vector<Wert>>> cases = {
      // Document order: repeated groups interleave their fields.
      {{},
       {{IXUIdentifier("/A/B/x", {1, 1, 1}), "x1"}, {IXUIdentifier("/A/B/y", {1, 1, 1}), "y1"},
        {IXUIdentifier("/A/B/x", {1, 2, 1}), "x2"}, {IXUIdentifier("/A/B", {1, 3}), "b"},
        {IXUIdentifier("/A/B/x", {1, 10, 1}), "x10"}, {IXUIdentifier("/A/\xc3\xa4", {1, 1}), "ae"},
        {IXUIdentifier("/A/B/x", {1, 2}), "kurz"}}},
      // Equal keys: the last one stays, wherever the others stand.
      {{},
       {{IXUIdentifier("/A/F", {1, 1}), "eins"}, {IXUIdentifier("/A/E", {1, 1}), "e"},
        {IXUIdentifier("/A/F", {1, 1}), "zwei"}, {IXUIdentifier("/A/F", {1, 1}), "drei"}}},
      // Into a block that already holds values.
      {{{IXUIdentifier("/A/F", {1, 1}), "alt"}, {IXUIdentifier("/A/Z", {1, 1}), "z"}},
       {{IXUIdentifier("/A/G", {1, 1}), "g"}, {IXUIdentifier("/A/F", {1, 1}), "neu"},
        {IXUIdentifier("/A/A", {1, 1}), "a"}}},
      // Merged with them: before, between and after those there, on one of them, twice alike.
      {{{IXUIdentifier("/A/B", {1, 1}), "b"}, {IXUIdentifier("/A/D", {1, 1}), "d"},
        {IXUIdentifier("/A/D", {1, 2}), "d2"}, {IXUIdentifier("/A/F", {1, 1}), "f"}},
       {{IXUIdentifier("/A/G", {1, 1}), "g"}, {IXUIdentifier("/A/C", {1, 1}), "c"},
        {IXUIdentifier("/A/D", {1, 2}), "neu"}, {IXUIdentifier("/A/C", {1, 1}), "c2"},
        {IXUIdentifier("/A/A", {1, 1}), "a"}, {IXUIdentifier("/A/E", {1, 1}), "e"}}},
      // Names first met in another order than their own, one a prefix of another, each written
      // several times under indices out of order and once again under the same ones.
      {{},
       {{IXUIdentifier("/A/b", {1, 2}), "b2"}, {IXUIdentifier("/A/B/x", {1, 1, 1}), "x"},
        {IXUIdentifier("/A/B", {1, 2}), "B2"}, {IXUIdentifier("/A", {1}), "a"},
        {IXUIdentifier("/A/b", {1, 1}), "b1"}, {IXUIdentifier("/A/B", {1, 1}), "B1"},
        {IXUIdentifier("/A/b", {1, 2}), "b2neu"}, {IXUIdentifier("/A/B/x", {1, 1, 1}), "xneu"},
        {IXUIdentifier("/A/B", {1, 10}), "B10"}, {IXUIdentifier("/A/B", {1}), "B"}}},
  };
  for (const auto& [vorher, werte] : cases) {
    IXUDaten einzeln(kBlockPfad);
    IXUDaten gesammelt(kBlockPfad);
    for (const auto& [identifier, wert] : vorher) {
      einzeln.addWert(identifier, wert);
      gesammelt.addWert(identifier, wert);
    }
    IXUDatenCollector collector(gesammelt);
    for (const auto& [identifier, wert] : werte) {
      einzeln.addWert(identifier, wert);
      collector.addWert(identifier, wert);
    }
    // Reading through the collector hands the values over first.
    const auto it = collector.createIterator();
    const auto erwartet = einzeln.createIterator();
    EXPECT_EQ(walk(*it), walk(*erwartet));
    EXPECT_TRUE(gesammelt == einzeln);
  }
}

// One order carried from read to read: whether it fits the next values or not, each block is the
// one storing its values in turn gives.
TEST(IXUDaten, AnOrderCarriedAcrossReadsGivesTheBlocksThatStoringEachGives) {
  using Wert = std::pair<IXUIdentifier, std::string>;
  const Wert x1{IXUIdentifier("/A/B/x", {1, 1, 1}), "x1"};
  const Wert y1{IXUIdentifier("/A/B/y", {1, 1, 1}), "y1"};
  const Wert x2{IXUIdentifier("/A/B/x", {1, 2, 1}), "x2"};
  const Wert b{IXUIdentifier("/A/B", {1, 3}), "b"};
  const Wert f{IXUIdentifier("/A/F", {1, 1}), "f"};
  const Wert f2{IXUIdentifier("/A/F", {1, 1}), "f2"};
  const std::vector<std::vector<Wert>> reads = {
      {x1, y1, x2, b},     // sorted afresh
      {x1, y1, x2, b},     // the same fields: the order fits
      {b, x2, y1, x1},     // as many values, another order
      {f, x1, f2, y1},     // equal keys where the order had distinct ones
      {f2, x1, f, y1},     // equal keys the other way round
      {x1, y1},            // fewer values
      {y1, x1, b, x2, f},  // more
  };
  IXUDatenCollectorReuse reuse;
  for (std::size_t r = 0; r < reads.size(); ++r) {
    SCOPED_TRACE(r);
    IXUDaten einzeln(kBlockPfad);
    IXUDaten gesammelt(kBlockPfad);
    {
      IXUDatenCollector collector(gesammelt, &reuse);
      for (const auto& [identifier, wert] : reads[r]) {
        einzeln.addWert(identifier, wert);
        collector.addWert(identifier, wert);
      }
      collector.flush();
    }
    EXPECT_TRUE(gesammelt == einzeln);
    EXPECT_EQ(reuse.order.size(), reads[r].size());
    EXPECT_TRUE(reuse.werte.empty());
  }
  // An order of the right size whose positions lie outside is sorted afresh.
  std::vector<std::size_t> order = {7, 8, 9, 10};
  IXUDaten einzeln(kBlockPfad);
  IXUDaten gesammelt(kBlockPfad);
  IXUDaten::Werte::sequence_type werte;
  for (const auto& wert : reads[2]) {
    einzeln.addWert(wert.first, wert.second);
    werte.push_back(wert);
  }
  gesammelt.addWerte(werte, order);
  EXPECT_TRUE(gesammelt == einzeln);
  EXPECT_TRUE(werte.empty());
}

// A block of more values than kSortInPlace, in reverse order with a value written twice, is the
// one storing each gives (the later of equal keys stays); its values share the name they were
// written under, and the read after it, through the same reuse, is sound again.
TEST(IXUDaten, ABlockOfVeryManyValuesIsSortedWhereItWasRead) {
  const int count = static_cast<int>(IXUDaten::kSortInPlace) + 2;
  IXUDatenCollectorReuse reuse;
  IXUDaten gross(kBlockPfad);
  {
    IXUDatenCollector collector(gross, &reuse);
    collector.addWert(IXUIdentifier("/A/Z", {1, 1}), "erst");
    for (int i = count; i >= 1; --i) {
      collector.addWert(IXUIdentifier("/A/U", {1, i}), std::to_string(i));
    }
    collector.addWert(IXUIdentifier("/A/Z", {1, 1}), "zuletzt");
    collector.flush();
  }
  const IXUDaten::Werte& werte = gross.getWerte();
  ASSERT_EQ(werte.size(), static_cast<std::size_t>(count) + 1);
  int expected = 1;
  for (auto it = werte.begin(); it != werte.end() && expected <= count; ++it, ++expected) {
    ASSERT_EQ(it->first, IXUIdentifier("/A/U", {1, expected}));
    ASSERT_EQ(it->second, std::to_string(expected));
    ASSERT_EQ(&it->first.getName(), &werte.begin()->first.getName());
  }
  EXPECT_EQ(werte.rbegin()->second, "zuletzt");

  const std::vector<std::pair<IXUIdentifier, std::string>> danach = {
      {IXUIdentifier("/A/B", {1, 2}), "b2"}, {IXUIdentifier("/A/A", {1, 1}), "a"},
      {IXUIdentifier("/A/B", {1, 1}), "b1"}};
  IXUDaten einzeln(kBlockPfad);
  IXUDaten gesammelt(kBlockPfad);
  {
    IXUDatenCollector collector(gesammelt, &reuse);
    for (const auto& [identifier, wert] : danach) {
      einzeln.addWert(identifier, wert);
      collector.addWert(identifier, wert);
    }
    collector.flush();
  }
  EXPECT_TRUE(gesammelt == einzeln);
}

// The names and indices a read shares between the blocks of a transfer live as long as the
// blocks, and a copied identifier owns its own.
TEST(IXUDaten, SharedNamesLiveWithTheBlocks) {
  auto erster = std::make_unique<IXUDaten>(kBlockPfad);
  auto zweiter = std::make_unique<IXUDaten>(kBlockPfad);
  {
    IXUDatenCollectorReuse reuse;
    for (IXUDaten* block : {erster.get(), zweiter.get()}) {
      IXUDatenCollector collector(*block, &reuse);
      collector.addWert(IXUIdentifier("/A/B/y", {1, 1, 1}), "y");
      collector.addWert(IXUIdentifier("/A/B/x", {1, 1, 1}), block == erster.get() ? "x" : "x2");
      collector.flush();
    }
  }
  const auto& [x, xWert] = *zweiter->getWerte().begin();
  EXPECT_EQ(&x.getName(), &erster->getWerte().begin()->first.getName());
  EXPECT_EQ(&x.getIndizes(), &erster->getWerte().begin()->first.getIndizes());
  erster.reset();
  EXPECT_EQ(x.getName(), "/A/B/x");
  EXPECT_EQ(xWert, "x2");
  const IXUIdentifier kopie = x;
  IXUIdentifier zugewiesen;
  zugewiesen = x;
  zweiter.reset();
  EXPECT_EQ(kopie, IXUIdentifier("/A/B/x", {1, 1, 1}));
  EXPECT_EQ(zugewiesen.getName(), "/A/B/x");
  EXPECT_THAT(zugewiesen.getIndizes(), ElementsAre(1, 1, 1));

  // An identifier without index is refused as when storing it alone.
  IXUDaten block(kBlockPfad);
  IXUDatenCollectorReuse reuse;
  IXUDatenCollector collector(block, &reuse);
  EXPECT_THROW(collector.addWert(RtExternalIdentifier("/A/B/x", {}, -2), "x"),
               std::invalid_argument);
}

TEST(IXUDaten, Th12TextIsRefusedUnderHeaderVersion12) {
  for (const std::string version : {"", "11", "13"}) {
    SCOPED_TRACE(version);
    IXUDaten block("");
    block.setNdhVersion(version);
    block.setTh12Text("th12");
    EXPECT_EQ(block.getTh12Text(), "th12");
  }
  IXUDaten block("");
  block.setNdhVersion("12");
  for (auto call :
       {+[](IXUDaten& b) { b.getTh12Text(); }, +[](IXUDaten& b) { b.setTh12Text("x"); }}) {
    try {
      call(block);
      ADD_FAILURE() << "no exception";
    } catch (const exception::VopaException& e) {
      EXPECT_EQ(e.getErrorCode(), 610001863);
      EXPECT_EQ(e.getMessage(), "Interner Fehler: Nutzdatenheader-Element ungueltig");
    }
  }
}

TEST(IXUDaten, SetZusatzDatenTakesTheEntriesOverAndEmptiesTheArgument) {
  IXUDaten block("");
  IXUDaten::ZusatzDaten alt{{"alt", "1"}};
  block.setZusatzDaten(alt);
  IXUDaten::ZusatzDaten neu{{"a", "x"}, {"b", "y"}};
  block.setZusatzDaten(neu);
  EXPECT_THAT(neu, IsEmpty());
  EXPECT_THAT(block.getZusatzDaten(),
              ElementsAre(std::pair<const std::string, std::string>("a", "x"),
                          std::pair<const std::string, std::string>("b", "y")));
}

TEST(IXUDaten, HasErsteEbeneLooksAtTheFirstLevelOfEveryValue) {
  IXUDaten block("");
  block.addWert(IXUIdentifier("/Anhaenge/Anhang/Datei", {1, 1, 1}), "d");
  EXPECT_TRUE(block.hasErsteEbene("Anhaenge"));
  EXPECT_FALSE(block.hasErsteEbene("Anhang"));
  EXPECT_FALSE(block.hasErsteEbene(""));
}

TEST(IXUDaten, CopyIsDeepAndEqualityIgnoresTheSecondaryParts) {
  IXUDaten block(kBlockPfad);
  block.setNutzdatenTicket("T1");
  block.setEmpfaenger("2201");
  block.addWert(IXUIdentifier("/A", {1}), "a");
  block.addZusatzInfo("info");
  block.getRabeDaten().setRabeId("R1");

  IXUDaten copy(block);
  EXPECT_TRUE(copy == block);
  EXPECT_THAT(copy.getZusatzInfos(), ElementsAre("info"));
  EXPECT_EQ(copy.getRabeDaten().getRabeId(), "R1");

  copy.addZusatzInfo("more");
  copy.setAnhaengeVersion("2");
  copy.getRabeDaten().setRabeId("R2");
  EXPECT_TRUE(copy == block);
  EXPECT_THAT(block.getZusatzInfos(), ElementsAre("info"));

  copy.addWert(IXUIdentifier("/A", {1}), "b");
  EXPECT_FALSE(copy == block);
  IXUDaten other(block);
  other.setTh12Text("t");
  EXPECT_FALSE(other == block);
  IXUDaten ticket(block);
  ticket.setNutzdatenTicket("T2");
  EXPECT_FALSE(ticket == block);
}

TEST(IXUDaten, DumpWritesTheIdentifiersButNotTheTexts) {
  testing::CapturedLog log;
  IXUDaten block("");
  block.addWert(IXUIdentifier("/A/F", {2, -5}, 3), "geheim");
  block.addWert(IXUIdentifier("/B", {1}), "auch");
  block.dump();
  EXPECT_THAT(log.lines(), ElementsAre("1 IXUDaten  Nutzdaten mit 2 Feldern.",
                                       "1 IXUDaten  /A/F (2, -5), Usb: 3, Index Lieferung: DEFAULT",
                                       "1 IXUDaten  /B (1), Usb: -2, Index Lieferung: DEFAULT"));
}

TEST(IXUDaten, DumpWritesNothingWhenLevel1IsOff) {
  testing::CapturedLog log;
  hostsim::HostLogger::instance().setThreshold(2);
  IXUDaten block("");
  block.addWert(IXUIdentifier("/A", {1}), "a");
  block.dump();
  EXPECT_THAT(log.lines(), IsEmpty());
}

}  // namespace
}  // namespace vopa::ixu2
