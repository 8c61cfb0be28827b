#include "host/print2/PrintEngine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <utility>

#include "host/print2/EngineLog.h"
#include "host/print2/MadeFolders.h"
#include "host/print2/PdfRenderer.h"
#include "host/print2/PendingRemoval.h"
#include "host/print2/PrintDriver.h"
#include "host/print2/PrintException.h"
#include "host/print2/PrintNames.h"
#include "host/print2/PrintTemplate.h"

namespace vopa::print2 {
namespace {

namespace iface = plugin2::iface;

#define LM_RESULT_CODE(number, name, constant, meaning) \
  [[maybe_unused]] constexpr std::int32_t constant = number;
#include "util/ResultCodes.def"
#undef LM_RESULT_CODE

constexpr int kLogError = 4;

// The block's PDF name as a path of this system: the plug-in names files the Windows way and
// may leave the extension out (a ticket, a pattern without one). A bare file name goes into the
// output directory, a name with a directory stays as it is.
std::string localPath(const std::string& directory, std::string name) {
  for (char& c : name) c = c == '\\' ? '/' : c;
  name = withPdfExtension(std::move(name));
  if (directory.empty() || name.find('/') != std::string::npos) return name;
  return directory.back() == '/' ? directory + name : directory + "/" + name;
}

// The folder part of a path, "" for a bare name.
std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string withoutTrailingSlashes(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// A new file in the folder of `path` for its bytes until they are whole: beside it, so that the
// rename stays within one file system. Answers the descriptor or -1 with errno set; `name` is
// the file's name.
int createPartFile(const std::string& path, std::string& name) {
  static std::atomic<unsigned> made{0};
  const std::string folder = folderOf(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Not made from the PDF's name: a PDF named as long as the folder allows still gets one.
    name = (folder.empty() ? "" : folder + "/") + ".lindmoor-" + std::to_string(::getpid()) + "-" +
           std::to_string(made++) + ".pdf.part";
    const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0 || errno != EEXIST) return file;
  }
  errno = EEXIST;
  return -1;
}

// Writes every byte and syncs them, so that a PDF reported whole is whole after a power loss
// too. Answers 0 or the errno of the step that failed.
int writeAndSync(int file, const std::vector<unsigned char>& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t wrote = ::write(file, bytes.data() + done, bytes.size() - done);
    if (wrote >= 0) {
      done += static_cast<std::size_t>(wrote);
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return ::fsync(file) == 0 ? 0 : errno;
}

// Writes the bytes into the regular file at `path` itself, for a PDF the user may write in a
// folder that takes no new file from them. Never through a link, nor into a FIFO or a device.
int writeInPlace(const std::string& path, const std::vector<unsigned char>& bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return errno;
  struct stat status {};
  int error = 0;
  if (::fstat(file, &status) != 0) {
    error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    error = EISDIR;
  } else if (::ftruncate(file, 0) != 0) {
    error = errno;
  } else {
    error = writeAndSync(file, bytes);
  }
  if (::close(file) != 0 && error == 0) error = errno;
  return error;
}

// Whether the folder takes no new file from this user, or no rename over the file there (one of
// another user in a folder with the sticky bit).
bool refusedToThisUser(int error) { return error == EACCES || error == EPERM; }

}  // namespace

// Writes the bytes to a new file and renames it to `path` once they are all there, replacing
// what stands at that name, a link too, never what a link leads to. The new file takes the mode
// of the regular file it replaces, so that a reprint shows the PDF to no one the earlier one was
// kept from. A folder that takes no new file, while the PDF there may be written, gets the PDF
// written in place. The levels of the output folder that another run removed after the check
// are made again. Answers 0 or the errno of the step that failed; the new file is removed then,
// so that what stood at `path` stays as it was and no partial PDF is left.
int PrintEngine::writeWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
  struct stat earlier {};
  const bool replacesFile = ::lstat(path.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode);
  const bool inOutputFolder =
      !outputDirectory_.empty() &&
      withoutTrailingSlashes(folderOf(path)) == withoutTrailingSlashes(outputDirectory_);
  std::string part;
  std::unique_ptr<MadeFolders> remade;
  int file = createPartFile(path, part);
  // A run that failed beside this one may remove a level it made while this one is about to
  // write into it.
  for (int attempt = 0; file < 0 && errno == ENOENT && inOutputFolder && attempt < 8; ++attempt) {
    remade = std::make_unique<MadeFolders>(outputDirectory_);
    file = createPartFile(path, part);
  }
  if (file < 0) {
    const int error = errno;
    if (replacesFile && refusedToThisUser(error)) return writeInPlace(path, bytes);
    return error;
  }
  const PendingRemoval pending(part, PendingRemoval::Kind::kFile);
  int error = 0;
  if (replacesFile && ::fchmod(file, earlier.st_mode & 0777) != 0) error = errno;
  if (error == 0) error = writeAndSync(file, bytes);
  if (::close(file) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(part.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) {
    if (remade) remade->keep();
    return 0;
  }
  ::unlink(part.c_str());
  if (replacesFile && refusedToThisUser(error)) return writeInPlace(path, bytes);
  return error;
}

std::string withPdfExtension(std::string name) {
  std::string extension = name.size() >= 4 ? name.substr(name.size() - 4) : "";
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension != ".pdf") name += ".pdf";
  return name;
}

PrintEngine::PrintEngine(std::string outputDirectory)
    : outputDirectory_(std::move(outputDirectory)) {}

std::string PrintEngine::pathOf(const std::string& pdfName) const {
  return localPath(outputDirectory_, pdfName);
}

iface::ResultCode PrintEngine::print(iface::ITransfer& transfer, iface::IPrintDaten& daten,
                                     ObjectFactory& factory, const iface::PropertyList&,
                                     const std::string& pageDescription, bool,
                                     std::vector<unsigned char>* pdf, bool) {
  PrintTemplate printTemplate;
  try {
    printTemplate = parsePrintTemplate(pageDescription);
  } catch (const TemplateError& e) {
    logEngine(kLogError, e.what());
    return kVopaPrintInitialisierungFehlerhaft;
  }
  const std::int32_t mode =
      transfer.getRequestFlags().isVorschau() ? kPrintModePreview : kPrintModeLive;
  PrintDocument document;
  try {
    document = layOutBlock(printTemplate, daten, factory, mode);
  } catch (const PrintException& e) {
    logEngine(kLogError, "Druck abgebrochen: " + e.getMessage() + " (" + e.getSourceFile() + ":" +
                             std::to_string(e.getLine()) + ")");
    return kVopaPrintAbbruchGenerierung;
  }
  std::vector<unsigned char> bytes;
  try {
    bytes = renderPdf(document);
  } catch (const RenderError& e) {
    logEngine(kLogError, e.what());
    return kVopaPrintInternerFehler;
  }
  if (pdf != nullptr) {
    *pdf = std::move(bytes);
    return kVopaOk;
  }
  const std::string name = daten.getPdfName();
  if (name.empty()) {
    logEngine(kLogError, "Kein Dateiname fuer das PDF des Nutzdatenblocks angegeben");
    return kVopaPrintUngueltigerDateiPfad;
  }
  const std::string path = pathOf(name);
  if (const int error = writeWhole(path, bytes); error != 0) {
    logEngine(kLogError, "PDF-Datei kann nicht geschrieben werden: " + path);
    failedWrite_ = {path, error};
    return kVopaPrintUngueltigerDateiPfad;
  }
  written_.push_back(path);
  return kVopaOk;
}

}  // namespace vopa::print2
