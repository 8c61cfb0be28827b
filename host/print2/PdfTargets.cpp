#include "host/print2/PdfTargets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "host/print2/MadeFolders.h"
#include "host/print2/PendingRemoval.h"
#include "host/print2/PrintEngine.h"

namespace vopa::print2 {
namespace {

std::string reasonOf(int error) { return std::generic_category().message(error); }

// The folder part of a path, "" for a bare name, "/" for a name in the root.
std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The folder as the system opens it: "" is the working one.
std::string openable(const std::string& folder) { return folder.empty() ? "." : folder; }

std::string withoutTrailingSlashes(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

bool sameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether the folder part names the output folder: as written, or as the same folder on disk.
bool isTheFolder(const std::string& part, const std::string& folder) {
  if (withoutTrailingSlashes(openable(part)) == withoutTrailingSlashes(openable(folder))) {
    return true;
  }
  struct stat one {};
  struct stat other {};
  return ::stat(openable(part).c_str(), &one) == 0 &&
         ::stat(openable(folder).c_str(), &other) == 0 && sameFile(one, other);
}

// Whether the file at `path` (a link itself, not what it leads to) is the transfer file or the
// file a link of that name leads to.
bool isTheTransfer(const struct stat& there, const std::string& transfer) {
  if (transfer.empty()) return false;
  struct stat file {};
  struct stat link {};
  return (::stat(transfer.c_str(), &file) == 0 && sameFile(there, file)) ||
         (::lstat(transfer.c_str(), &link) == 0 && sameFile(there, link));
}

// The file's name in its folder: what follows the last slash.
std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Why a PDF neither replaces nor is written into what stands at its name, which opening would
// wake or start; "" for a file, a link or a folder.
std::string noFileStandsAt(const std::string& path, mode_t mode) {
  const char* what = S_ISFIFO(mode)                   ? "a FIFO"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode)                 ? "a socket"
                                                      : nullptr;
  return what == nullptr ? "" : cannotWritePdf(path, std::string(what) + " stands at its name");
}

std::string danglingLink(const std::string& path) {
  return cannotWritePdf(path, "a link that leads nowhere stands at its name");
}

std::string transferKept(const std::string& path, const std::string& transfer) {
  return cannotWritePdf(path, "it is the transfer file '" + transfer + "', which a print keeps");
}

// Syncs the folder, so that a name put into it is there after a power loss too. Answers 0 or
// the errno; a folder that cannot be synced (EINVAL) counts as synced.
int syncHeld(int folder) { return ::fsync(folder) == 0 || errno == EINVAL ? 0 : errno; }

// A new file beside the PDF `name` in `folder` (as openat takes them) for its bytes until they
// are whole: beside it, so that the rename stays within one file system. It is made with no
// bit beyond `mode`, so that it is never more open than the PDF it becomes. Answers the
// descriptor or -1 with errno set; `part` is the file's name as `name` is given.
int createPartFile(int folder, const std::string& name, mode_t mode, std::string& part) {
  static std::atomic<unsigned> made{0};
  const std::string in = folderOf(name);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Not made from the PDF's name: a PDF named as long as the folder allows still gets one.
    part = (in.empty()  ? ""
            : in == "/" ? "/"
                        : in + "/") +
           ".lindmoor-" + std::to_string(::getpid()) + "-" + std::to_string(made++) + ".pdf.part";
    const int file = ::openat(folder, part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file >= 0 || errno != EEXIST) return file;
  }
  errno = EEXIST;
  return -1;
}

// Reserves the bytes' size in the file, so that a size limit or a full disk fails before the
// first byte is written. Answers 0 or the errno.
int reserve(int file, std::size_t size) {
  if (size == 0) return 0;
  return ::posix_fallocate(file, 0, static_cast<off_t>(size));
}

// Writes every byte from the file's start and syncs them, so that a PDF reported whole is whole
// after a power loss too. Answers 0 or the errno of the step that failed.
int writeAndSync(int file, const std::vector<unsigned char>& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t wrote =
        ::pwrite(file, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (wrote >= 0) {
      done += static_cast<std::size_t>(wrote);
    } else if (errno != EINTR) {
      return errno;
    }
  }
  if (::ftruncate(file, static_cast<off_t>(bytes.size())) != 0) return errno;
  return ::fsync(file) == 0 ? 0 : errno;
}

// Whether the folder takes no new file from this user, or no rename over the file there (one of
// another user in a folder with the sticky bit).
bool refusedToThisUser(int error) { return error == EACCES || error == EPERM; }

}  // namespace

