#pragma once

#include <atomic>
#include <boost/intrusive_ptr.hpp>
#include <cstdint>
#include <ostream>

#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// The root of every object the print engine creates by name or hands to the print classes. The
// reference count is intrusive: boost::intrusive_ptr holds it, and the object deletes itself
// through its virtual destructor when the last pointer lets go. An object that is never put
// into such a pointer (a fixation on the stack, for instance) is simply destroyed by its owner.
class VOPA_PRINT2_API BaseObject {
 public:
  BaseObject() = default;
  BaseObject(const BaseObject&) = delete;
  BaseObject& operator=(const BaseObject&) = delete;
  virtual ~BaseObject();

  // Writes a short description of the object for diagnostics (class-neutral by default).
  virtual void dump(std::ostream& out) const;

  // The number of intrusive pointers that hold the object.
  std::int32_t getReferenceCount() const { return referenceCount_.load(); }

  friend void intrusive_ptr_add_ref(const BaseObject* object) {
    object->referenceCount_.fetch_add(1, std::memory_order_relaxed);
  }
  friend void intrusive_ptr_release(const BaseObject* object) {
    if (object->referenceCount_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      delete object;
    }
  }

 private:
  mutable std::atomic<std::int32_t> referenceCount_{0};
};

using BaseObjectPtr = boost::intrusive_ptr<BaseObject>;

}  // namespace vopa::print2
