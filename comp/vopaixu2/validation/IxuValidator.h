#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/validation/IxuApplikationsbedingung.h"
#include "host/iface/IDefdaten.h"
#include "host/iface/IHostContext.h"
#include "host/iface/IRequestFlags.h"
#include "host/iface/IResultList.h"
#include "host/iface/ResultCode.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::ixu2 {

// Runs the dataset's plausibility rules over one Nutzdaten block and turns the counts of errors
// and hints into the step's result code.
class IxuValidator final {
 public:
  // The validator is the process-wide one of the dataset, not owned.
  explicit IxuValidator(kalvorrules_54_0::IXRValidator& validator);
  IxuValidator(const IxuValidator&) = delete;
  IxuValidator& operator=(const IxuValidator&) = delete;
  ~IxuValidator();

  // 0, kVopaGlobalPruefFehler (errors or empty contexts), kVopaGlobalHinweise (hints only),
  // kVopaGlobalEchtfallNichtErlaubt (test date on a real case), kVopaGlobalEinstellungWertUngueltig
  // (unreadable test date) or kVopaGlobalInternerFehler (internal failure). Empty contexts go into
  // the result list. Other failures of the rules propagate. Everything is borrowed.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& requestFlags, IXUDaten& block,
                                 plugin2::iface::IHostContext* context,
                                 const plugin2::iface::IDefdaten& defdaten,
                                 plugin2::iface::IResultList& resultList);

  bool isEmptyContextCheckOn() const { return leereKontextePruefen_; }

 private:
  void registriere(const std::string& name, std::unique_ptr<IxuApplikationsbedingung> bedingung);
  // The code of an early end, or 0; counts the empty contexts.
  plugin2::iface::ResultCode meldeLeereKontexte(const IXUDaten& block,
                                                plugin2::iface::IResultList& resultList,
                                                std::int32_t& anzahl) const;

  std::map<std::string, kalvorrules_54_0::IApplikationsBed*> bedingungenNachName_;
  std::vector<std::unique_ptr<IxuApplikationsbedingung>> bedingungen_;
  kalvorrules_54_0::IXRValidator& validator_;
  bool leereKontextePruefen_;
  // While the check is active: the path of every container of the dataset, gathered once from
  // its container tree, so that a value needs no metadata look-up to tell a context.
  std::unordered_set<std::string> containerPfade_;
};

// Whether blocks of the dataset are tested for empty contexts: unless the Q-XML schema version
// begins with "1.". Logs the decision.
bool isEmptyContextCheckActive(const kalvorrules_54_0::IMetaDatenartVZApp& metadata);

// Rule kinds asked by the request: 0 errors, 1 hints, 3 both; never 2.
std::int32_t regelartFor(const plugin2::iface::IRequestFlags& requestFlags);

// The test date YYYYMMDDhhmmss (optionally with a fraction of the second) as a local time.
// Throws std::invalid_argument (or a boost date error) with the reason.
boost::posix_time::ptime parseTestDatum(const std::string& value);

}  // namespace vopa::ixu2
