/*
 * Checks the receiver and receiver id of a block against the kind of receiver the step expects.
 * run trims both texts and hands them to checkEmpfaenger, which branches on kind_: "C" and "O"
 * require a fixed receiver, "F" and "L" ask the host's Defdaten, and "X" turns the check off. The
 * first failed test logs its line and gives the result code.
 */
#include "comp/vopaixu2/pipeline/CheckEmpfaenger.h"

#include <boost/lexical_cast.hpp>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/ILogger.h"
#include "util/Conversion.h"
#include "util/StringUtil.h"

namespace vopa::ixu2 {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Logs and returns in one expression, so that a refusal cannot go without its line.
ResultCode fail(const char* line, ResultCode code) {
  writeLog(plugin2::iface::kLogError, line);
  return code;
}

ResultCode requireLandeskuerzelId(const std::string& empfaengerId) {
  if (empfaengerId == "L") return kVopaOk;
  return fail(
      "Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben",
      kVopaGlobalNutzdatenheaderEmpfaengerNichtKorrekt);
}

// Text that toInt rejects with bad_lexical_cast counts as an unknown number, so the caller reports
// it like a number the host does not know.
bool isKnownBufaNr(const std::string& empfaenger, const plugin2::iface::IDefdaten& defdaten) {
  try {
    return defdaten.isValidBufaNr(util::toInt(empfaenger));
  } catch (const boost::bad_lexical_cast&) {
    return false;
  }
}

}  // namespace

ResultCode CheckEmpfaenger::run(const plugin2::iface::IRequestFlags& /*flags*/, IXUDaten& block,
                                const ProcessingContext& context,
                                plugin2::iface::IResultList& /*results*/) {
  // Only the ends are trimmed: "CS" followed by a line break passes as "CS", while the comparisons
  // after it are exact, so "cs" does not.
  return checkEmpfaenger(util::trim(block.getEmpfaenger(), kBlanks),
                         util::trim(block.getEmpfaengerId(), kBlanks), context.getDefdaten());
}

ResultCode CheckEmpfaenger::checkEmpfaenger(const std::string& empfaenger,
                                            const std::string& empfaengerId,
                                            const plugin2::iface::IDefdaten& defdaten) const {
  if (kind_ == "C" || kind_ == "O") {
    // The id is tested before the receiver; when both are wrong, only the id is reported.
    if (const ResultCode code = requireLandeskuerzelId(empfaengerId); code != kVopaOk) return code;
    if (kind_ == "C" && empfaenger != "CS") {
      return fail("Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben",
                  kVopaGlobalNutzdatenheaderEmpfaengerNichtKorrekt);
    }
    if (kind_ == "O" && empfaenger != "OP") {
      return fail("Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben",
                  kVopaGlobalNutzdatenheaderEmpfaengerNichtKorrekt);
    }
    return kVopaOk;
  }
  if (kind_ == "F") {
    if (empfaengerId != "F") {
      return fail(
          "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben",
          kVopaGlobalNutzdatenheaderEmpfaengerNichtKorrekt);
    }
    // The id is known to be "F" here, so the receiver has to be a tax-office number. A wrong id
    // and an unknown number give different result codes.
    if (!isKnownBufaNr(empfaenger, defdaten)) {
      return fail("Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer",
                  kVopaGlobalBufaNrUnbekannt);
    }
    return kVopaOk;
  }
  if (kind_ == "L") {
    if (const ResultCode code = requireLandeskuerzelId(empfaengerId); code != kVopaOk) return code;
    // Unlike "C" and "O", this kind accepts whichever Landeskuerzel the host knows, and has its
    // own result code for the others.
    if (!defdaten.isValidLandeskuerzel(empfaenger)) {
      return fail("Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel",
                  kVopaGlobalEwazLandeskuerzelUnbekannt);
    }
    return kVopaOk;
  }
  // Neither the receiver nor its id is looked at for this kind; the log line records that the
  // check was left out.
  if (kind_ == "X") {
    writeLog(plugin2::iface::kLogProgress,
             "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
    return kVopaOk;
  }
  // Reached for a kind_ not handled above. This is logged as a warning and does not refuse the
  // block.
  writeLog(plugin2::iface::kLogWarning,
           "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
  return kVopaOk;
}

}  // namespace vopa::ixu2
