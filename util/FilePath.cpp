#include "util/FilePath.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "util/ResultCodes.h"
#include "util/exception/VopaException.h"
#include "util/platform/FileSystem.h"

namespace vopa::util {
namespace {

using exception::VopaException;

constexpr std::size_t kMaxShortPath = 260;  // longer paths take the UTF-16 query
constexpr std::size_t kMaxFullPath = 32767;
constexpr std::size_t kMaxExecutableBuffer = 5242880;
constexpr std::size_t kModuleBufferStep = 25;
constexpr std::ptrdiff_t kNone = -1;

// The system errors that only say the file is not there.
constexpr std::uint32_t kNotFoundErrors[] = {
    platform::kErrorFileNotFound, platform::kErrorPathNotFound, platform::kErrorInvalidDrive,
    platform::kErrorNotReady,     platform::kErrorBadNetPath,   platform::kErrorInvalidParameter,
    platform::kErrorInvalidName,  platform::kErrorBadPathName,
};

// Anchors "this library" for getModulePath(nullptr).
const char kModuleAnchor = 0;

std::string withBackslashes(std::string text) {
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

std::ptrdiff_t toIndex(std::size_t position) {
  return position == std::string::npos ? kNone : static_cast<std::ptrdiff_t>(position);
}

// Index after the last ":" or "\", 0 when there is none.
std::size_t fileNameStart(const std::string& path) {
  const std::size_t separator = path.find_last_of(":\\");
  return separator == std::string::npos ? 0 : separator + 1;
}

// The dot that starts the extension: the last one in the file name, unless the file name
// is "." or "..".
std::ptrdiff_t extensionDot(const std::string& path) {
  const std::size_t start = fileNameStart(path);
  const std::string_view name = std::string_view(path).substr(start);
  if (name == "." || name == "..") return kNone;
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < start) return kNone;
  return static_cast<std::ptrdiff_t>(dot);
}

// Index of the separator that ends the root of the path, -1 when it has none.
std::ptrdiff_t rootPosition(const std::string& path) {
  if (path.size() > 4 && path[0] == '\\' && path[1] == '\\') {
    const std::size_t server = path.find('\\', 2);
    if (server == std::string::npos) return kNone;
    const std::size_t share = path.find('\\', server + 1);
    return share != std::string::npos ? toIndex(share) : toIndex(path.size() - 1);
  }
  if (path.size() <= 2) return !path.empty() && path[0] == '\\' ? 0 : kNone;
  if (path[1] == ':' && path[2] == '\\') return 2;
  return path[0] == '\\' ? 0 : kNone;
}

// Asks a file-name service that truncates like the original platform's: while the answer
// fills the buffer, grow it and ask again. The empty text when an error remains.
template <typename Query, typename Grow>
std::string readFileName(Query query, std::size_t size, Grow grow) {
  std::vector<char> buffer(size);
  std::uint32_t error = 0;
  std::size_t length = query(buffer.data(), buffer.size(), error);
  while (length == buffer.size() && error == platform::kErrorInsufficientBuffer) {
    const std::size_t next = grow(buffer.size());
    if (next == 0) break;
    buffer.assign(next, '\0');
    length = query(buffer.data(), buffer.size(), error);
  }
  if (error != 0 || length == 0) return {};
  return std::string(buffer.data(), length);
}

std::string decimal(std::uint32_t code) { return std::to_string(code); }

// A directory the system names; throws kVopaGlobalDateiNichtGefunden with `failure` and the
// system error.
FilePath systemDirectory(bool (*query)(std::string&, std::uint32_t&), const char* failure) {
  std::string directory;
  std::uint32_t error = 0;
  if (!query(directory, error)) {
    throw VopaException(kVopaGlobalDateiNichtGefunden,
                        std::string(failure) + ", Systemfehlercode " + decimal(error));
  }
  return FilePath(directory);
}

}  // namespace

FilePath::FilePath(const std::string& text) : path_(withBackslashes(text)) {}

FilePath::FilePath(const char* text)
    : path_(text == nullptr ? std::string() : withBackslashes(text)) {}

FilePath::FilePath(SpecialDirectory directory) {
  if (directory == SpecialDirectory::TEMP_DIRECTORY) {
    *this = getTempDirectory();
  } else if (directory == SpecialDirectory::CURRENT_DIRECTORY) {
    *this = getCurrentDirectory();
  }
}

FilePath& FilePath::assign(const std::string& text) {
  path_ = withBackslashes(text);
  return *this;
}

FilePath& FilePath::assign(const char* text) {
  path_ = text == nullptr ? std::string() : withBackslashes(text);
  return *this;
}

void FilePath::normalize() { std::replace(path_.begin(), path_.end(), '/', '\\'); }

FilePath& FilePath::operator+=(const FilePath& other) {
  path_ += other.path_;
  return *this;
}

FilePath& FilePath::operator+=(const std::string& text) { return *this += FilePath(text); }

FilePath& FilePath::operator+=(const char* text) { return *this += FilePath(text); }

FilePath& FilePath::operator+=(char c) { return *this += FilePath(std::string(1, c)); }

FilePath& FilePath::operator/=(const FilePath& other) {
  if (!path_.empty() && !other.path_.empty() && path_.back() != '\\' &&
      other.path_.front() != '\\') {
    path_ += '\\';
  }
  path_ += other.path_;
  return *this;
}

FilePath& FilePath::operator/=(const std::string& text) { return *this /= FilePath(text); }

FilePath& FilePath::operator/=(const char* text) { return *this /= FilePath(text); }

void FilePath::split(FilePath& directory, FilePath& stem, FilePath& extension) const {
  directory.path_.clear();
  stem.path_.clear();
  extension.path_.clear();
  if (path_.empty()) return;

  std::size_t driveMarker = 0;
  if (const std::size_t colon = path_.find(':'); colon != std::string::npos) {
    driveMarker = colon + 1 < path_.size() && path_[colon + 1] == '\\' ? colon + 1 : colon;
  }
  const std::size_t start = fileNameStart(path_);
  const std::ptrdiff_t dot = extensionDot(path_);
  if (dot == kNone) {
    stem.path_ = path_.substr(start);
  } else {
    const auto dotIndex = static_cast<std::size_t>(dot);
    extension.path_ = path_.substr(dotIndex);
    stem.path_ = path_.substr(start, dotIndex - start);
  }
  if (start > 0) {
    // A root separator such as the one of "D:\" stays with the directory.
    directory.path_ = path_.substr(0, driveMarker < start - 1 ? start - 1 : start);
  }
  if (path_.back() == '\\' && (directory.path_.empty() || directory.path_.back() != '\\')) {
    stem.path_ = ".";
  }
}

FilePath FilePath::extension() const {
  FilePath directory, stem, extension;
  split(directory, stem, extension);
  return extension;
}

FilePath FilePath::stem() const {
  FilePath directory, stem, extension;
  split(directory, stem, extension);
  return stem;
}

FilePath FilePath::filename() const {
  FilePath directory, stem, extension;
  split(directory, stem, extension);
  return stem += extension;
}

FilePath& FilePath::removeFileName() {
  if (!path_.empty() && path_.back() == '\\') path_ += '.';
  const std::size_t separator = path_.find_last_of(":\\");
  if (separator == std::string::npos) {
    path_.clear();
    return *this;
  }
  const std::ptrdiff_t root = rootPosition(path_);
  if (root != kNone && root >= static_cast<std::ptrdiff_t>(separator)) {
    path_.resize(static_cast<std::size_t>(root) + 1);
  } else {
    path_.resize(separator);
  }
  return *this;
}

FilePath FilePath::parentPath() const {
  FilePath parent(*this);
  return parent.removeFileName();
}

std::ptrdiff_t FilePath::extensionPosition() const { return extensionDot(path_); }

FilePath& FilePath::replaceExtension(const std::string& newExtension) {
  std::string extension = withBackslashes(newExtension);
  if (!extension.empty() && extension.front() != '.') extension.insert(0, 1, '.');
  const std::ptrdiff_t dot = extensionDot(path_);
  if (dot != kNone) path_.resize(static_cast<std::size_t>(dot));
  path_ += extension;
  return *this;
}

PathKind FilePath::pathKind() const {
  if (path_.size() > 2 && path_[0] == '\\' && path_[1] == '\\') {
    return path_[2] == '?' || path_[2] == '.' ? PathKind::EXTENDED_OR_DEVICE : PathKind::UNC;
  }
  const char drive = path_.empty() ? '\0' : path_[0];
  const bool asciiLetter = (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
  if (path_.size() > 2 && asciiLetter && path_[1] == ':' && path_[2] == '\\') {
    return PathKind::DRIVE_ABSOLUTE;
  }
  return PathKind::RELATIVE;
}

FilePath FilePath::canonical(const FilePath& path) {
  if (path.path_.empty()) return getCurrentDirectory();
  std::string absolute;
  if (!platform::fullPath(path.path_, kMaxFullPath, absolute)) {
    throw VopaException(kVopaGlobalDateizugriffVerweigert,
                        "Der Dateipfad von \"" + path.path_ + "\" konnte nicht kanonisiert werden");
  }
  return FilePath(absolute);
}

std::u16string FilePath::toWidePath(const FilePath& path) {
  FilePath extended = canonical(path);
  if (extended.path_.compare(0, 2, "\\\\") != 0) extended.path_.insert(0, "\\\\?\\");
  std::u16string wide;
  std::uint32_t error = 0;
  if (!platform::toWide(extended.path_, wide, error)) {
    throw VopaException(kVopaGlobalUnknown, "Fehler bei der Pfadkonvertierung von " + path.path_ +
                                      " nach UTF-16, Systemfehlercode " + decimal(error));
  }
  return wide;
}

FilePath operator+(const FilePath& left, const FilePath& right) { return FilePath(left) += right; }
FilePath operator+(const FilePath& left, const std::string& right) {
  return FilePath(left) += right;
}
FilePath operator+(const FilePath& left, const char* right) { return FilePath(left) += right; }
FilePath operator+(const FilePath& left, char right) { return FilePath(left) += right; }
FilePath operator/(const FilePath& left, const FilePath& right) { return FilePath(left) /= right; }
FilePath operator/(const FilePath& left, const std::string& right) {
  return FilePath(left) /= right;
}
FilePath operator/(const FilePath& left, const char* right) { return FilePath(left) /= right; }

bool operator==(const FilePath& left, const FilePath& right) {
  return left.string() == right.string();
}
bool operator==(const FilePath& left, const std::string& right) { return left == FilePath(right); }
bool operator==(const FilePath& left, const char* right) { return left == FilePath(right); }

std::ostream& operator<<(std::ostream& out, const FilePath& path) { return out << path.string(); }

std::string fromWidePath(const char16_t* path) {
  if (path == nullptr) return {};
  std::string narrow;
  bool unmappable = false;
  std::uint32_t error = 0;
  if (!platform::fromWide(path, narrow, unmappable, error)) {
    if (unmappable) {
      throw VopaException(kVopaGlobalDateiNichtGefunden,
                          "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht "
                          "vorhanden sind");
    }
    throw VopaException(
        kVopaGlobalUnknown,
        "Fehler bei der Pfadkonvertierung von Unicode- nach Multibyte-Encoding" + decimal(error));
  }
  return narrow;
}

FileStatus getFileStatus(const FilePath& path) {
  bool isDirectory = false;
  std::uint32_t error = 0;
  const bool known =
      path.string().size() <= kMaxShortPath
          ? platform::fileAttributes(path.string(), isDirectory, error)
          : platform::fileAttributesWide(FilePath::toWidePath(path).c_str(), isDirectory, error);
  if (known) return isDirectory ? FileStatus::DIRECTORY : FileStatus::REGULAR_FILE;
  if (std::find(std::begin(kNotFoundErrors), std::end(kNotFoundErrors), error) !=
      std::end(kNotFoundErrors)) {
    return FileStatus::NOT_FOUND;
  }
  throw VopaException(kVopaGlobalDateizugriffVerweigert, "Die Dateiattribute von " + path.string() +
                                         " konnten nicht gelesen werden, Systemfehlercode " +
                                         decimal(error));
}

bool fileExists(const FilePath& path) { return getFileStatus(path) != FileStatus::NOT_FOUND; }

FilePath getCurrentDirectory() {
  return systemDirectory(platform::currentDirectory,
                         "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln");
}

FilePath getTempDirectory() {
  return systemDirectory(platform::tempDirectory,
                         "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln");
}

FilePath getExecutablePath() {
  return FilePath(readFileName(
      [](char* buffer, std::size_t size, std::uint32_t& error) {
        return platform::moduleFileName(nullptr, buffer, size, error);
      },
      kMaxShortPath, [](std::size_t size) { return size < kMaxExecutableBuffer ? size * 2 : 0; }));
}

FilePath getModulePath(const void* address) {
  const platform::ModuleHandle module =
      platform::moduleContaining(address != nullptr ? address : &kModuleAnchor);
  if (module == nullptr) return FilePath();
  return FilePath(readFileName(
      [module](char* buffer, std::size_t size, std::uint32_t& error) {
        return platform::moduleFileName(module, buffer, size, error);
      },
      kModuleBufferStep, [](std::size_t size) { return size + kModuleBufferStep; }));
}

FilePath getModuleDirectory(const void* address) { return getModulePath(address).parentPath(); }

std::string libraryFileName(const std::string& baseName) { return baseName + ".dll"; }

}  // namespace vopa::util
