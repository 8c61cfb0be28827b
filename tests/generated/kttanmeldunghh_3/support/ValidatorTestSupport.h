#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"
#include "kalvorrules/core/IXRValidator.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

// Runs the real validator of KTTAnmeldungHH_3 over small blocks and collects what it reports.
namespace vopa_kttanmeldunghh_3::testing {

// One value of a block. The path names the field from the context root; an element may carry
// its occurrence in brackets ("/Anhaenge/Anhaenge/Anhang[2]/Dateibezeichnung"), else it is 1.
struct Wert {
  std::string pfad;
  std::string wert;
};
using Werte = std::vector<Wert>;

// The block as the plug-in hands it to the validator.
vopa::ixu2::IXUDaten block(const Werte& werte);

// A complete return (a non-natural person with a domestic address, one band, the totals)
// without attachments; tests change or drop values of it.
Werte gueltigeAnmeldung();
// The values with the one of that path replaced (appended when absent), or dropped.
Werte mit(Werte werte, const std::string& pfad, const std::string& wert);
Werte ohne(Werte werte, const std::string& pfad);

// One result in the sink: the rule path ("formalePruefung" for the formal check), the reported
// id, the reported occurrence written as the paths of the values ("/Anmeldung_der_KTT/StNr",
// "/Anmeldung_der_KTT/BehBet[2]/NichtNurNatuerlichePerson/Name"), the text and whether it came
// as an error or as a hint.
struct Befund {
  std::string regelPfad;
  std::string regelId;
  std::string feld;
  std::string text;
  bool fehler;
  bool operator==(const Befund&) const = default;
};
void PrintTo(const Befund& befund, std::ostream* out);

struct Lauf {
  std::vector<Befund> befunde;
  // Every line of the run's logger; with trace on, one timing line per rule that ran.
  kalvorrules_54_0::fakes::RecordingLogger log;
};

// checkAll of a validator over the block with the rule kind (0 errors, 1 hints, 3 both) and the
// run mode (2: the rules run even after formal errors; 0: the formal check only). The run's
// logger has errors on, trace as asked. What the run throws propagates.
Lauf pruefe(const Werte& werte, int regelart = 3, bool trace = false, int modus = 2);
// The same into the given record, which keeps what the run filed and logged when it throws.
void pruefeIn(Lauf& lauf, const Werte& werte, int regelart = 3, bool trace = false, int modus = 2);
// The same with another validator of the dataset (one over a narrower rule set, say).
void pruefeIn(Lauf& lauf, kalvorrules_54_0::IXRValidator& pruefer, const Werte& werte, int regelart,
              bool trace, int modus);
// pruefe with that validator, without trace, in run mode 2.
Lauf pruefeMit(kalvorrules_54_0::IXRValidator& pruefer, const Werte& werte, int regelart = 3);

// Only the given rules of the real rule set, with the context index {1}, after the real formal
// check, so that a family's tests see its own rules whatever the other families do.
using Regel = void (R_vopa_kttanmeldunghh_3::*)(kalvorrules_54_0::MainValidatorController&,
                                                const std::vector<vopa::Long>&) const;
Lauf pruefeRegeln(const std::vector<Regel>& regeln, const Werte& werte);

// The findings filed under that rule id, or under any of those ids.
std::vector<Befund> befundeVon(const Lauf& lauf, const std::string& regelId);
std::vector<Befund> befundeVon(const Lauf& lauf, const std::set<std::string>& regelIds);
// The findings of the rules, without those of the formal check.
std::vector<Befund> regelBefunde(const Lauf& lauf);
// The timing keys of the rules that ran, in order, with "(0)" behind the document-level ones.
std::vector<std::string> gelaufeneRegeln(const Lauf& lauf);

}  // namespace vopa_kttanmeldunghh_3::testing
