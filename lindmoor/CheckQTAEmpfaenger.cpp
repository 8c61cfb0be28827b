/*
 * Checks the receiver in a block's header against the Datenart and the Finanzamt field. The
 * constructor reads what is fixed for the Datenart, so that run only has to read the block. run
 * sorts by receiver id first, then compares the state, then the office, and stops at the first
 * mismatch.
 */
#include "lindmoor/CheckQTAEmpfaenger.h"

#include <boost/any.hpp>
#include <boost/lexical_cast.hpp>

#include "comp/vopaixu2/data/FeldIdentifier.h"
#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/data/MetaLookup.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/ILogger.h"
#include "kalvorrules/base/MetaKeys.h"
#include "util/Conversion.h"
#include "util/StringUtil.h"

namespace vopa::lindmoor {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Logs the reason and returns the one error code, so that each mismatch below is a single return
// statement.
ixu2::ResultCode fail(const std::string& line) {
  ixu2::writeLog(plugin2::iface::kLogError, line);
  return ixu2::kVopaGlobalNutzdatenheaderEmpfaengerNichtKorrekt;
}

}  // namespace

// datenartLand_ is cut from datenart_, which therefore has to be initialised first.
CheckQTAEmpfaenger::CheckQTAEmpfaenger(const kalvorrules_54_0::IMetaDatenartVZApp& metadata)
    : datenart_(ixu2::getWertText(metadata, kalvorrules_54_0::MetaDatenartKeys::KEY_Datenart)),
      datenartLand_(util::rightChars(datenart_, 2)),
      finanzamtPfad_(ixu2::getPfadName("Finanzamt", metadata)) {}

ixu2::ResultCode CheckQTAEmpfaenger::run(const plugin2::iface::IRequestFlags& /*flags*/,
                                         ixu2::IXUDaten& block,
                                         const ixu2::ProcessingContext& context,
                                         plugin2::iface::IResultList& /*results*/) {
  const std::string empfaenger = util::trim(block.getEmpfaenger(), kBlanks);
  const std::string empfaengerId = util::trim(block.getEmpfaengerId(), kBlanks);
  // Refused whatever the receiver says, and without a log line.
  if (empfaengerId == "L") return ixu2::kVopaGlobalNutzdatenheaderEmpfaengerNichtKorrekt;
  // Other ids, an empty one included, are not examined here.
  if (empfaengerId != "F") return ixu2::kVopaOk;

  // A shorter receiver skips the state comparison, and substr below can rely on two characters. An
  // empty receiver thus passes if the Finanzamt field is empty too, and fails below if it is
  // filled.
  if (empfaenger.size() >= 2) {
    int bundeslandNr = 0;
    try {
      // Only the first two characters count: "2801" gives 28, while "A801" ends in the catch.
      bundeslandNr = util::toInt(empfaenger.substr(0, 2));
    } catch (const boost::bad_lexical_cast&) {
      // A receiver that is no number must not escape into the host.
      return fail("Das Empfaenger-Element " + empfaenger +
                  " im NutzdatenHeader enthaelt keine gueltige Finanzamtsnummer");
    }
    const plugin2::iface::IDefdaten& defdaten = context.getDefdaten();
    const std::string landCode = defdaten.getLandCode(defdaten.getLand(bundeslandNr));
    if (datenartLand_ != landCode) {
      return fail("Das Empfaenger-Element " + empfaenger +
                  " im NutzdatenHeader passt nicht zur Datenart " + datenart_);
    }
  }
  const std::string finanzamt = block.getWert(ixu2::IXUIdentifier(finanzamtPfad_, {1, 1}));
  // Compared as text, not as numbers: "0123" and "123" differ. An empty field means there is
  // nothing to compare.
  if (!finanzamt.empty() && finanzamt != empfaenger) {
    return fail("Das Empfaenger-Element " + empfaenger +
                " im NutzdatenHeader passt nicht zum angegebene Finanzamt " + finanzamt);
  }
  return ixu2::kVopaOk;
}

}  // namespace vopa::lindmoor