std::string withPdfExtension(std::string name) {
  std::string extension = name.size() >= 4 ? name.substr(name.size() - 4) : "";
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension != ".pdf") name += ".pdf";
  return name;
}

std::string cannotWritePdf(const std::string& path, const std::string& why) {
  return "cannot write the PDF '" + path + "': " + why;
}

PdfTargets::PdfTargets(std::string folder, std::string transfer, int folderDescriptor)
    : folder_(std::move(folder)), transfer_(std::move(transfer)), held_(folderDescriptor) {}

PdfTargets::Place PdfTargets::placeOf(const Target& target) const {
  return held_ >= 0 ? Place{held_, target.name.c_str()} : Place{AT_FDCWD, target.path.c_str()};
}

int PdfTargets::syncFolder(const Target& target) const {
  if (held_ >= 0) return syncHeld(held_);
  const int folder =
      ::open(openable(folderOf(target.path)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return errno;
  const int error = syncHeld(folder);
  ::close(folder);
  return error;
}

std::string PdfTargets::requestedName(const std::string& pdfName) const {
  const std::string name = !pdfName.empty()
                               ? withPdfExtension(pdfName)
                               : std::filesystem::path(transfer_).stem().string() + ".pdf";
  return (std::filesystem::path(folder_) / name).string();
}

PdfTargets::Target PdfTargets::of(const std::string& pdfName) const {
  std::string name = pdfName;
  for (char& c : name) c = c == '\\' ? '/' : c;
  name = withPdfExtension(std::move(name));
  Target target;
  if (name.find('/') == std::string::npos) {
    target.path = folder_.empty()         ? name
                  : folder_.back() == '/' ? folder_ + name
                                          : folder_ + "/" + name;
  } else {
    target.path = name;
    if (!isTheFolder(folderOf(name), folder_)) {
      target.refusal =
          cannotWritePdf(name, "it lies outside the --out folder '" + openable(folder_) + "'");
      return target;
    }
  }
  target.name = nameOf(target.path);
  const Place place = placeOf(target);
  struct stat there {};
  if (::fstatat(place.folder, place.name, &there, AT_SYMLINK_NOFOLLOW) == 0 &&
      isTheTransfer(there, transfer_)) {
    target.refusal = transferKept(target.path, transfer_);
    target.isTransfer = true;
  }
  return target;
}

std::string PdfTargets::whyTheFolderTakesNoPdf() const {
  // "/." asks for the folder itself: a file in its place answers "Not a directory".
  const int error = held_ >= 0 ? ::faccessat(held_, ".", W_OK | X_OK, AT_EACCESS)
                               : ::faccessat(AT_FDCWD, (openable(folder_) + "/.").c_str(),
                                             W_OK | X_OK, AT_EACCESS);
  if (error != 0) {
    return "cannot write a PDF into the folder '" + openable(folder_) + "': " + reasonOf(errno);
  }
  return "";
}

std::string PdfTargets::whyNotWritable(const Target& target) const {
  if (!target.refusal.empty()) return target.refusal;
  const Place place = placeOf(target);
  struct stat there {};
  if (::fstatat(place.folder, place.name, &there, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) return cannotWritePdf(target.path, reasonOf(errno));
    return whyTheFolderTakesNoPdf();
  }
  if (S_ISLNK(there.st_mode)) {
    struct stat led {};
    if (::fstatat(place.folder, place.name, &led, 0) != 0) return danglingLink(target.path);
    return whyTheFolderTakesNoPdf();
  }
  if (S_ISDIR(there.st_mode)) return cannotWritePdf(target.path, reasonOf(EISDIR));
  if (S_ISREG(there.st_mode)) {
    // As the plug-in's write check opens it: for reading and writing.
    if (::faccessat(place.folder, place.name, R_OK | W_OK, AT_EACCESS) != 0) {
      return cannotWritePdf(target.path, reasonOf(errno));
    }
    return "";
  }
  return noFileStandsAt(target.path, there.st_mode);
}

bool PdfTargets::standsAt(const Target& target) const {
  if (!target.refusal.empty()) return target.isTransfer;
  const Place place = placeOf(target);
  struct stat there {};
  return ::fstatat(place.folder, place.name, &there, AT_SYMLINK_NOFOLLOW) == 0 &&
         !S_ISLNK(there.st_mode);
}

namespace {

// Writes the bytes into the regular file at `path` itself, for a PDF the user may write in a
// folder that takes no new file from them. Never through a link, nor into a FIFO or a device.
// The size is reserved first and the ending signals are held, so that a failure leaves the
// earlier PDF as it was and only a kill -9 or a power loss can leave it partial.
int writeInPlace(int folder, const char* name, const std::string& transfer,
                 const std::vector<unsigned char>& bytes) {
  const HeldEndingSignals held;
  const int file =
      ::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return errno;
  struct stat status {};
  int error = 0;
  if (::fstat(file, &status) != 0) {
    error = errno;
  } else if (!S_ISREG(status.st_mode) || isTheTransfer(status, transfer)) {
    error = EISDIR;
  } else if ((error = reserve(file, bytes.size())) != 0) {
    // A reservation that failed midway may have grown the file.
    if (::ftruncate(file, status.st_size) != 0) error = errno;
  } else {
    error = writeAndSync(file, bytes);
  }
  if (::close(file) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

std::string PdfTargets::write(const Target& target, const std::vector<unsigned char>& bytes) const {
  if (!target.refusal.empty()) return target.refusal;
  const std::string& path = target.path;
  const Place place = placeOf(target);
  struct stat earlier {};
  const bool there = ::fstatat(place.folder, place.name, &earlier, AT_SYMLINK_NOFOLLOW) == 0;
  if (there && S_ISLNK(earlier.st_mode)) {
    struct stat led {};
    if (::fstatat(place.folder, place.name, &led, 0) != 0) return danglingLink(path);
  }
  if (there && isTheTransfer(earlier, transfer_)) return transferKept(path, transfer_);
  if (there) {
    if (std::string why = noFileStandsAt(path, earlier.st_mode); !why.empty()) return why;
  }
  const bool replacesFile = there && S_ISREG(earlier.st_mode);
  // Never more open than the file it replaces, from its first moment: another user who could
  // open it before it is narrowed would keep reading it.
  const mode_t mode = replacesFile ? earlier.st_mode & 0666 : 0666;
  const auto inPlace = [&]() {
    const int error = writeInPlace(place.folder, place.name, transfer_, bytes);
    return error == 0 ? "" : cannotWritePdf(path, reasonOf(error));
  };
  std::string part;
  std::unique_ptr<MadeFolders> remade;
  std::optional<PendingRemoval> pending;
  int file = -1;
  int error = 0;
  {
    // A signal between the part file's creation and its registration would leave it behind.
    const HeldEndingSignals held;
    file = createPartFile(place.folder, place.name, mode, part);
    // A run that failed beside this one may remove a level it made while this one is about to
    // write into it; a folder held is no other run's to remove.
    for (int attempt = 0;
         file < 0 && errno == ENOENT && held_ < 0 && !folder_.empty() && attempt < 8; ++attempt) {
      remade = std::make_unique<MadeFolders>(folder_);
      file = createPartFile(place.folder, place.name, mode, part);
    }
    error = file < 0 ? errno : 0;
    if (file >= 0) pending.emplace(place.folder, part);
  }
  if (file < 0) {
    if (replacesFile && refusedToThisUser(error)) return inPlace();
    return cannotWritePdf(path, reasonOf(error));
  }
  // The new file takes the mode of the regular file it replaces, the bits the umask took
  // included, so that a reprint shows the PDF to no one the earlier one was kept from.
  if (replacesFile && ::fchmod(file, earlier.st_mode & 0777) != 0) error = errno;
  if (error == 0) error = reserve(file, bytes.size());
  if (error == 0) error = writeAndSync(file, bytes);
  if (::close(file) != 0 && error == 0) error = errno;
  if (error == 0 && ::renameat(place.folder, part.c_str(), place.folder, place.name) != 0) {
    error = errno;
  }
  if (error == 0) {
    if (remade) remade->keep();
    const int synced = syncFolder(target);
    return synced == 0 ? "" : cannotWritePdf(path, reasonOf(synced));
  }
  ::unlinkat(place.folder, part.c_str(), 0);
  if (replacesFile && refusedToThisUser(error)) return inPlace();
  return cannotWritePdf(path, reasonOf(error));
}

}  // namespace vopa::print2
