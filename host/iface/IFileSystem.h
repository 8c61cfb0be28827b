#pragma once

#include <string>

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// Test modes of IFileSystem::test.
inline constexpr int kFileExists = 0;
inline constexpr int kFileWritable = 2;

// A file-system object of the host (factory id 3), working on one path at a time. The caller of
// the factory owns it and deletes it.
class VOPA_PLUGIN2_IFACE_API IFileSystem {
 public:
  virtual ~IFileSystem() = default;

  // Sets the path the other operations work on.
  virtual void setPath(const std::string& path) = 0;
  // The path as the object holds it.
  virtual const std::string& getPath() const = 0;
  // kFileExists: the path exists; kFileWritable: it exists and may be written. Other modes: false.
  virtual bool test(int mode) const = 0;
  // Creates the file as a new, empty file; false when it exists already or cannot be made.
  virtual bool create() = 0;
  // Removes the file; false when that fails.
  virtual bool remove() = 0;
  // Reads the whole file into content (replacing it); false when it cannot be read.
  virtual bool read(std::string& content) const = 0;
};

}  // namespace vopa::plugin2::iface
