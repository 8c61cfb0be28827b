#include "kalvorrules/meta/EBilanzDaten.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/ErgebnisFacade.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/meta/EBilanzErgebnis.h"
#include "kalvorrules/meta/EBilanzIdentifierCache.h"

namespace kalvorrules_54_0 {
namespace {

const std::string kDatenName = "/xbrl/de-gaap-ci:bs.ass/genInfo.doc";
const std::string kRegelName = "/xbrl/de-gaap-ci__cobs__ptass/genInfo__ptdoc";

struct Lauf {
  DatenImpl daten;
  ErgebnisFacade ergebnis;
  EBilanzIdentifierCache cache;
  EBilanzDaten ansicht{&daten, &cache};
  EBilanzErgebnis meldungen{&ergebnis, &cache};

  Lauf() {
    daten.addWert(RtExternalIdentifier(kDatenName, {1, 1, 1}, -2), "wert");
    daten.addWert(RtExternalIdentifier("/xbrl/plain", {1, 2}, -2), "schlicht");
  }
};

TEST(EBilanzDaten, ShowsTheRulesSubstituteNamesOfTheDataNames) {
  Lauf lauf;
  std::vector<std::string> namen;
  for (auto it = lauf.ansicht.createIterator(); it->hasNext(); it->next()) {
    namen.push_back(it->getIdentifier()->getName());
    EXPECT_EQ(it->getWert(), lauf.ansicht.getWert(*it->getIdentifier()));
  }
  EXPECT_EQ(namen, (std::vector<std::string>{kRegelName, "/xbrl/plain"}));
  const RtExternalIdentifier regel(kRegelName, {1, 1, 1}, -2);
  EXPECT_EQ(lauf.ansicht.getWert(regel), "wert");
  EXPECT_EQ(lauf.ansicht.getPfad(regel),
            lauf.daten.getPfad(RtExternalIdentifier(kDatenName, {1, 1, 1}, -2)));
  EXPECT_EQ(lauf.ansicht.getWert(RtExternalIdentifier(kRegelName, {1, 1, 2}, -2)), "");
}

TEST(EBilanzDaten, RefusesNewValues) {
  Lauf lauf;
  try {
    lauf.ansicht.addWert(RtExternalIdentifier(kRegelName, {1, 1, 2}, -2), "neu");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "EBilanzDaten::addWert(): not allowed");
  }
  EXPECT_EQ(lauf.daten.getWert(RtExternalIdentifier(kDatenName, {1, 1, 2}, -2)), "");
}

TEST(EBilanzErgebnis, ReportsFindingsUnderTheDataNames) {
  Lauf lauf;
  const RtExternalIdentifier regel(kRegelName, {1, 1, 1}, 4);
  lauf.meldungen.addFehler("/regel", "R1", regel, "Fehler");
  lauf.meldungen.addHinweis("/regel", "R2", regel, "Hinweis");
  lauf.meldungen.addInfo("/regel", "R3", RtExternalIdentifier("/xbrl/plain", {1, 2}, -2), "Info");
  const auto eintraege = lauf.ergebnis.getErgebnisse();
  ASSERT_EQ(eintraege.size(), 3u);
  const struct {
    std::int32_t art;
    const char* schluessel;
    std::string name;
  } erwartet[] = {
      {ErgebnisEintrag::kFehler, "R1", kDatenName},
      {ErgebnisEintrag::kHinweis, "R2", kDatenName},
      {ErgebnisEintrag::kInfo, "R3", "/xbrl/plain"},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(eintraege[i].art, erwartet[i].art);
    EXPECT_EQ(eintraege[i].regelSchluessel, erwartet[i].schluessel);
    EXPECT_EQ(eintraege[i].regelPfad, "/regel");
    EXPECT_EQ(eintraege[i].identifier.getName(), erwartet[i].name);
  }
  EXPECT_EQ(eintraege[0].identifier.getFirstIndex(), 4);
  EXPECT_EQ(lauf.meldungen.getAnzahlFehler(), 3);
}

}  // namespace
}  // namespace kalvorrules_54_0
