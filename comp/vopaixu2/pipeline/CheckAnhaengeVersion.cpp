/*
 * Compares the attachments version a block gives with the one required at construction and refuses
 * a different one.
 */
#include "comp/vopaixu2/pipeline/CheckAnhaengeVersion.h"

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

ResultCode CheckAnhaengeVersion::run(const plugin2::iface::IRequestFlags& /*flags*/,
                                     IXUDaten& block, const ProcessingContext& /*context*/,
                                     plugin2::iface::IResultList& /*results*/) {
  const std::string& version = block.getAnhaengeVersion();
  // The texts are compared exactly, not as numbers: with "3" required, "3.0" is refused. A block
  // that gives no version passes.
  if (version.empty() || version == required_) return kVopaOk;
  writeLog(plugin2::iface::kLogError, "Es sind nur Anhaenge der Version " + required_ +
                                          " zulaessig. Die angegebene Version \"" + version +
                                          "\" ist nicht erlaubt.");
  return kVopaIoReaderSchemaValidierungsfehler;
}

}  // namespace vopa::ixu2
