/*
 * Turns path and value pairs into a data block, runs a validator or a few chosen rules over it and
 * gathers findings and log lines in a Lauf. On the way in, identifier splits a bracketed path into
 * name and indices; on the way out, bezeichnung joins them again, so inputs and findings can be
 * compared as text. pruefe and pruefeMit both end in the pruefeIn overload that takes a validator,
 * while pruefeRegeln drives a ValidationCommand itself. The functions at the end filter a finished
 * Lauf.
 */
#include "tests/generated/kttanmeldunghh_3/support/ValidatorTestSupport.h"

#include <algorithm>
#include <map>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "generated/kttanmeldunghh_3/Meta_vopa_kttanmeldunghh_3.h"
#include "generated/kttanmeldunghh_3/XRValidator_vopa_kttanmeldunghh_3.h"
#include "kalvorrules/core/IErgebnis.h"
#include "kalvorrules/core/IValidatorIntern.h"
#include "kalvorrules/core/ValidationCommand.h"
#include "kalvorrules/core/ValidationParameters.h"

namespace vopa_kttanmeldunghh_3::testing {
namespace {

using namespace kalvorrules_54_0;

// "/A/B[2]/C" gives "/A/B/C" with one index per element: {1, 2, 1}.
vopa::ixu2::IXUIdentifier identifier(const std::string& pfad) {
  std::string name;
  std::vector<int> indizes;
  std::size_t pos = 0;
  while (pos < pfad.size()) {
    // Searching from pos + 1 steps over the slash at pos, and the clamp turns "not found" into the
    // end of the path. "/A/B[2]/C" is cut into "/A", "/B[2]" and "/C".
    const std::size_t next = std::min(pfad.find('/', pos + 1), pfad.size());
    std::string segment = pfad.substr(pos, next - pos);
    int index = 1;
    if (const std::size_t open = segment.find('['); open != std::string::npos) {
      // stoi stops at the closing bracket, so "2]" gives 2. Brackets without a number make it
      // throw.
      index = std::stoi(segment.substr(open + 1));
      segment.erase(open);
    }
    name += segment;
    indizes.push_back(index);
    pos = next;
  }
  return vopa::ixu2::IXUIdentifier(name, indizes);
}

// The path with the occurrence of each element that is not the first: "/A/B[2]/C".
std::string bezeichnung(const IIdentifier& identifier) {
  const std::string& name = identifier.getName();
  const std::vector<int>& indizes = identifier.getIndizes();
  std::string text;
  std::size_t segment = 0;
  for (std::size_t pos = 0; pos < name.size();) {
    const std::size_t next = std::min(name.find('/', pos + 1), name.size());
    text += name.substr(pos, next - pos);
    // An occurrence of 1 is left out, as is an index the list does not have. "/A/B/C" with {1, 2,
    // 1} becomes "/A/B[2]/C".
    if (segment < indizes.size() && indizes[segment] != 1) {
      text += "[" + std::to_string(indizes[segment]) + "]";
    }
    ++segment;
    pos = next;
  }
  return text;
}

// Writes into a vector owned by the caller, which must outlive the sink. Whatever was filed before
// an exception therefore stays available.
class SammelErgebnis final : public IErgebnis {
 public:
  explicit SammelErgebnis(std::vector<Befund>& befunde) : befunde_(befunde) {}
  // Infos are dropped, so a test sees hints and errors only.
  void addInfo(const std::string&, const std::string&, const IIdentifier&,
               const std::string&) override {}
  void addHinweis(const std::string& pfad, const std::string& id, const IIdentifier& identifier,
                  const std::string& text) override {
    befunde_.push_back({pfad, id, bezeichnung(identifier), text, false});
  }
  void addFehler(const std::string& pfad, const std::string& id, const IIdentifier& identifier,
                 const std::string& text) override {
    befunde_.push_back({pfad, id, bezeichnung(identifier), text, true});
    ++fehler_;
  }
  std::int32_t getAnzahlFehler() const override { return fehler_; }

