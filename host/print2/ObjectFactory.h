#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/print2/BaseObject.h"
#include "host/print2/ObjectAllocator.h"
#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// The registry from print class name to allocator that the caller fills before a print and
// hands to the host's print call; the engine creates the classes a template names through it.
// Owns every allocator registered with it.
class VOPA_PRINT2_API ObjectFactory final {
 public:
  ObjectFactory();
  ObjectFactory(const ObjectFactory&) = delete;
  ObjectFactory& operator=(const ObjectFactory&) = delete;
  ~ObjectFactory();

  // Registers allocator under name and takes ownership of it in every case. False (and the
  // allocator deleted, the first registration kept) when the name is taken, the name is empty
  // or the allocator is null; the refusal is logged at level 4.
  bool registerObjectAllocator(std::string name, ObjectAllocatorBase* allocator);
  // Whether an allocator is registered under name.
  bool hasObjectAllocator(const std::string& name) const;
  // The allocator registered under name, owned by the factory; null when none.
  ObjectAllocatorBase* getObjectAllocator(const std::string& name) const;
  // A new, initialised object of the class registered under name, held by the returned
  // pointer. Throws PrintException for a name nothing is registered under, or when the
  // allocator returns no object.
  BaseObjectPtr createObject(const std::string& name) const;
  // Number of registered classes.
  std::size_t size() const { return allocators_.size(); }

 private:
  std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> allocators_;
};

}  // namespace vopa::print2
