#include "comp/vopaixu2/print/PrintUtils.h"

#include <zlib.h>

#include <exception>
#include <map>
#include <memory>
#include <string>

#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/print/PdfIdentifier.h"
#include "comp/vopaixu2/print/PrintDaten.h"
#include "host/iface/FactoryFunc.h"
#include "host/iface/ILogger.h"
#include "host/iface/SettingKeys.h"
#include "util/ErrorCodeName.h"
#include "util/FilePath.h"
#include "util/exception/VopaException.h"
#include "util/platform/FileSystem.h"

namespace vopa::ixu2 {
namespace {

namespace iface = plugin2::iface;
using iface::kLogError;
using iface::kLogInfo;
using iface::kLogProgress;
using iface::kLogWarning;

// The setting that names the external template; "" when there is none or it cannot be read.
std::string readTemplateSetting(iface::IHostContext* context) {
  const iface::SettingsFactory factory = iface::getSettingsFactory();
  if (factory == nullptr) {
    writeLog(kLogError, "Factory fuer VOPA-Einstellungen koennen nicht instanziiert werden");
  }
  const iface::ISettings* settings = factory != nullptr ? factory(context) : nullptr;
  if (settings == nullptr) {
    writeLog(kLogError, "Kann Objekt fuer VOPA-Einstellungen nicht instanziieren");
    return {};
  }
  std::string value;
  const int answer = settings->getString(iface::kSettingDruckvorlage, value);
  // An unknown key only means that no external template is set.
  if (answer != iface::kSettingFound && answer != iface::kSettingUnknown) {
    writeLog(kLogError,
             "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
  }
  return value;
}

bool isRegularFile(const std::string& path) {
  try {
    return util::getFileStatus(util::FilePath(path)) == util::FileStatus::REGULAR_FILE;
  } catch (const exception::VopaException&) {
    return false;  // a path whose status cannot be read names no template either
  }
}

// Far above any real template; a larger file (a sparse one, say) would only exhaust memory.
constexpr std::uint64_t kMaxTemplateBytes = 16 * 1024 * 1024;

// Whether the file may be read as a template: a regular file within the size limit. A device
// such as /dev/zero or a FIFO would be read without end or block the print for good.
bool isReadableTemplate(const std::string& path) {
  bool regular = false;
  std::uint64_t size = 0;
  std::uint32_t error = 0;
  if (!util::platform::regularFileSize(util::platform::nativePath(path), regular, size, error)) {
    return false;  // the read that would follow fails and is logged the same way
  }
  if (!regular) {
    writeLog(kLogError,
             "Die Druckvorlage \"" + path + "\" ist keine regulaere Datei und wird nicht gelesen");
    return false;
  }
  if (size > kMaxTemplateBytes) {
    writeLog(kLogError, "Die Druckvorlage \"" + path + "\" ist mit " + std::to_string(size) +
                            " Bytes groesser als die erlaubten " +
                            std::to_string(kMaxTemplateBytes) + " Bytes und wird nicht gelesen");
    return false;
  }
  return true;
}

// The text of the file the setting names into text; false when no file text is obtained.
bool readTemplateFile(iface::IHostContext* context, const std::string& path, std::string& text) {
  const iface::FileSystemFactory factory = iface::getFileSystemFactory();
  const std::unique_ptr<iface::IFileSystem> fileSystem(factory != nullptr ? factory(context)
                                                                          : nullptr);
  if (fileSystem == nullptr) {
    writeLog(kLogError,
             "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
    return false;
  }
  fileSystem->setPath(path);
  if (!isRegularFile(fileSystem->getPath())) return false;
  writeLog(kLogInfo,
           "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
           "Interpretiere sie als Dateipfad.");
  if (!isReadableTemplate(fileSystem->getPath())) return false;
  if (!fileSystem->read(text)) {
    writeLog(kLogError,
             "Die Druckvorlage \"" + fileSystem->getPath() + "\" konnte nicht gelesen werden");
    text.clear();
    return false;
  }
  return true;
}

// The embedded template inflated into description, cut to the length zlib reports; true only
// when that is the stored inflated size.
bool inflateTemplate(const unsigned char* templateData, std::uint32_t compressedSize,
                     std::uint32_t inflatedSize, std::string& description) {
  description.assign(inflatedSize, '\0');
  uLongf length = inflatedSize;
  const int rc = ::uncompress(reinterpret_cast<Bytef*>(description.data()), &length, templateData,
                              compressedSize);
  description.resize(length);
  return rc == Z_OK && length == inflatedSize;
}

std::string describeException(const std::exception& e) {
  return std::string(kPrintExceptionPrefix) + e.what();
}

}  // namespace

bool PrintUtils::getPageDescription(iface::IHostContext* context, const unsigned char* templateData,
                                    std::uint32_t compressedSize, std::uint32_t inflatedSize,
                                    std::string& description) {
  description.clear();
  std::string setting = readTemplateSetting(context);
  if (!setting.empty()) {
    if (setting.find("<?xml") != std::string::npos) {
      description = std::move(setting);
    } else if (!readTemplateFile(context, setting, description) || description.empty()) {
      // Handing the host a path or an empty text as its template would fail the print later.
      writeLog(kLogWarning, "Die in den Einstellungen uebergebene Druckvorlage \"" + setting +
                                "\" ist weder eine XML-Druckvorlage noch eine lesbare Datei mit "
                                "Inhalt: Es wird die eingebettete Druckvorlage verwendet");
      description.clear();
    }
    if (!description.empty()) {
      writeLog(kLogInfo, std::string("vopa::ixu2::PrintUtils::getPageDescription") +
                             "  Externe Druckvorlage verwendet");
      return true;
    }
  }
  return inflateTemplate(templateData, compressedSize, inflatedSize, description);
}

iface::ResultCode PrintUtils::printBlock(std::size_t index, const PrintViewMaker& makeView,
                                         iface::ITransfer& transfer, iface::IPrinter& printer,
                                         print2::ObjectFactory& factory,
                                         const PropertyList& properties,
                                         const std::string& pageDescription, bool mehrereBloecke,
                                         std::vector<unsigned char>* pdf, bool abschluss) {
  std::unique_ptr<iface::IPrintDaten> view;
  try {
    view = makeView();
  } catch (const std::exception& e) {
    writeLog(kLogError, describeException(e));
    return static_cast<iface::ResultCode>(exception::resultCodeOf(e));
  }
  const std::string nummer = std::to_string(index);
  if (view == nullptr) {
    writeLog(kLogError,
             "Die Druckdaten des " + nummer + "-ten Nutzdatenblocks konnten nicht erstellt werden");
    return kVopaGlobalUnknown;
  }
  writeLog(kLogProgress, "Beginn PDF-Erstellung des " + nummer + "-ten Nutzdatenblocks");
  iface::ResultCode code = kVopaOk;
  try {
    code = printer.print(transfer, *view, factory, properties, pageDescription, mehrereBloecke, pdf,
                         abschluss);
  } catch (const std::exception& e) {
    writeLog(kLogError, describeException(e));
    return kVopaGlobalUnknown;
  }
  if (code != kVopaOk) {
    writeLog(kLogError, std::string("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ") +
                            util::errorCodeName(static_cast<std::int32_t>(code)));
    return code;
  }
  writeLog(kLogProgress,
           "Beende PDF-Erstellung des " + nummer + "-ten Nutzdatenblocks: Keine Fehler");
  return kVopaOk;
}

iface::ResultCode PrintUtils::createPdfs(
    iface::IHostContext* /*context*/, iface::ITransfer& transfer, iface::IPrinter& printer,
    print2::ObjectFactory& factory, iface::IPrintParameters* printParameters,
    const PropertyList& properties, const std::string& pageDescription,
    kalvorrules_54_0::IXRValidator& validator, bool firstBlockOnly, bool abschluss) {
  auto* blocks = dynamic_cast<IXUNutzdatenListe*>(transfer.getNutzdaten());
  if (blocks == nullptr) {
    writeLog(kLogError, "Keine Nutzdaten vorhanden");
    return kVopaGlobalUnknown;
  }
  std::size_t n = blocks->size();
  if (firstBlockOnly && n > 1) {
    writeLog(kLogInfo,
             "Druck erfolgt nur fuer den ersten von " + std::to_string(n) + " Nutzdatenbloecken");
    n = 1;
  }
  writeLog(kLogInfo, "Beginne PDF-Erstellung von " + std::to_string(n) + " Nutzdatenbloecken");
  const iface::IRequestFlags& request = transfer.getRequestFlags();
  const bool mehrereBloecke = n > 1;
  const bool nachTicket = request.isPdfNachTicketBenannt();
  // Only the requested name itself is used as given; every other name holds the ticket.
  const bool ticketInName = nachTicket || mehrereBloecke;
  const std::unique_ptr<IPdfIdentifier> naming =
      createPdfIdentifier(request.getPdfName(), nachTicket, mehrereBloecke,
                          request.getTransferHeader().getVersion() == "11");
  // The file of every PDF printed so far and the ticket it was made for: different tickets
  // can give one file (a code page lacking both letters, "x" beside "x.pdf"), and the later
  // PDF would silently replace the earlier one.
  std::map<std::string, std::string> files;
  iface::ResultCode code = kVopaOk;
  for (std::size_t i = 0; i < n && code == kVopaOk; ++i) {
    IXUDaten& block = blocks->at(i);
    const std::string& ticket = block.getNutzdatenTicket();
    const std::string name = naming->getPdfName(ticket);
    if (ticketInName && name.empty()) {
      writeLog(kLogError, "Das Nutzdatenticket \"" + ticket +
                              "\" kann nicht Teil eines PDF-Dateinamens werden. Unzulaessig: " +
                              std::string(kFileNameReservedChars) + ", Steuerzeichen und \"..\"");
      code = kVopaGlobalUnknown;
      break;
    }
    if (ticketInName) {
      const auto [earlier, isNew] = files.emplace(pdfFileName(name), ticket);
      if (!isNew) {
        writeLog(kLogError, "Das PDF des Nutzdatenblocks mit dem Nutzdatenticket \"" + ticket +
                                "\" ergaebe dieselbe Datei \"" + earlier->first +
                                "\" wie das des Nutzdatenblocks mit dem Nutzdatenticket \"" +
                                earlier->second +
                                "\": Der Block wird nicht gedruckt, damit kein PDF "
                                "ueberschrieben wird");
        code = kVopaPrintUngueltigerDateiPfad;
        break;
      }
    }
    const auto makeView = [&]() -> std::unique_ptr<iface::IPrintDaten> {
      return std::make_unique<PrintDaten>(block, static_cast<std::int32_t>(i),
                                          static_cast<std::int32_t>(n), &validator, &request, name,
                                          printParameters);
    };
    code = printBlock(i, makeView, transfer, printer, factory, properties, pageDescription,
                      mehrereBloecke, nullptr, abschluss);
  }
  writeLog(kLogInfo, code == kVopaOk ? "Beende PDF-Erstellung: Keine Fehler"
                                     : "Beende PDF-Erstellung: Fehler sind aufgetreten");
  return code;
}

}  // namespace vopa::ixu2
