#include "util/platform/FileSystem.h"

#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <dlfcn.h>
#include <iconv.h>
#include <limits.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vopa::util::platform {
namespace {

struct ErrnoMapping {
  int errnoValue;
  std::uint32_t systemError;
};

constexpr std::array<ErrnoMapping, 13> kErrnoMappings{{
    {ENOENT, kErrorFileNotFound},
    {ENOTDIR, kErrorPathNotFound},
    {EACCES, kErrorAccessDenied},
    {EPERM, kErrorAccessDenied},
    {ENODEV, kErrorNotReady},
    {ENXIO, kErrorNotReady},
    {EINVAL, kErrorInvalidParameter},
    {ERANGE, kErrorInsufficientBuffer},
    {ENAMETOOLONG, kErrorInvalidName},
    {EILSEQ, kErrorNoUnicodeTranslation},
    {ENOMEM, 8},    // not enough memory
    {EIO, 1117},    // I/O device error
    {ELOOP, 1921},  // the name cannot be resolved
}};

bool statAttributes(const std::string& path, bool& isDirectory, std::uint32_t& error) {
  struct stat info {};
  if (::stat(nativePath(path).c_str(), &info) != 0) {
    error = systemErrorFromErrno(errno);
    return false;
  }
  isDirectory = S_ISDIR(info.st_mode);
  return true;
}

const char* utf16Name() {
  return std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
}

// Converts with iconv; false with the errno of the failure.
bool convert(const char* to, const char* from, const char* input, std::size_t inputBytes,
             std::vector<char>& output, int& failure) {
  iconv_t cd = ::iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    failure = errno;
    return false;
  }
  output.assign(inputBytes * 2 + 4, '\0');
  char* in = const_cast<char*>(input);  // iconv's interface lacks the const
  std::size_t inLeft = inputBytes;
  char* out = output.data();
  std::size_t outLeft = output.size();
  const std::size_t rc = ::iconv(cd, &in, &inLeft, &out, &outLeft);
  failure = rc == static_cast<std::size_t>(-1) ? errno : 0;
  ::iconv_close(cd);
  output.resize(output.size() - outLeft);
  return failure == 0;
}

}  // namespace

std::string nativePath(const std::string& path) {
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

std::uint32_t systemErrorFromErrno(int errnoValue) {
  for (const auto& mapping : kErrnoMappings) {
    if (mapping.errnoValue == errnoValue) return mapping.systemError;
  }
  return kErrorGenFailure;
}

bool currentDirectory(std::string& directory, std::uint32_t& error) {
  std::vector<char> buffer(PATH_MAX);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) {
      error = systemErrorFromErrno(errno);
      return false;
    }
    buffer.resize(buffer.size() * 2);
  }
  directory = buffer.data();
  return true;
}

bool tempDirectory(std::string& directory, std::uint32_t& error) {
  const char* fromEnvironment = std::getenv("TMPDIR");
  directory = fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : "/tmp";
  if (directory.back() != '/') directory += '/';
  error = 0;
  return true;
}

bool fullPath(const std::string& path, std::size_t maxLength, std::string& absolute) {
  std::string native = nativePath(path);
  if (native.find('\0') != std::string::npos) return false;
  if (native.empty() || native.front() != '/') {
    std::string cwd;
    std::uint32_t error = 0;
    if (!currentDirectory(cwd, error)) return false;
    native = cwd + "/" + native;
  }
  std::vector<std::string> parts;
  std::size_t begin = 0;
  while (begin <= native.size()) {
    const std::size_t end = std::min(native.find('/', begin), native.size());
    const std::string part = native.substr(begin, end - begin);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    begin = end + 1;
  }
  std::string result;
  for (const auto& part : parts) result += "/" + part;
  if (result.empty() || native.back() == '/') result += '/';
  if (result.size() > maxLength) return false;
  absolute = result;
  return true;
}

bool fileAttributes(const std::string& path, bool& isDirectory, std::uint32_t& error) {
  return statAttributes(path, isDirectory, error);
}

bool regularFileSize(const std::string& path, bool& isRegular, std::uint64_t& size,
                     std::uint32_t& error) {
  struct stat info {};
  if (::stat(nativePath(path).c_str(), &info) != 0) {
    error = systemErrorFromErrno(errno);
    return false;
  }
  isRegular = S_ISREG(info.st_mode);
  size = isRegular ? static_cast<std::uint64_t>(info.st_size) : 0;
  return true;
}

