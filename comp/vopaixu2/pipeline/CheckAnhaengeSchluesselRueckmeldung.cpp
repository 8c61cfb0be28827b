/*
 * Finds the first SchluesselRueckmeldung value of a block, decodes it from base64 and lets the
 * host's key checker judge the bytes. The walk only collects the value and its path;
 * checkPublicKeyElement decides, and its code becomes the result of the step.
 */
#include "comp/vopaixu2/pipeline/CheckAnhaengeSchluesselRueckmeldung.h"

#include <exception>

#include "comp/vopaixu2/data/IdentifierTexts.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/FactoryFunc.h"
#include "host/iface/ILogger.h"
#include "util/Base64.h"
#include "util/StringUtil.h"

namespace vopa::ixu2 {
namespace {

constexpr const char* kSchluesselRueckmeldung =
    "/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung";

}  // namespace

std::unique_ptr<plugin2::iface::IPublicKeyChecker> createPublicKeyChecker(
    plugin2::iface::IHostContext* context) {
  // The factory itself may be null, so it is tested before the call; the caller must then handle a
  // null checker.
  const plugin2::iface::PublicKeyCheckerFactory factory =
      plugin2::iface::getPublicKeyCheckerFactory();
  return std::unique_ptr<plugin2::iface::IPublicKeyChecker>(factory != nullptr ? factory(context)
                                                                               : nullptr);
}

ResultCode checkPublicKeyElement(const std::string& wert, const std::string& pfad,
                                 plugin2::iface::IHostContext* context) {
  // Tested before a checker is created, so a host without one fails only those blocks that do
  // deliver a key.
  if (wert.empty()) return kVopaOk;
  const auto checker = createPublicKeyChecker(context);
  if (checker == nullptr) {
    writeLog(plugin2::iface::kLogError,
             "Das Element " + pfad +
                 " kann mit der vorliegenden Version des VOPA-Kerns nicht geprueft werden");
    return kVopaGlobalInternerFehler;
  }
  try {
    // Blanks and line breaks around the element's text are not part of the encoding and are cut
    // off before decoding.
    const std::string key = util::base64Decode(util::trim(wert, " \t\r\n"));
    // The decoded key is binary and may contain zero bytes, so its length is passed along.
    const ResultCode code =
        checker->check(reinterpret_cast<const unsigned char*>(key.data()), key.size());
    if (code != kVopaOk) {
      writeLog(plugin2::iface::kLogError,
               "Das Element " + pfad + " enthaelt keinen gueltigen oeffentlichen Schluessel");
    }
    return code;
  } catch (const std::exception& e) {
    // A std::exception raised in the try block becomes a log line and a result code here instead
    // of leaving the step.
    writeLog(plugin2::iface::kLogError,
             "Der Inhalt des Elements " + pfad +
                 " liegt nicht in einer gueltigen Base64-Kodierung vor: " + e.what());
    return kVopaGlobalOeffentlicherSchluesselUngueltig;
  }
}

ResultCode CheckAnhaengeSchluesselRueckmeldung::run(const plugin2::iface::IRequestFlags& /*flags*/,
                                                    IXUDaten& block,
                                                    const ProcessingContext& context,
                                                    plugin2::iface::IResultList& /*results*/) {
  const auto it = block.createIterator();
  if (it == nullptr) {
    writeLog(plugin2::iface::kLogError, "Es liegt kein Daten-Iterator vor");
    return kVopaGlobalInternerFehler;
  }
  // Both stay empty when the block has no such element, and the empty value then counts as valid.
  std::string wert;
  std::string pfad;
  for (; it->hasNext(); it->next()) {
    const kalvorrules_54_0::IIdentifier* identifier = it->getIdentifier();
    if (identifier == nullptr) {
      writeLog(plugin2::iface::kLogError,
               "Der Daten-Iterator liefert einen ungueltigen Identifier");
      return kVopaGlobalInternerFehler;
    }
    if (identifier->getName() == kSchluesselRueckmeldung) {
      wert = block.getWert(*identifier);
      pfad = formatIndexPfad(*identifier);
      // Only the first match is checked; later ones are not looked at.
      break;
    }
  }
  return checkPublicKeyElement(wert, pfad, context.getContext());
}

}  // namespace vopa::ixu2
