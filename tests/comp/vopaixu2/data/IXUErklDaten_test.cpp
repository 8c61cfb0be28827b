#include "comp/vopaixu2/data/IXUErklDaten.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "comp/vopaixu2/data/IXUEErklDaten.h"
#include "comp/vopaixu2/data/PrivateKennnummerFehler.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;

struct VorsatzCase {
  std::string (IXUErklDaten::*get)() const;
  void (IXUErklDaten::*set)(const std::string&);
  const char* erklPfad;
  const char* eErklPfad;
};

const VorsatzCase kVorsatz[] = {
    {&IXUErklDaten::getUnterfallart, &IXUErklDaten::setUnterfallart,
     "/Vorsatzdat/Vorsatzdaten/unterfallart", "/Vorsatz/Unterfallart"},
    {&IXUErklDaten::getOrdNrArt, &IXUErklDaten::setOrdNrArt, "/Vorsatzdat/Vorsatzdaten/ordNrArt",
     "/Vorsatz/OrdNrArt"},
    {&IXUErklDaten::getVorgang, &IXUErklDaten::setVorgang, "/Vorsatzdat/Vorsatzdaten/vorgang",
     "/Vorsatz/Vorgang"},
    {&IXUErklDaten::getStNr, &IXUErklDaten::setStNr, "/Vorsatzdat/Vorsatzdaten/StNr",
     "/Vorsatz/StNr"},
    {&IXUErklDaten::getID, &IXUErklDaten::setID, "/Vorsatzdat/Vorsatzdaten/ID", "/Vorsatz/ID"},
    {&IXUErklDaten::getIDEhefrau, &IXUErklDaten::setIDEhefrau, "/Vorsatzdat/Vorsatzdaten/IDEhefrau",
     "/Vorsatz/IDEhefrau"},
    {&IXUErklDaten::getZeitraum, &IXUErklDaten::setZeitraum, "/Vorsatzdat/Vorsatzdaten/Zeitraum",
     "/Vorsatz/Zeitraum"},
    {&IXUErklDaten::getErstelldatum, &IXUErklDaten::setErstelldatum,
     "/Vorsatzdat/Vorsatzdaten/Erstelldatum", "/Vorsatz/Erstelldatum"},
    {&IXUErklDaten::getErstellzeit, &IXUErklDaten::setErstellzeit,
     "/Vorsatzdat/Vorsatzdaten/Erstellzeit", "/Vorsatz/Erstellzeit"},
    {&IXUErklDaten::getAbsName, &IXUErklDaten::setAbsName, "/Vorsatzdat/Vorsatzdaten/AbsName",
     "/Vorsatz/AbsName"},
    {&IXUErklDaten::getAbsStr, &IXUErklDaten::setAbsStr, "/Vorsatzdat/Vorsatzdaten/AbsStr",
     "/Vorsatz/AbsStr"},
    {&IXUErklDaten::getAbsPlz, &IXUErklDaten::setAbsPlz, "/Vorsatzdat/Vorsatzdaten/AbsPlz",
     "/Vorsatz/AbsPlz"},
    {&IXUErklDaten::getAbsOrt, &IXUErklDaten::setAbsOrt, "/Vorsatzdat/Vorsatzdaten/AbsOrt",
     "/Vorsatz/AbsOrt"},
};

TEST(IXUErklDaten, VorsatzValuesAreOrdinaryValuesUnderTheirPaths) {
  for (const auto& c : kVorsatz) {
    SCOPED_TRACE(c.erklPfad);
    IXUErklDaten erkl;
    IXUEErklDaten eErkl;
    (erkl.*c.set)("wert");
    (eErkl.*c.set)("wert");
    EXPECT_EQ(erkl.getWert(IXUIdentifier(c.erklPfad, {1, 1})), "wert");
    EXPECT_EQ(eErkl.getWert(IXUIdentifier(c.eErklPfad, {1, 1})), "wert");
    EXPECT_EQ(erkl.getWert(IXUIdentifier(c.eErklPfad, {1, 1})), "");
    EXPECT_EQ((erkl.*c.get)(), "wert");
    erkl.addWert(IXUIdentifier(c.erklPfad, {1, 1}), "neu");
    EXPECT_EQ((erkl.*c.get)(), "neu");
  }
}

TEST(IXUEErklDaten, StNrComesFromTheOrdnungsbegriffUnlessOrdNrArtIsS) {
  struct Case {
    std::optional<std::string> ordNrArt;
    std::string expected;
  };
  const Case cases[] = {
      {"S", "stnr"},
      {"s", "ordnungsbegriff"},
      {"", "ordnungsbegriff"},
      {std::nullopt, "ordnungsbegriff"},
      {"S ", "ordnungsbegriff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ordNrArt.value_or("<missing>"));
    IXUEErklDaten block;
    block.setStNr("stnr");
    block.addWert(IXUIdentifier("/Vorsatz/Ordnungsbegriff", {1, 1}), "ordnungsbegriff");
    if (c.ordNrArt) block.setOrdNrArt(*c.ordNrArt);
    EXPECT_EQ(block.getStNr(), c.expected);
    EXPECT_EQ(block.getWert(IXUIdentifier("/Vorsatz/StNr", {1, 1})), "stnr");
  }
}

TEST(IXUErklDaten, PfadTexts) {
  const IXUErklDaten erkl;
  const IXUEErklDaten eErkl;
  EXPECT_EQ(erkl.getPfad(IXUIdentifier("/A/B/Betrag", {1, 3}, 2)), "Betrag/1.3@2");
  EXPECT_EQ(eErkl.getPfad(IXUIdentifier("/A/B/Betrag", {1, 1, 3})), "/A[1]/B[1]/Betrag[3]");
  EXPECT_EQ(static_cast<const IXUDaten&>(eErkl).getPfad(IXUIdentifier("/A", {2})), "/A[2]");
}

TEST(IXUErklDaten, PrivateKennnummerIsRegisteredOncePerField) {
  IXUErklDaten block;
  const IXUIdentifier feld("/A/Betrag", {1, 2});
  EXPECT_EQ(block.getPrivateKennnummer(feld), "");
  block.registerPrivateKennnummer(feld, "alias-1");
  block.registerPrivateKennnummer(IXUIdentifier("/A/Betrag", {1, 3}), "alias-2");
  EXPECT_EQ(block.getPrivateKennnummer(feld), "alias-1");
  try {
    block.registerPrivateKennnummer(feld, "alias-3");
    ADD_FAILURE() << "no exception";
  } catch (const PrivateKennnummerFehler& e) {
    EXPECT_STREQ(e.what(), "Unter /A/Betrag ist bereits eine private Kennnummer hinterlegt worden");
  }
  EXPECT_EQ(block.getPrivateKennnummer(feld), "alias-1");
  EXPECT_EQ(IXUErklDaten(block).getPrivateKennnummer(feld), "alias-1");
}

TEST(IXUErklDaten, DumpNamesTheKindOfBlockFirst) {
  testing::CapturedLog log;
  IXUEErklDaten eErkl;
  eErkl.setVorgang("v");
  eErkl.dump();
  EXPECT_THAT(
      log.lines(),
      ElementsAre(
          "2 IXUEErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive Vorsatzdaten",
          "1 IXUDaten  Nutzdaten mit 1 Feldern.",
          "1 IXUDaten  /Vorsatz/Vorgang (1, 1), Usb: -2, Index Lieferung: DEFAULT"));
}

}  // namespace
}  // namespace vopa::ixu2
