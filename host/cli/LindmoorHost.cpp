#include "host/cli/LindmoorHost.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/cli/HostOptions.h"
#include "host/cli/InputFile.h"
#include "host/cli/PluginLocation.h"
#include "host/iface/PluginExports.h"
#include "host/iface/ServiceType.h"
#include "host/print2/MadeFolders.h"
#include "host/print2/PdfTargets.h"
#include "host/print2/PrintEngine.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/HostLogger.h"
#include "host/sim/PluginLibrary.h"
#include "host/sim/PrintParameters.h"
#include "host/sim/PrintableText.h"
#include "host/sim/RecordingRegistrar.h"
#include "host/sim/ResultList.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "host/sim/Transfer.h"
#include "host/sim/TransferHeaderReader.h"
#include "util/ErrorCodeName.h"
#include "util/ResultCodes.h"

namespace vopa::hostcli {
namespace {

namespace iface = vopa::plugin2::iface;
using vopa::hostsim::HostEnvironment;
using vopa::hostsim::PluginLibrary;
using vopa::hostsim::printable;
using vopa::hostsim::RecordingRegistrar;
using vopa::hostsim::ServiceRegistration;

// A failure that ends the run with exit status 2 and its message, which is one line; details,
// when given, are lines of their own that follow it as they are.
class HostFailure final : public std::runtime_error {
 public:
  explicit HostFailure(const std::string& message, std::string details = "")
      : std::runtime_error(message), details_(std::move(details)) {}
  const std::string& details() const { return details_; }

