#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The operating-system file services behind util/FilePath.h. They take and give paths the
// way the original platform's file API does: either separator is accepted on input, and
// failures carry a system error code in that platform's numbering (see systemErrorFromErrno),
// so that the callers' decisions and messages read the same on every system.
namespace vopa::util::platform {

// System error codes that callers test for.
inline constexpr std::uint32_t kErrorFileNotFound = 2;
inline constexpr std::uint32_t kErrorPathNotFound = 3;
inline constexpr std::uint32_t kErrorAccessDenied = 5;
inline constexpr std::uint32_t kErrorInvalidDrive = 15;
inline constexpr std::uint32_t kErrorNotReady = 21;
inline constexpr std::uint32_t kErrorGenFailure = 31;
inline constexpr std::uint32_t kErrorBadNetPath = 53;
inline constexpr std::uint32_t kErrorInvalidParameter = 87;
inline constexpr std::uint32_t kErrorInsufficientBuffer = 122;
inline constexpr std::uint32_t kErrorInvalidName = 123;
inline constexpr std::uint32_t kErrorBadPathName = 161;
inline constexpr std::uint32_t kErrorNoUnicodeTranslation = 1113;

// The path as this system's file functions take it: the original file API takes either
// separator, POSIX knows only "/".
std::string nativePath(const std::string& path);

// The system error code standing for an errno value; kErrorGenFailure for one without a
// counterpart.
std::uint32_t systemErrorFromErrno(int errnoValue);

// The process's working directory. False with `error` set when it cannot be read.
bool currentDirectory(std::string& directory, std::uint32_t& error);

// The directory for temporary files ($TMPDIR, else /tmp), with a trailing separator.
bool tempDirectory(std::string& directory, std::uint32_t& error);

// The absolute form of `path` (relative to the working directory), with "." and ".."
// resolved on the text; false when it cannot be made or exceeds maxLength.
bool fullPath(const std::string& path, std::size_t maxLength, std::string& absolute);

// Whether `path` exists and is a directory. False with `error` set when it cannot be
// queried (a missing file gives kErrorFileNotFound or kErrorPathNotFound).
bool fileAttributes(const std::string& path, bool& isDirectory, std::uint32_t& error);
// The same for a zero-terminated UTF-16 path, which may carry the extended-length prefix
// "\\?\" (no length limit applies on this system, so the prefix is dropped).
bool fileAttributesWide(const char16_t* path, bool& isDirectory, std::uint32_t& error);
// Whether `path` (a link followed) is a regular file, not a directory, device, FIFO or socket,
// and its size in bytes when it is. False with `error` set when it cannot be queried.
bool regularFileSize(const std::string& path, bool& isRegular, std::uint64_t& size,
                     std::uint32_t& error);

// Conversion between the file functions' code page (UTF-8 here) and UTF-16. toWide fails
// with kErrorNoUnicodeTranslation for ill-formed input; fromWide sets `unmappable` when a
// unit (an unpaired surrogate) has no counterpart.
bool toWide(const std::string& narrow, std::u16string& wide, std::uint32_t& error);
bool fromWide(const std::u16string& wide, std::string& narrow, bool& unmappable,
              std::uint32_t& error);
// UTF-16 into the ANSI code page of the original platform (Windows-1252), without best-fit
// mapping: every character the code page lacks becomes `replacement` and sets `replaced`.
// False with `error` set when the conversion cannot be run at all.
bool toAnsiCodePage(const std::u16string& wide, char replacement, std::string& ansi, bool& replaced,
                    std::uint32_t& error);

// An opaque handle of a loaded module (the executable or a shared library).
using ModuleHandle = const void*;

// The module whose code or data holds `address`, without keeping it loaded; null when none.
ModuleHandle moduleContaining(const void* address);

// The full file name of a module (null: the executable) into buffer[0..size), truncated and
// zero-terminated. Returns the characters written without the zero; a name that does not
// fit returns size with error kErrorInsufficientBuffer; a failure returns 0 with `error` set.
std::size_t moduleFileName(ModuleHandle module, char* buffer, std::size_t size,
                           std::uint32_t& error);

}  // namespace vopa::util::platform
