/*
 * Keeps the allocators by class name and turns a name into a counted object. Registration fills
 * the map; creation looks the name up, has the allocator make the instance and passes it through
 * initInstance.
 */
#include "host/print2/ObjectFactory.h"

#include <utility>

#include "host/print2/EngineLog.h"
#include "host/print2/PrintException.h"

namespace vopa::print2 {

ObjectAllocatorBase::~ObjectAllocatorBase() = default;

BaseObject* ObjectAllocatorBase::initInstance(BaseObject* instance) { return instance; }

ObjectFactory::ObjectFactory() = default;
ObjectFactory::~ObjectFactory() = default;

bool ObjectFactory::registerObjectAllocator(std::string name, ObjectAllocatorBase* allocator) {
  // Owned before the checks, so that both refusals below delete the allocator on return.
  std::unique_ptr<ObjectAllocatorBase> owned(allocator);
  if (!owned || name.empty()) {
    logEngine(4, "Druckklasse ohne Namen oder ohne Allokator kann nicht registriert werden: \"" +
                     name + "\"");
    return false;
  }
  // The name is claimed with a null entry first; a duplicate leaves the first allocator untouched.
  const auto [it, inserted] = allocators_.try_emplace(name, nullptr);
  if (!inserted) {
    logEngine(4, "Druckklasse \"" + name +
                     "\" ist bereits registriert - zweite Registrierung "
                     "wird ignoriert");
    return false;
  }
  it->second = std::move(owned);
  return true;
}

bool ObjectFactory::hasObjectAllocator(const std::string& name) const {
  return allocators_.count(name) != 0;
}

ObjectAllocatorBase* ObjectFactory::getObjectAllocator(const std::string& name) const {
  const auto it = allocators_.find(name);
  return it == allocators_.end() ? nullptr : it->second.get();
}

BaseObjectPtr ObjectFactory::createObject(const std::string& name) const {
  ObjectAllocatorBase* allocator = getObjectAllocator(name);
  if (allocator == nullptr) {
    throw PrintException("Keine Druckklasse mit dem Namen \"" + name + "\" registriert", __FILE__,
                         __LINE__);
  }
  // Held at once, so that an object is released even when initInstance throws.
  BaseObjectPtr created(allocator->createInstance());
  // If initInstance returns its argument, both pointers hold the same object: the count is 2 here
  // and 1 once created goes. A null from createInstance passes through the default initInstance
  // and is caught below.
  BaseObjectPtr initialised(allocator->initInstance(created.get()));
  if (!initialised) {
    throw PrintException("Druckklasse \"" + name + "\" liefert kein Objekt", __FILE__, __LINE__);
  }
  return initialised;
}

}  // namespace vopa::print2
