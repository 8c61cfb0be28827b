#pragma once

#include <string>

#include "host/print2/ObjectAllocator.h"
#include "host/print2/ObjectFactory.h"

namespace vopa::ixu2 {

// Registers print class T in the factory under the name a print template uses; the factory owns
// the new allocator from then on and makes each instance by T's default construction. A name the
// factory holds already keeps its first class (the factory logs the refusal).
template <class T>
void registerPrintClass(print2::ObjectFactory& factory, const std::string& name) {
  factory.registerObjectAllocator(name, new print2::ObjectAllocator<T>());
}

}  // namespace vopa::ixu2
