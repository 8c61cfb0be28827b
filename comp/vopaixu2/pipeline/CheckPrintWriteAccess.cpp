#include "comp/vopaixu2/pipeline/CheckPrintWriteAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/pipeline/PluginBlockList.h"
#include "comp/vopaixu2/print/PdfIdentifier.h"
#include "host/iface/FactoryFunc.h"
#include "host/iface/IFileSystem.h"
#include "host/iface/ILogger.h"
#include "util/platform/FileSystem.h"

namespace vopa::ixu2 {
namespace {

bool isPdfWanted(const plugin2::iface::IRequestFlags& flags) {
  return flags.isPdfGewuenscht() && !flags.isPdfNachTicketBenannt();
}

// Opens the existing file for reading and writing and closes it at once. Only a regular file
// (or one a link leads to) is opened: opened for writing in any way, a FIFO wakes the reader
// waiting at it and hands it an end of file, and a device may act on being opened. Where the
// name changes in between, the open neither waits nor takes a terminal.
bool canOpenForWriting(const std::string& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

ResultCode checkPrintWriteAccess(plugin2::iface::IHostContext* context,
                                 const plugin2::iface::IRequestFlags& flags,
                                 const std::vector<std::string>& tickets) {
  const plugin2::iface::FileSystemFactory factory = plugin2::iface::getFileSystemFactory();
  if (factory == nullptr) {
    writeLog(plugin2::iface::kLogError,
             "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
    return kVopaGlobalInternerFehler;
  }
  const std::unique_ptr<plugin2::iface::IFileSystem> fileSystem(factory(context));
  if (fileSystem == nullptr) {
    writeLog(plugin2::iface::kLogError, "Dateisystemobjekt kann nicht instanziiert werden");
    return kVopaGlobalInternerFehler;
  }
  const auto naming =
      createPdfIdentifier(flags.getPdfName(), flags.isPdfNachTicketBenannt(), tickets.size() > 1,
                          flags.getTransferHeader().getVersion() == "11");
  for (const std::string& ticket : tickets) {
    const std::string name = naming->getPdfName(ticket);
    if (name.empty()) {
      writeLog(plugin2::iface::kLogError,
               "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
      return kVopaGlobalInternerFehler;
    }
    // The file as this system names it, in the checks and in the messages alike.
    const std::string file = util::platform::nativePath(name);
    fileSystem->setPath(file);
    if (fileSystem->test(plugin2::iface::kFileExists)) {
      if (!fileSystem->test(plugin2::iface::kFileWritable) || !canOpenForWriting(file)) {
        writeLog(plugin2::iface::kLogError,
                 "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + file);
        return kVopaPrintUngueltigerDateiPfad;
      }
    } else if (fileSystem->create()) {
      fileSystem->remove();
    } else {
      writeLog(plugin2::iface::kLogError,
               "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + file);
      return kVopaPrintUngueltigerDateiPfad;
    }
  }
  return kVopaOk;
}

ResultCode checkPrintWriteAccessIfRequested(plugin2::iface::IHostContext* context,
                                            const plugin2::iface::IRequestFlags& flags,
                                            const std::vector<std::string>& tickets) {
  return isPdfWanted(flags) ? checkPrintWriteAccess(context, flags, tickets) : kVopaOk;
}

ResultCode CheckPrintWriteAccess::run(plugin2::iface::ITransfer& transfer,
                                      const ProcessingContext& context,
                                      plugin2::iface::IResultList& /*results*/) {
  const plugin2::iface::IRequestFlags& flags = transfer.getRequestFlags();
  if (!isPdfWanted(flags)) return kVopaOk;
  const IXUNutzdatenListe* blocks = requirePluginBlockList(transfer);
  if (blocks == nullptr) return kVopaGlobalIllegalState;
  std::vector<std::string> tickets;
  tickets.reserve(blocks->size());
  for (std::size_t i = 0; i < blocks->size(); ++i) {
    tickets.push_back(blocks->at(i).getNutzdatenTicket());
  }
  return checkPrintWriteAccess(context.getContext(), flags, tickets);
}

}  // namespace vopa::ixu2
