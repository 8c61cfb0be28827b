/*
 * Checks that a facade hands back the records given to its three add methods in call order, each
 * with its kind and data. The count getters are checked too: they return totals over the recorded
 * kinds. Both tests build their own facade, so no records carry over.
 */
#include "kalvorrules/base/ErgebnisFacade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalvorrules/base/RtExternalIdentifier.h"

namespace kalvorrules_54_0 {
namespace {

TEST(ErgebnisFacadeTest, CollectsEveryKindInCallOrder) {
  ErgebnisFacade ergebnis;
  ergebnis.addHinweis("/A/r1", "r1", RtExternalIdentifier("/A/B", {1, 2}, 3), "Hinweis");
  ergebnis.addFehler("formalePruefung", "feldLeer", RtExternalIdentifier("/A/C", {1}, -2),
                     "Fehler");
  ergebnis.addInfo("/A/r2", "r2", RtExternalIdentifier("/A/D", {4}, 1), "Info");

  const std::vector<ErgebnisEintrag> records = ergebnis.getErgebnisse();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].art, ErgebnisEintrag::kHinweis);
  EXPECT_EQ(records[0].regelPfad, "/A/r1");
  EXPECT_EQ(records[0].regelSchluessel, "r1");
  EXPECT_EQ(records[0].text, "Hinweis");
  // The record went in with an RtExternalIdentifier and is compared here as an
  // RtInternalIdentifier with the same path and indices.
  EXPECT_EQ(records[0].identifier, RtInternalIdentifier("/A/B", {1, 2}, 3));
  EXPECT_EQ(records[1].art, ErgebnisEintrag::kFehler);
  EXPECT_EQ(records[1].identifier.getFirstIndex(), -2);
  EXPECT_EQ(records[1].regelSchluessel, "feldLeer");
  EXPECT_EQ(records[2].art, ErgebnisEintrag::kInfo);
}

TEST(ErgebnisFacadeTest, ErrorCountCountsRecordsOfAnyKind) {
  ErgebnisFacade ergebnis;
  EXPECT_EQ(ergebnis.getAnzahlFehler(), 0);
  ergebnis.addHinweis("p", "k", RtExternalIdentifier("/A", {1}, 1), "h");
  ergebnis.addFehler("p", "k", RtExternalIdentifier("/A", {1}, 1), "f");
  EXPECT_EQ(ergebnis.getAnzahlFehler(), 2);
  // The argument does not narrow the count: a text matching neither record still gives 2.
  EXPECT_EQ(ergebnis.getAnzahl("ignoriert"), 2);
}

}  // namespace
}  // namespace kalvorrules_54_0