bool fileAttributesWide(const char16_t* path, bool& isDirectory, std::uint32_t& error) {
  std::string narrow;
  bool unmappable = false;
  if (!fromWide(path, narrow, unmappable, error)) return false;
  constexpr std::string_view kExtendedPrefix = "\\\\?\\";
  if (narrow.compare(0, kExtendedPrefix.size(), kExtendedPrefix) == 0) {
    narrow.erase(0, kExtendedPrefix.size());
  }
  return statAttributes(narrow, isDirectory, error);
}

bool toWide(const std::string& narrow, std::u16string& wide, std::uint32_t& error) {
  std::vector<char> bytes;
  int failure = 0;
  if (!convert(utf16Name(), "UTF-8", narrow.data(), narrow.size(), bytes, failure)) {
    error = systemErrorFromErrno(failure);
    return false;
  }
  wide.assign(bytes.size() / 2, u'\0');
  std::memcpy(wide.data(), bytes.data(), wide.size() * 2);
  return true;
}

bool fromWide(const std::u16string& wide, std::string& narrow, bool& unmappable,
              std::uint32_t& error) {
  std::vector<char> bytes;
  int failure = 0;
  unmappable = false;
  if (!convert("UTF-8", utf16Name(), reinterpret_cast<const char*>(wide.data()), wide.size() * 2,
               bytes, failure)) {
    unmappable = failure == EILSEQ;
    error = systemErrorFromErrno(failure);
    return false;
  }
  narrow.assign(bytes.begin(), bytes.end());
  return true;
}

bool toAnsiCodePage(const std::u16string& wide, char replacement, std::string& ansi, bool& replaced,
                    std::uint32_t& error) {
  replaced = false;
  iconv_t cd = ::iconv_open("CP1252", utf16Name());
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    error = systemErrorFromErrno(errno);
    return false;
  }
  // One byte per character at most; a surrogate pair gives one replacement.
  std::string output(wide.size() + 1, '\0');
  char* in = const_cast<char*>(reinterpret_cast<const char*>(wide.data()));
  std::size_t inLeft = wide.size() * 2;
  char* out = output.data();
  std::size_t outLeft = output.size();
  bool ok = true;
  while (inLeft > 0) {
    if (::iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (errno != EILSEQ && errno != EINVAL) {
      error = systemErrorFromErrno(errno);
      ok = false;
      break;
    }
    // Skip the character the code page lacks: one unit, or two for a surrogate pair.
    char16_t unit = 0;
    std::memcpy(&unit, in, 2);
    const std::size_t skip = unit >= 0xD800 && unit <= 0xDBFF && inLeft >= 4 ? 4 : 2;
    in += std::min(skip, inLeft);
    inLeft -= std::min(skip, inLeft);
    *out++ = replacement;
    --outLeft;
    replaced = true;
  }
  ::iconv_close(cd);
  if (!ok) return false;
  output.resize(output.size() - outLeft);
  ansi = std::move(output);
  return true;
}

ModuleHandle moduleContaining(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (::dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) {
    return nullptr;
  }
  return map;
}

std::size_t moduleFileName(ModuleHandle module, char* buffer, std::size_t size,
                           std::uint32_t& error) {
  std::string name;
  const auto* map = static_cast<const link_map*>(module);
  if (map != nullptr && map->l_name != nullptr && map->l_name[0] != '\0') {
    // A library opened by a relative name keeps that name; report where it really is.
    char* resolved = ::realpath(map->l_name, nullptr);
    name = resolved != nullptr ? resolved : map->l_name;
    std::free(resolved);
  } else {
    // The executable, whose link map carries no name.
    std::vector<char> link(PATH_MAX);
    for (;;) {
      const ssize_t length = ::readlink("/proc/self/exe", link.data(), link.size());
      if (length < 0) {
        error = systemErrorFromErrno(errno);
        return 0;
      }
      if (static_cast<std::size_t>(length) < link.size()) {
        name.assign(link.data(), static_cast<std::size_t>(length));
        break;
      }
      link.resize(link.size() * 2);
    }
  }
  if (size == 0) {
    error = kErrorInsufficientBuffer;
    return 0;
  }
  const std::size_t copied = std::min(name.size(), size - 1);
  std::memcpy(buffer, name.data(), copied);
  buffer[copied] = '\0';
  if (name.size() >= size) {
    error = kErrorInsufficientBuffer;
    return size;
  }
  error = 0;
  return copied;
}

}  // namespace vopa::util::platform
