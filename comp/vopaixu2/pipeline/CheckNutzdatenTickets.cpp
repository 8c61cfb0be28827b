#include "comp/vopaixu2/pipeline/CheckNutzdatenTickets.h"

#include <set>
#include <string>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/pipeline/PluginBlockList.h"
#include "comp/vopaixu2/print/PdfIdentifier.h"
#include "host/iface/ILogger.h"

namespace vopa::ixu2 {
ResultCode CheckNutzdatenTickets::run(plugin2::iface::ITransfer& transfer,
                                      const ProcessingContext& /*context*/,
                                      plugin2::iface::IResultList& /*results*/) {
  const IXUNutzdatenListe* blocks = requirePluginBlockList(transfer);
  if (blocks == nullptr) return kVopaGlobalIllegalState;
  if (blocks->size() == 0) {
    writeLog(plugin2::iface::kLogError, "Interner Fehler: Es liegen keine Nutzdaten vor");
    return kVopaGlobalInternerFehler;
  }
  writeLog(plugin2::iface::kLogProgress, "NutzdatenTickets-Checks");
  const bool sammeldaten = blocks->size() > 1;
  // A single block's ticket names a file only when the PDFs are named after the tickets.
  const bool ticketFormsFileName =
      sammeldaten || transfer.getRequestFlags().isPdfNachTicketBenannt();
  std::set<std::string> seen;
  for (std::size_t i = 0; i < blocks->size(); ++i) {
    const std::string& ticket = blocks->at(i).getNutzdatenTicket();
    if (!seen.insert(ticket).second) {
      writeLog(plugin2::iface::kLogError, "Nutzdatenticket " + ticket + " kommt mehrfach vor");
      return kVopaGlobalNutzdatenticketsNichtEindeutig;
    }
    if (sammeldaten && ticket.find_first_of(kFileNameReservedChars) != std::string::npos) {
      writeLog(plugin2::iface::kLogError,
               "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in "
               "Dateinamen nicht zulaessig sind. Unzulaessig: " +
                   std::string(kFileNameReservedChars));
      return kVopaIoReaderFormaleFehler;
    }
    if (ticketFormsFileName && !isTicketUsableInFileName(ticket)) {
      writeLog(plugin2::iface::kLogError,
               "Nutzdatentickets, die Teil eines Dateinamens werden, duerfen keine Zeichen "
               "enthalten, die in Dateinamen nicht zulaessig sind. Unzulaessig: " +
                   std::string(kFileNameReservedChars) + ", Steuerzeichen und \"..\"");
      return kVopaIoReaderFormaleFehler;
    }
  }
  return kVopaOk;
}

}  // namespace vopa::ixu2