 private:
  std::vector<Befund>& befunde_;
  // Counts the errors of this sink alone: hints do not raise it, nor do findings already in the
  // vector.
  std::int32_t fehler_ = 0;
};

// Built on first use and then shared by the runs that name no validator, so its set-up state
// carries over from one run to the next.
XRValidator_vopa_kttanmeldunghh_3& validator() {
  static XRValidator_vopa_kttanmeldunghh_3 instanz;
  return instanz;
}

// The real rule set reduced to the given rules.
class Auswahl final : public IValidatorIntern {
 public:
  // Keeps a reference to the list, which must live as long as this object.
  explicit Auswahl(const std::vector<Regel>& regeln) : regeln_(regeln) {}
  void runVkRegeln(MainValidatorController&) const override {}
  // Calls the member pointers in the order given. The parameters are ignored, so the requested
  // rule kind does not filter the selection.
  void runRegeln(MainValidatorController& controller, const ValidationParameters&) const override {
    for (const Regel regel : regeln_) (regelsatz_.*regel)(controller, {1});
  }

 private:
  R_vopa_kttanmeldunghh_3 regelsatz_{Meta_vopa_kttanmeldunghh_3::instance()};
  const std::vector<Regel>& regeln_;
};

}  // namespace

vopa::ixu2::IXUDaten block(const Werte& werte) {
  // The paths of the values do not include this root.
  vopa::ixu2::IXUDaten daten("/Nutzdaten");
  for (const Wert& wert : werte) daten.addWert(identifier(wert.pfad), wert.wert);
  return daten;
}

// The figures depend on one another: NStb 20 and Stpfl 100 add up to GesUe 120, and the total
// 240.00 is 2.40 for each of the 100. Tests that alter a figure must keep this in mind.
Werte gueltigeAnmeldung() {
  const std::string a = "/Anmeldung_der_KTT";
  const std::string angaben = a + "/AnmPfl/AllgemeineAngaben";
  return {
      {a + "/Finanzamt", "2210"},
      {a + "/StNr", "2210012345678"},
      {a + "/AnZr/Jahr", "2025"},
      {a + "/AnZr/AnmZR", "1"},
      {a + "/AnZr/ArtA", "11"},
      {angaben + "/NNatPers/AnredeId", "5"},
      {angaben + "/NNatPers/Firmenname", "Hotel an der Alster GmbH"},
      {angaben + "/Inlandsadresse/Str", "Jungfernstieg"},
      {angaben + "/Inlandsadresse/HausNr", "7"},
      {angaben + "/Inlandsadresse/Plz", "20354"},
      {angaben + "/Inlandsadresse/Ort", "Hamburg"},
      {a + "/UeN/GesUe", "120"},
      {a + "/UeN/NStb", "20"},
      {a + "/UeN/Stpfl", "100"},
      {a + "/Stpfl_UE_V3/Stpfl_UE25_100/AnzUe", "100"},
      {a + "/Stpfl_UE_V3/Stpfl_UE25_100/SummeUE25", "240.00"},
      {a + "/StGesamt/SteuerGesamt", "240.00"},
      {a + "/StGesamt/Hinweis/Hinweis", "1"},
  };
}

// Works on its own copy, so the caller's list stays as it was and calls can be nested. Paths are
// compared as text: "/A" and "/A[1]" count as different, and only the first match is replaced.
Werte mit(Werte werte, const std::string& pfad, const std::string& wert) {
  auto it = std::find_if(werte.begin(), werte.end(), [&](const Wert& w) { return w.pfad == pfad; });
  if (it == werte.end()) {
    werte.push_back({pfad, wert});
  } else {
    it->wert = wert;
  }
  return werte;
}

// Removes each entry with exactly this path. Values below the path stay, and an unknown path
// leaves the list unchanged.
Werte ohne(Werte werte, const std::string& pfad) {
  std::erase_if(werte, [&](const Wert& w) { return w.pfad == pfad; });
  return werte;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Befund.
// Without it a failed comparison would not print the finding as readable text.
void PrintTo(const Befund& befund, std::ostream* out) {
  *out << (befund.fehler ? "Fehler " : "Hinweis ") << befund.regelId << " @" << befund.feld << " ("
       << befund.regelPfad << "): " << befund.text;
}

Lauf pruefe(const Werte& werte, int regelart, bool trace, int modus) {
  Lauf lauf;
  pruefeIn(lauf, werte, regelart, trace, modus);
  return lauf;
}

void pruefeIn(Lauf& lauf, const Werte& werte, int regelart, bool trace, int modus) {
  pruefeIn(lauf, validator(), werte, regelart, trace, modus);
}

void pruefeIn(Lauf& lauf, IXRValidator& pruefer, const Werte& werte, int regelart, bool trace,
              int modus) {
  // Set before the run, so that the message of a failing run is kept in the record.
  lauf.log.errorOn = true;
  lauf.log.traceOn = trace;
  vopa::ixu2::IXUDaten daten = block(werte);
  // Findings are appended, so a Lauf used for two runs holds those of both.
  SammelErgebnis ergebnis(lauf.befunde);
  ValidationParameters parameter;
  parameter.regelart = regelart;
  parameter.modus = modus;
  // Block and sink are locals passed by address and live just for this call. An exception passes
  // through, with the findings and lines so far already in lauf.
  pruefer.checkAll(&daten, {}, &ergebnis, parameter, &lauf.log);
}

Lauf pruefeMit(IXRValidator& pruefer, const Werte& werte, int regelart) {
  Lauf lauf;
  pruefeIn(lauf, pruefer, werte, regelart, false, 2);
  return lauf;
}

Lauf pruefeRegeln(const std::vector<Regel>& regeln, const Werte& werte) {
  Lauf lauf;
  lauf.log.errorOn = true;
  vopa::ixu2::IXUDaten daten = block(werte);
  SammelErgebnis ergebnis(lauf.befunde);
  // Takes the place of the full rule set in the command below, which is why this path does not go
  // through checkAll.
  const Auswahl auswahl(regeln);
  ValidationCommand command(
      auswahl, {}, *Meta_vopa_kttanmeldunghh_3::instance()->getMetaDataValidierung(), &lauf.log);
  command.validate(daten, {}, ergebnis);
  return lauf;
}

std::vector<Befund> befundeVon(const Lauf& lauf, const std::string& regelId) {
  std::vector<Befund> result;
  for (const Befund& b : lauf.befunde) {
    if (b.regelId == regelId) result.push_back(b);
  }
  return result;
}

// The findings keep the order in which they were filed, not the order of the ids. An empty set of
// ids gives an empty result.
std::vector<Befund> befundeVon(const Lauf& lauf, const std::set<std::string>& regelIds) {
  std::vector<Befund> result;
  for (const Befund& b : lauf.befunde) {
    if (regelIds.count(b.regelId) != 0) result.push_back(b);
  }
  return result;
}

std::vector<Befund> regelBefunde(const Lauf& lauf) {
  std::vector<Befund> result;
  for (const Befund& b : lauf.befunde) {
    // The formal check files under this fixed rule path, which is what tells its findings from
    // those of the rules.
    if (b.regelPfad != "formalePruefung") result.push_back(b);
  }
  return result;
}

std::vector<std::string> gelaufeneRegeln(const Lauf& lauf) {
  std::vector<std::string> result;
  for (const auto& line : lauf.log.lines) {
    // Timing lines are trace lines, so a run without trace gives an empty list.
    if (line.level != "trace" || !line.text.starts_with("rkz_")) continue;
    // Keeps the text before the first colon: "rkz_1: 5" gives "rkz_1". Without a colon the whole
    // text is kept.
    result.push_back(line.text.substr(0, line.text.find(':')));
  }
  return result;
}

}  // namespace vopa_kttanmeldunghh_3::testing