 private:
  std::string details_;
};

const char* serviceTypeName(std::int32_t type) {
  switch (type) {
    case iface::kServiceSelectList:
      return "select lists";
    case iface::kServiceDataProcessing:
      return "data processing";
    case iface::kServiceProcessingInfo:
      return "processing information";
    case iface::kServiceSchemaResolver:
      return "schema resolution";
    default:
      return "unknown";
  }
}

std::string codeText(iface::ResultCode code) {
  return std::to_string(code) + " " + vopa::util::errorCodeName(code);
}

// The names of the plug-in's datasets in the order it registers them, for a message.
std::string datasetNames(const RecordingRegistrar& registrar) {
  std::vector<std::string> names;
  for (const ServiceRegistration& service : registrar.services()) {
    if (std::find(names.begin(), names.end(), service.datasetName) == names.end()) {
      names.push_back(service.datasetName);
    }
  }
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// The Datenart the dataset's data-processing service registers; "" when it registers none.
std::string datenartOf(const RecordingRegistrar& registrar, const std::string& dataset) {
  const ServiceRegistration* service = registrar.find(dataset, iface::kServiceDataProcessing);
  if (service == nullptr) return "";
  const auto it = service->properties.find("Datenart");
  return it == service->properties.end() ? "" : it->second;
}

// The one dataset the run is about: the option, else the only dataset with the Datenart (when a
// Datenart is given), else the only dataset of the plug-in. An option whose dataset has another
// Datenart than the one given is refused: its validator would judge every field of the transfer
// unknown, its print would be an empty form.
std::string chooseDataset(const RecordingRegistrar& registrar, const std::string& option,
                          const std::string& datenart) {
  const auto& services = registrar.services();
  if (!option.empty()) {
    const bool registered = std::any_of(
        services.begin(), services.end(),
        [&](const ServiceRegistration& service) { return service.datasetName == option; });
    if (!registered) {
      throw HostFailure("the plug-in registers no dataset '" + option + "'; its datasets are " +
                        datasetNames(registrar));
    }
    const std::string own = datenartOf(registrar, option);
    if (!datenart.empty() && !own.empty() && own != datenart) {
      throw HostFailure("--dataset " + option + " is of the DatenArt '" + own +
                        "', but the transfer's header names the DatenArt '" + datenart + "'");
    }
    return option;
  }
  std::vector<std::string> candidates;
  for (const ServiceRegistration& service : services) {
    if (service.serviceType != iface::kServiceDataProcessing) continue;
    const auto it = service.properties.find("Datenart");
    if (!datenart.empty() && (it == service.properties.end() || it->second != datenart)) continue;
    candidates.push_back(service.datasetName);
  }
  if (candidates.size() == 1) return candidates.front();
  if (candidates.empty() && !datenart.empty()) {
    throw HostFailure("the plug-in registers no dataset of the DatenArt '" + datenart + "'");
  }
  throw HostFailure("several datasets fit; choose one with --dataset");
}

const ServiceRegistration& requireService(const RecordingRegistrar& registrar,
                                          const std::string& dataset, std::int32_t type) {
  const ServiceRegistration* service = registrar.find(dataset, type);
  if (service == nullptr) {
    throw HostFailure("dataset '" + dataset + "' registers no " + serviceTypeName(type) +
                      " service");
  }
  return *service;
}

template <class Service>
std::unique_ptr<Service> createService(const PluginLibrary& plugin, HostEnvironment& environment,
                                       const ServiceRegistration& registration) {
  auto service =
      plugin.template createService<Service>(registration.getterName, environment.createContext());
  if (service == nullptr) {
    throw HostFailure("the plug-in gave no service for '" + registration.getterName + "'");
  }
  return service;
}

int dumpRegistration(const PluginLibrary& plugin, const RecordingRegistrar& registrar,
                     std::ostream& out) {
  out << "plug-in: " << printable(plugin.path()) << "\n";
  for (const auto& versions : registrar.versions()) {
    out << "versions:";
    for (const std::string& version : versions) out << " \"" << printable(version) << "\"";
    out << "\n";
  }
  out << "types:";
  for (std::int32_t type : plugin.getTypes()) out << " " << type;
  out << "\n";
  out << "services:\n";
  for (const ServiceRegistration& service : registrar.services()) {
    out << "  " << printable(service.datasetName) << "  type " << service.serviceType << " ("
        << serviceTypeName(service.serviceType) << ")  " << printable(service.getterName) << "\n";
    for (const auto& [key, value] : service.properties) {
      out << "    " << printable(key) << " = \"" << printable(value) << "\"\n";
    }
  }
  out << "labels:\n";
  const char* labels = plugin.getIxuLabels();
  std::istringstream lines(labels != nullptr ? labels : "");
  for (std::string line; std::getline(lines, line);) out << "  " << printable(line) << "\n";
  return kExitSuccess;
}

// The transfer of the command's file with the request the options ask for, and the dataset it is
// for.
struct TransferRequest {
  std::unique_ptr<vopa::hostsim::Transfer> transfer;
  std::string dataset;
  // The namespace the blocks of a transform declare, "" none (DatenTeilReading).
  std::string blockNamespace;
};

TransferRequest loadTransfer(const HostOptions& options, const RecordingRegistrar& registrar) {
  auto transfer =
      std::make_unique<vopa::hostsim::Transfer>(readInputFile(options.argument, "transfer file"));
  const vopa::hostsim::TransferHeaderReading reading =
      vopa::hostsim::readTransferOutline(transfer->getDocument());
  if (!reading.wellFormed && options.dataset.empty()) {
    // The plug-in reads no document the host cannot: naming the dataset would not help.
    throw HostFailure("transfer file '" + options.argument + "' is not well-formed XML (" +
                      reading.fehler + ")");
  }
  // Without a DatenArt nothing says which dataset the document is for.
  if (reading.header.datenart.empty() && options.dataset.empty()) {
    throw HostFailure("transfer file '" + options.argument +
                      "' is no transfer: it has no TransferHeader with a DatenArt; name the "
                      "dataset with --dataset to hand it over");
  }
  // The plug-in reads the first data part alone: a second would go on unchecked.
  if (reading.datenTeile.size() > 1) {
    const vopa::hostsim::DatenTeilReading& second = reading.datenTeile[1];
    throw HostFailure("transfer file '" + options.argument +
                      "' is no transfer: it has a second DatenTeil ('" + second.name + "', line " +
                      std::to_string(second.line) + ", column " + std::to_string(second.column) +
                      "), and a transfer has one");
  }
  std::string dataset = chooseDataset(registrar, options.dataset, reading.header.datenart);
  vopa::hostsim::RequestFlags& request = transfer->getRequestFlags();
  request.transferHeader.data = reading.header;
  request.hinweiseGewuenscht = options.hinweiseGewuenscht;
  request.fehlerGewuenscht = options.fehlerGewuenscht;
  request.testfall = options.testfall;
  return {std::move(transfer), std::move(dataset),
          reading.datenTeile.empty() ? "" : reading.datenTeile.front().undeclaredNamespace};
}

// The lines the block list writes of itself (levels 1 and 2), taken from the host logger.
std::vector<std::string> blockListing(const iface::INutzdaten& nutzdaten) {
  auto& logger = vopa::hostsim::HostLogger::instance();
  const int threshold = logger.getThreshold();
  logger.setThreshold(iface::kLogProgress);
  logger.setEcho(false);
  logger.setCapture(true);
  nutzdaten.dump();
  const std::vector<vopa::hostsim::LogLine> lines = logger.capturedLines();
  logger.setCapture(false);
  logger.setEcho(true);
  logger.setThreshold(threshold);
  std::vector<std::string> listing;
  for (const auto& line : lines) {
    if (line.level <= iface::kLogInfo) listing.push_back(printable(line.text));
  }
  return listing;
}

int read(const HostOptions& options, const PluginLibrary& plugin,
         const RecordingRegistrar& registrar, HostEnvironment& environment, std::ostream& out) {
  TransferRequest request = loadTransfer(options, registrar);
  auto service = createService<iface::IKalvorDataProcessingService>(
      plugin, environment,
      requireService(registrar, request.dataset, iface::kServiceDataProcessing));
  out << "dataset: " << printable(request.dataset) << "\n";
  const iface::ResultCode code = service->readNutzdaten(*request.transfer);
  out << "readNutzdaten: " << codeText(code) << "\n";
  if (code != iface::kVopaOk) return kExitFailure;
  if (const iface::INutzdaten* nutzdaten = request.transfer->getNutzdaten()) {
    for (const std::string& line : blockListing(*nutzdaten)) out << line << "\n";
  }
  return kExitSuccess;
}

// The service of the transfer's dataset and the transfer, read; none when reading failed.
struct ReadTransfer {
  TransferRequest request;
  std::unique_ptr<iface::IKalvorDataProcessingService> service;
};

std::optional<ReadTransfer> readTransfer(const HostOptions& options, const PluginLibrary& plugin,
                                         const RecordingRegistrar& registrar,
                                         HostEnvironment& environment, std::ostream& out) {
  TransferRequest request = loadTransfer(options, registrar);
  auto service = createService<iface::IKalvorDataProcessingService>(
      plugin, environment,
      requireService(registrar, request.dataset, iface::kServiceDataProcessing));
  out << "dataset: " << printable(request.dataset) << "\n";
  const iface::ResultCode read = service->readNutzdaten(*request.transfer);
  out << "readNutzdaten: " << codeText(read) << "\n";
  if (read != iface::kVopaOk) return std::nullopt;
  return ReadTransfer{std::move(request), std::move(service)};
}

// Runs the processing and lists its result records; answers its code.
iface::ResultCode processTransfer(ReadTransfer& run, std::ostream& out) {
  vopa::hostsim::ResultList results;
  vopa::hostsim::SteuernummerDefinitionen definitionen;
  const iface::ResultCode code = run.service->process(*run.request.transfer, definitionen, results);
  out << "process: " << codeText(code) << "\n";
  for (const vopa::hostsim::ResultEntry& entry : results.entries()) {
    const auto& record = entry.record;
    out << (entry.kind == vopa::hostsim::ResultKind::kFehler ? "Fehler" : "Hinweis") << "\t"
        << printable(record.getNutzdatenTicket()) << "\t" << printable(record.getFeld()) << "\t"
        << printable(record.getRegelId()) << "\t" << printable(record.getText()) << "\n";
  }
  return code;
}

// The exit status of a processing code: 1 for plausibility errors, 0 for none or hints only, 2
// for any other code.
int processExit(iface::ResultCode code) {
  if (code == iface::kVopaOk || code == iface::kVopaGlobalHinweise) return kExitSuccess;
  return code == iface::kVopaGlobalPruefFehler ? kExitPruefFehler : kExitFailure;
}

int process(const HostOptions& options, const PluginLibrary& plugin,
            const RecordingRegistrar& registrar, HostEnvironment& environment, std::ostream& out) {
  std::optional<ReadTransfer> run = readTransfer(options, plugin, registrar, environment, out);
  if (!run) return kExitFailure;
  return processExit(processTransfer(*run, out));
}

// The --out folder of one print. The plug-in's write check asks about each PDF's name while it
// processes the transfer, so the folder has to be there before the first PDF is written. Its
// missing levels are made as mkdir -p makes them, and removed again when no PDF went into the
// folder, so that a failed print leaves no empty folder behind.
class OutputFolder final {
 public:
  explicit OutputFolder(const std::string& folder) : levels_(folder) {
    if (!levels_.failedLevel().empty()) {
      failure_ = "cannot make the folder '" + levels_.failedLevel() +
                 "': " + systemReason(levels_.error());
    }
  }

  // A PDF went into the folder: the levels made stay, as mkdir -p leaves them.
  void keep() { levels_.keep(); }

  // The folder as the run holds it while the object lives, -1 when it could not be opened.
  int descriptor() const { return levels_.descriptor(); }

  // Why a level could not be made, with the system's reason; "" when none failed.
  const std::string& failure() const { return failure_; }

 private:
  vopa::print2::MadeFolders levels_;
  std::string failure_;
};

// Why no PDF can be written as the plug-in names it, with the system's reason, which the
// plug-in's write check does not give; "" when the host finds none.
std::string whyNoPdfIsWritten(const OutputFolder& folder, const vopa::print2::PdfTargets& targets,
                              const std::string& name) {
  if (!folder.failure().empty()) return folder.failure();
  return targets.whyNotWritable(targets.of(name));
}

// The plug-in's write check leaves out PDFs named after their tickets; the host checks them
// the same way once the processing has accepted the tickets, before they are printed. Answers
// why the first of them cannot be written, or "".
std::string whyATicketPdfCannotBeWritten(const OutputFolder& folder,
                                         const vopa::print2::PdfTargets& targets,
                                         std::string_view document) {
  if (!folder.failure().empty()) return folder.failure();
  for (const std::string& ticket : vopa::hostsim::readNutzdatenTickets(document)) {
    std::string why =
        whyNoPdfIsWritten(folder, targets, ticket.empty() ? "Uebertragungsprotokoll" : ticket);
    if (!why.empty()) return why;
  }
  return "";
}

// Reads and processes the transfer, then prints it (transform false) or writes its blocks with
// their PDFs (transform true). Processing errors do not stop the print: the host prints what it
// was given, and answers the processing's exit status when the print succeeds. The standard
// output of a transform is the document alone: its report goes to the error stream.
int print(const HostOptions& options, const PluginLibrary& plugin,
          const RecordingRegistrar& registrar, HostEnvironment& environment, bool transform,
          std::ostream& out, std::ostream& err) {
  std::ostream& report = transform ? err : out;
  std::optional<ReadTransfer> run = readTransfer(options, plugin, registrar, environment, report);
  if (!run) return kExitFailure;
  vopa::hostsim::Transfer& transfer = *run->request.transfer;
  vopa::hostsim::RequestFlags& request = transfer.getRequestFlags();
  request.vorschau = options.vorschau;
  request.fusstext = options.fusstext;
  std::optional<OutputFolder> folder;
  if (!transform) folder.emplace(options.outputDirectory);
  // The checks and the writes go through the folder held, not its path.
  const vopa::print2::PdfTargets targets(options.outputDirectory, options.argument,
                                         folder ? folder->descriptor() : -1);
  if (!transform) {
    request.pdfGewuenscht = true;
    request.pdfNachTicketBenannt = options.pdfNachTicket;
    request.pdfName = targets.requestedName(options.pdfName);
  }
  environment.setPdfTargets(&targets);
  struct Unset {
    HostEnvironment& environment;
    ~Unset() { environment.setPdfTargets(nullptr); }
  } unset{environment};
  vopa::print2::PrintEngine engine(targets);
  const iface::ResultCode processCode = processTransfer(*run, report);
  const int processed = processExit(processCode);
  if (processCode == vopa::util::kVopaPrintUngueltigerDateiPfad && folder) {
    // The check stops at the first name it cannot write, one block's of several.
    const std::string why = whyNoPdfIsWritten(*folder, targets, environment.lastNamedFile());
    if (!why.empty()) err << "lindmoor-host: " << printable(why) << "\n";
  }
  if (processed == kExitFailure) return kExitFailure;
  // After the processing, as the plug-in's own check: a ticket it refuses has stopped the run.
  if (folder && options.pdfNachTicket) {
    const std::string why = whyATicketPdfCannotBeWritten(*folder, targets, transfer.getDocument());
    if (!why.empty()) {
      err << "lindmoor-host: " << printable(why) << "\n";
      return kExitFailure;
    }
  }
  // The print value: tax numbers in their state's display form, tax office names.
  vopa::hostsim::SteuernummerDefinitionen definitionen;
  vopa::hostsim::PrintParameters printValue(definitionen);
  const iface::ResultCode code =
      transform ? run->service->transformNutzdaten(transfer, &printValue, engine)
                : run->service->print(transfer, &printValue, engine);
  report << (transform ? "transformNutzdaten: " : "print: ") << codeText(code) << "\n";
  if (!transform) {
    for (const std::string& file : engine.writtenFiles()) {
      out << "pdf: " << printable(file) << "\n";
    }
    if (!engine.writtenFiles().empty()) folder->keep();
    const vopa::print2::PrintEngine::FailedWrite& failed = engine.failedWrite();
    if (!failed.path.empty()) {
      err << "lindmoor-host: " << printable(failed.reason) << "\n";
    }
  }
  if (code != iface::kVopaOk) return kExitFailure;
  // The transfer goes on with its data part replaced, one document as it came: the blocks alone
  // would be several roots without a declaration.
  if (transform) transfer.writeTransformedDocument(out, run->request.blockNamespace);
  return processed;
}

int selectList(const HostOptions& options, const PluginLibrary& plugin,
               const RecordingRegistrar& registrar, HostEnvironment& environment, std::ostream& out,
               std::ostream& err) {
  const std::string dataset = chooseDataset(registrar, options.dataset, "");
  auto service = createService<iface::ISelectListService>(
      plugin, environment, requireService(registrar, dataset, iface::kServiceSelectList));
  std::string answer;
  const iface::ResultCode code = service->getSelectList(options.argument, answer);
  out << answer;
  if (!answer.empty() && answer.back() != '\n') out << "\n";
  if (code == iface::kVopaOk) return kExitSuccess;
  err << "lindmoor-host: getSelectList: " << codeText(code) << "\n";
  return kExitFailure;
}

int schema(const HostOptions& options, const PluginLibrary& plugin,
           const RecordingRegistrar& registrar, HostEnvironment& environment, std::ostream& out) {
  const std::string dataset = chooseDataset(registrar, options.dataset, "");
  auto resolver = createService<iface::ISchemaResolverServiceTh12>(
      plugin, environment, requireService(registrar, dataset, iface::kServiceSchemaResolver));
  resolver->setMode(options.mode);
  if (options.argument.empty()) {
    std::string nutzdaten = "(none)";
    std::string base = "(none)";
    resolver->getRootNutzdatenSchema(nutzdaten);
    resolver->getRootBaseSchema(base);
    out << "mode: " << resolver->getMode() << "\n"
        << "schema set: " << printable(resolver->getSchemaSetName()) << "\n"
        << "root Nutzdaten schema: " << printable(nutzdaten) << "\n"
        << "root base schema: " << printable(base) << "\n";
    return kExitSuccess;
  }
  const unsigned char* data = nullptr;
  std::uint32_t inflatedSize = 0;
  std::uint32_t compressedSize = 0;
  if (!resolver->resolve(options.argument, data, inflatedSize, compressedSize)) {
    throw HostFailure("the resolver knows no schema '" + options.argument + "' in mode " +
                      std::to_string(options.mode));
  }
  std::string text(inflatedSize, '\0');
  uLongf length = inflatedSize;
  if (data == nullptr ||
      ::uncompress(reinterpret_cast<Bytef*>(text.data()), &length, data, compressedSize) != Z_OK ||
      length != inflatedSize) {
    throw HostFailure("schema '" + options.argument + "' does not inflate to its stated size");
  }
  out << text;
  return kExitSuccess;
}

// Opens the plug-in of the options. A named one (--plugin, LINDMOOR_PLUGIN) is a path: a name
// without a "/" is a file in the working folder, which the loader would look for on its search
// path instead. When nobody named one and the host found none, the failure says where it looked
// and how to name one.
std::unique_ptr<PluginLibrary> openPlugin(const HostOptions& options,
                                          const PluginLocation& location) {
  const bool named = options.pluginNamed || !location.onSearchPath;
  const bool bare = options.pluginPath.find('/') == std::string::npos;
  try {
    return std::make_unique<PluginLibrary>(named && bare ? "./" + options.pluginPath
                                                         : options.pluginPath);
  } catch (const vopa::hostsim::PluginLoadError& e) {
    if (named) throw;
    throw HostFailure(e.what(), whereThePluginWasLookedFor(location));
  }
}

int run(const HostOptions& options, const PluginLocation& location, std::ostream& out,
        std::ostream& err) {
  vopa::hostsim::HostLogger::instance().setThreshold(options.logLevel);
  HostEnvironment environment;
  try {
    if (!options.settingsFile.empty()) {
      const std::string source = "settings file '" + options.settingsFile + "'";
      environment.settings().loadText(readInputFile(options.settingsFile, "settings file"), source);
    }
    for (const std::string& assignment : options.settingOverrides) {
      environment.settings().override(assignment);
    }
  } catch (const vopa::hostsim::SettingsError& e) {
    throw HostFailure(e.what());
  }
  // The library outlives every service made from it.
  const std::unique_ptr<PluginLibrary> library = openPlugin(options, location);
  const PluginLibrary& plugin = *library;
  RecordingRegistrar registrar;
  plugin.initialize(registrar);
  switch (options.command) {
    case Command::kRegistration:
      return dumpRegistration(plugin, registrar, out);
    case Command::kRead:
      return read(options, plugin, registrar, environment, out);
    case Command::kProcess:
      return process(options, plugin, registrar, environment, out);
    case Command::kPrint:
      return print(options, plugin, registrar, environment, false, out, err);
    case Command::kTransform:
      return print(options, plugin, registrar, environment, true, out, err);
    case Command::kSelectList:
      return selectList(options, plugin, registrar, environment, out, err);
    case Command::kSchema:
      return schema(options, plugin, registrar, environment, out);
    case Command::kHelp:
      break;
  }
  out << usageText();
  return kExitSuccess;
}

}  // namespace

int runLindmoorHost(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
  try {
    const PluginLocation location = locateDefaultPlugin();
    const HostOptions options = parseHostOptions(arguments, location.path);
    if (options.command == Command::kHelp) {
      out << usageText();
      return kExitSuccess;
    }
    return run(options, location, out, err);
  } catch (const UsageError& e) {
    err << "lindmoor-host: " << printable(e.what()) << "\n(see lindmoor-host --help)\n";
  } catch (const HostFailure& e) {
    err << "lindmoor-host: " << printable(e.what()) << "\n" << e.details();
  } catch (const UnreadableFile& e) {
    err << "lindmoor-host: " << printable(e.what()) << "\n";
  } catch (const vopa::hostsim::PluginLoadError& e) {
    err << "lindmoor-host: " << printable(e.what()) << "\n";
  } catch (const std::bad_alloc&) {
    err << "lindmoor-host: out of memory\n";
  } catch (const std::exception& e) {
    err << "lindmoor-host: the plug-in failed: " << printable(e.what()) << "\n";
  } catch (...) {
    err << "lindmoor-host: the plug-in failed with an unknown exception\n";
  }
  return kExitFailure;
}

}  // namespace vopa::hostcli
