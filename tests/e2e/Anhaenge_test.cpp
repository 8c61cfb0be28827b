// The attachment rules and structural checks of the first dataset end to end: transfers made of
// the valid example with an attachments part of each test's own, through lindmoor-host.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/KttMeldungen.h"

namespace vopa::e2e {
namespace {

constexpr const char* kTicket = "KTT-2025-Q1-0001";

// The valid example with the given XML as the second part of its Nutzdaten.
std::string mitAnhaengen(const std::string& anhaenge) {
  std::string document = readFile(examplePath("gueltig.xml"));
  const std::size_t end = document.find("</Nutzdaten>");
  if (end == std::string::npos) return {};
  return document.insert(end, anhaenge);
}

std::string anhaenge(const std::string& inhalt) {
  return "<Anhaenge xmlns=\"http://www.lindmoor.example/kalvor/anhaenge/simple/v3\" "
         "version=\"3\">" +
         inhalt + "</Anhaenge>";
}

std::string rueckmeldung(const std::string& gewuenscht) {
  return "<Rueckmeldung><RueckmeldungGewuenscht>" + gewuenscht +
         "</RueckmeldungGewuenscht></Rueckmeldung>";
}

// An attachment whose base64 content decodes to the given number of bytes: the plug-in counts
// the size from the characters of the base64 alphabet.
std::string anhang(const std::string& bezeichnung, const std::string& typ, std::size_t groesse) {
  return "<Anhang><Dateibezeichnung>" + bezeichnung + "</Dateibezeichnung><Dateityp>" + typ +
         "</Dateityp><Dateiinhalt>" + std::string((4 * groesse + 2) / 3, 'A') +
         "</Dateiinhalt></Anhang>";
}

std::string pdf(const std::string& bezeichnung, std::size_t groesse = 3) {
  return anhang(bezeichnung, "application/pdf", groesse);
}

std::string anhangFeld(int anhang, const std::string& feld) {
  return "/Anhaenge[1]/Anhaenge[1]/Anhang[" + std::to_string(anhang) + "]/" + feld + "[1]";
}

const std::string kRueckmeldungGewuenscht =
    "/Anhaenge[1]/Anhaenge[1]/Rueckmeldung[1]/RueckmeldungGewuenscht[1]";

// The catalogue texts of the two structural findings; the formal check puts the field's path
// in the block between the dollar signs.
constexpr const char* kPflichtfeld = "Das Feld muss angegeben werden.";
constexpr const char* kNichtEindeutig = "Die Werte des Feldes müssen eindeutig sein.";

Finding formalerFehler(const std::string& feld, const std::string& schluessel,
                       const std::string& text) {
  return {"Fehler", feld, schluessel,
          "'$/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]" + feld + "$': " + text};
}

const Finding kVerarbeitungshinweis{"Hinweis", anhangFeld(1, "Dateibezeichnung"), "Anhaenge_9",
                                    meldung::kAnhaenge9};

struct Row {
  const char* what;
  std::string anhaenge;
  const char* processCode;
  std::vector<Finding> findings;
};

void expectFindings(const Row& row) {
  SCOPED_TRACE(row.what);
  const TempFile transfer("anhaenge.xml", mitAnhaengen(row.anhaenge));
  const ProcessRun run = processTransfer(transfer.path());
  EXPECT_EQ(run.readCode, "0 VOPA_OK") << run.host.output;
  EXPECT_EQ(run.processCode, row.processCode);
  EXPECT_EQ(run.findings, row.findings);
  EXPECT_EQ(run.tickets, std::vector<std::string>(row.findings.size(), kTicket));
}

// Four attachments of 10 MiB, 10 MiB, 10 MiB and the rest up to 38,700,000 bytes: every single
// limit and the total limit reached exactly, then each passed by one byte.
TEST(Anhaenge, SizesPassUpToEachLimitAndFailOneByteAbove) {
  constexpr std::size_t kEinzeln = 10485760;
  constexpr std::size_t kRest = 38700000 - 3 * kEinzeln;
  const Row rows[] = {
      {"at the limits",
       anhaenge(rueckmeldung("true") + pdf("Teil 1", kEinzeln) + pdf("Teil 2", kEinzeln) +
                pdf("Teil 3", kEinzeln) + pdf("Teil 4", kRest)),
       "610001003 VOPA_GLOBAL_HINWEISE",
       {kVerarbeitungshinweis}},
      {"one byte above",
       anhaenge(rueckmeldung("true") + pdf("Teil 1", kEinzeln + 1) + pdf("Teil 2", kEinzeln) +
                pdf("Teil 3", kEinzeln) + pdf("Teil 4", kRest)),
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {{"Fehler", anhangFeld(1, "Dateigroesse"), "Anhaenge_11", meldung::kAnhaenge11},
        {"Fehler", anhangFeld(1, "Dateigroesse"), "Anhaenge_10", meldung::kAnhaenge10},
        kVerarbeitungshinweis}},
  };
  for (const Row& row : rows) expectFindings(row);
}

TEST(Anhaenge, TypeCompletenessAndReplyRequestAreChecked) {
  const Row rows[] = {
      {"a valid attachment",
       anhaenge(rueckmeldung("true") + pdf("Beleg")),
       "610001003 VOPA_GLOBAL_HINWEISE",
       {kVerarbeitungshinweis}},
      {"type in capitals",
       anhaenge(rueckmeldung("true") + anhang("Beleg", "application/PDF", 3)),
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {{"Fehler", anhangFeld(1, "Dateityp"), "Anhaenge_16", meldung::kAnhaenge16},
        kVerarbeitungshinweis}},
      {"no content",
       anhaenge(rueckmeldung("true") +
                "<Anhang><Dateibezeichnung>Beleg</Dateibezeichnung><Dateityp>application/pdf"
                "</Dateityp></Anhang>"),
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {{"Fehler", anhangFeld(1, "Dateibezeichnung"), "Anhaenge_3", meldung::kAnhaenge3},
        kVerarbeitungshinweis}},
      {"no attachment",
       anhaenge(rueckmeldung("true")),
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {{"Fehler", anhangFeld(1, "Dateiinhalt"), "Anhaenge_2", meldung::kAnhaenge2}}},
      {"no reply wanted",
       anhaenge(rueckmeldung("false") + pdf("Beleg")),
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {{"Fehler", kRueckmeldungGewuenscht, "Anhaenge_21", meldung::kAnhaenge21},
        kVerarbeitungshinweis}},
      {"no reply part",
       anhaenge(pdf("Beleg")),
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {{"Fehler", kRueckmeldungGewuenscht, "Anhaenge_21", meldung::kAnhaenge21},
        {"Fehler", kRueckmeldungGewuenscht, "Anhaenge_15", meldung::kAnhaenge15},
        kVerarbeitungshinweis}},
  };
  for (const Row& row : rows) expectFindings(row);
}

// A structural check that fires excludes the occurrence it names from the rules, so a rule that
// would look at the same occurrence stays silent: two attachments of one name give the formal
// error on each and no "Anhaenge_1"; a reply part without the request gives the formal error
// and no "Anhaenge_21"; an attachment of content only gives the two formal errors and no
// "Anhaenge_3".
TEST(Anhaenge, StructuralChecksGiveFormalErrorsAndExcludeTheirOccurrences) {
  const Row rows[] = {
      {"one name twice",
       anhaenge(rueckmeldung("true") + pdf("Beleg") + pdf("Beleg")),
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {formalerFehler(anhangFeld(1, "Dateibezeichnung"), "uniqueIndex", kNichtEindeutig),
        formalerFehler(anhangFeld(2, "Dateibezeichnung"), "uniqueIndex", kNichtEindeutig),
        kVerarbeitungshinweis}},
      {"reply part without request",
       anhaenge("<Rueckmeldung><EmailRueckmeldung>steuern@hotel-elbblick.de</EmailRueckmeldung>"
                "</Rueckmeldung>" +
                pdf("Beleg")),
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {formalerFehler(kRueckmeldungGewuenscht, "mandatoryField", kPflichtfeld),
        kVerarbeitungshinweis}},
      {"content only",
       anhaenge(rueckmeldung("true") + pdf("Beleg") +
                "<Anhang><Dateiinhalt>AAAA</Dateiinhalt></Anhang>"),
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {formalerFehler(anhangFeld(2, "Dateibezeichnung"), "mandatoryField", kPflichtfeld),
        formalerFehler(anhangFeld(2, "Dateityp"), "mandatoryField", kPflichtfeld),
        kVerarbeitungshinweis}},
  };
  for (const Row& row : rows) expectFindings(row);
}

// An empty element of the attachments part is an empty context, an error of its own; for the
// rules it is not there.
TEST(Anhaenge, EmptyContextsAreErrorsAndAbsentForTheRules) {
  const std::string nutzdaten = "/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]";
  const auto leer = [&](const std::string& kontext) {
    const std::string pfad = nutzdaten + "/Anhaenge[1]/Anhaenge[1]" + kontext;
    return Finding{"Fehler", pfad, "kontextLeer", "Der Kontext '" + pfad + "' ist leer."};
  };
  const Row rows[] = {
      {"empty attachments part",
       "<Anhaenge xmlns=\"http://www.lindmoor.example/kalvor/anhaenge/simple/v3\" version=\"3\"/>",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {leer("")}},
      {"empty attachment",
       anhaenge(rueckmeldung("true") + pdf("Beleg") + "<Anhang/>"),
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {leer("/Anhang[2]"), kVerarbeitungshinweis}},
      {"empty reply part",
       anhaenge("<Rueckmeldung/>" + pdf("Beleg")),
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       {leer("/Rueckmeldung[1]"),
        {"Fehler", kRueckmeldungGewuenscht, "Anhaenge_21", meldung::kAnhaenge21},
        {"Fehler", kRueckmeldungGewuenscht, "Anhaenge_15", meldung::kAnhaenge15},
        kVerarbeitungshinweis}},
  };
  for (const Row& row : rows) expectFindings(row);
}

}  // namespace
}  // namespace vopa::e2e
