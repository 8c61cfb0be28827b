#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace vopa::util {

enum class SpecialDirectory : int { TEMP_DIRECTORY = 0, CURRENT_DIRECTORY = 1 };
enum class PathKind : int { EXTENDED_OR_DEVICE = 0, UNC = 1, DRIVE_ABSOLUTE = 2, RELATIVE = 3 };
// The value 1 is never returned.
enum class FileStatus : int { NOT_FOUND = 0, REGULAR_FILE = 2, DIRECTORY = 3 };

// A path in Windows syntax (drive letters, backslashes, UNC names). Every way of giving it
// text turns "/" into "\"; otherwise the text is kept as given. The text operations behave
// the same on every system; the file-system functions throw VopaException when the system
// refuses (see each).
class FilePath {
 public:
  FilePath() = default;
  FilePath(const std::string& text);
  // A null pointer gives the empty path.
  FilePath(const char* text);
  // getTempDirectory or getCurrentDirectory; any other value gives the empty path.
  explicit FilePath(SpecialDirectory directory);
  FilePath(const FilePath&) = default;
  FilePath(FilePath&&) noexcept = default;
  FilePath& operator=(const FilePath&) = default;
  FilePath& operator=(FilePath&&) noexcept = default;
  FilePath& operator=(const std::string& text) { return assign(text); }
  FilePath& operator=(const char* text) { return assign(text); }

  FilePath& assign(const std::string& text);
  FilePath& assign(const char* text);

  const std::string& string() const { return path_; }
  const std::string& getPath() const { return path_; }
  const char* c_str() const { return path_.c_str(); }
  // Turns every "/" into "\" in place.
  void normalize();

  // Appends with no separator.
  FilePath& operator+=(const FilePath& other);
  FilePath& operator+=(const std::string& text);
  FilePath& operator+=(const char* text);
  FilePath& operator+=(char c);
  // Appends with exactly one "\" between, inserted only when both sides are non-empty and
  // neither already has a "\" at the joint.
  FilePath& operator/=(const FilePath& other);
  FilePath& operator/=(const std::string& text);
  FilePath& operator/=(const char* text);

  // Clears the three outputs, then fills them with the directory, the file name's stem and
  // its extension (with the dot).
  void split(FilePath& directory, FilePath& stem, FilePath& extension) const;
  FilePath extension() const;
  FilePath stem() const;
  // Stem followed by extension.
  FilePath filename() const;
  // Cuts off the last component in place; a root keeps its separator.
  FilePath& removeFileName();
  FilePath parentPath() const;
  // Index of the dot that starts the extension, -1 when there is none.
  std::ptrdiff_t extensionPosition() const;
  // Replaces (or appends) the extension in place; an empty one removes it.
  FilePath& replaceExtension(const std::string& newExtension);
  PathKind pathKind() const;
  bool isAbsolute() const { return pathKind() != PathKind::RELATIVE; }

  // The absolute form, "." and ".." resolved; the empty path gives getCurrentDirectory.
  // Throws VopaException kVopaGlobalDateizugriffVerweigert when it cannot be made.
  static FilePath canonical(const FilePath& path);
  // The canonical path with the extended-length prefix "\\?\" (unless it starts with two
  // backslashes), in UTF-16. Throws VopaException kVopaGlobalUnknown when the conversion fails.
  static std::u16string toWidePath(const FilePath& path);

 private:
  std::string path_;
};

FilePath operator+(const FilePath& left, const FilePath& right);
FilePath operator+(const FilePath& left, const std::string& right);
FilePath operator+(const FilePath& left, const char* right);
FilePath operator+(const FilePath& left, char right);
FilePath operator/(const FilePath& left, const FilePath& right);
FilePath operator/(const FilePath& left, const std::string& right);
FilePath operator/(const FilePath& left, const char* right);

// Exact byte comparison: letter case counts.
bool operator==(const FilePath& left, const FilePath& right);
bool operator==(const FilePath& left, const std::string& right);
bool operator==(const FilePath& left, const char* right);
inline bool operator!=(const FilePath& left, const FilePath& right) { return !(left == right); }
inline bool operator!=(const FilePath& left, const std::string& right) { return !(left == right); }
inline bool operator!=(const FilePath& left, const char* right) { return !(left == right); }

std::ostream& operator<<(std::ostream& out, const FilePath& path);

// A zero-terminated UTF-16 text (null: the empty text) in the code page of the file functions.
// Throws VopaException kVopaGlobalDateiNichtGefunden when a character has no mapping there,
// kVopaGlobalUnknown when the conversion fails otherwise.
std::string fromWidePath(const char16_t* path);

// Throws VopaException kVopaGlobalDateizugriffVerweigert when the status cannot be read for another
// reason than a missing file, path, drive, device or an invalid name.
FileStatus getFileStatus(const FilePath& path);
bool fileExists(const FilePath& path);

// Throws VopaException kVopaGlobalDateiNichtGefunden when the system cannot tell.
FilePath getCurrentDirectory();
// With a trailing separator. Throws VopaException kVopaGlobalDateiNichtGefunden when the system
// cannot tell.
FilePath getTempDirectory();
// The empty path when the system cannot tell; never throws.
FilePath getExecutablePath();
// The file of the loaded library or executable that holds `address` (null: this library);
// the empty path when there is none. Never throws.
FilePath getModulePath(const void* address);
FilePath getModuleDirectory(const void* address);
// The base name followed by ".dll".
std::string libraryFileName(const std::string& baseName);

}  // namespace vopa::util
