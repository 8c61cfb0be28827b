#pragma once

#include "host/print2/BaseObject.h"
#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// Makes new objects of one print class for the engine. Registered with an ObjectFactory under
// the class name the print templates use; the factory owns it.
class VOPA_PRINT2_API ObjectAllocatorBase {
 public:
  ObjectAllocatorBase() = default;
  ObjectAllocatorBase(const ObjectAllocatorBase&) = delete;
  ObjectAllocatorBase& operator=(const ObjectAllocatorBase&) = delete;
  virtual ~ObjectAllocatorBase();

  // A new object of the class, not yet held by any pointer (reference count 0).
  virtual BaseObject* createInstance() = 0;
  // Prepares a freshly created instance for the engine and returns it. The stand-in engine has
  // nothing to prepare: the instance comes back unchanged (null stays null).
  virtual BaseObject* initInstance(BaseObject* instance);
};

// The allocator of print class T, which must derive from BaseObject and be default-constructible.
template <class T>
class ObjectAllocator final : public ObjectAllocatorBase {
 public:
  BaseObject* createInstance() override { return new T(); }
};

}  // namespace vopa::print2
