/*
 * Typed access by name on top of the entry map. The getters and hasVariable read through the
 * virtual lookup, so one override redirects them all, while the setters hand a new entry straight
 * to put and bypass lookup. A store that looks further out can therefore read a variable that its
 * setters do not change in place.
 */
#include "host/print2/SimplyTypedMap.h"

namespace vopa::print2 {

SimplyTypedMap::SimplyTypedMap() = default;
SimplyTypedMap::~SimplyTypedMap() = default;

const Entry* SimplyTypedMap::lookup(const std::string& name) const { return get(name); }

bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& value) const {
  const Entry* entry = lookup(name);
  // The type must match exactly, with no conversion: 5 stored by setIntVariable is not found by
  // getUnsignedVariable, though hasVariable answers true.
  if (entry == nullptr || entry->getType() != EntryType::kString) return false;
  value = entry->getStringValue();
  return true;
}

bool SimplyTypedMap::getIntVariable(const std::string& name, std::int32_t& value) const {
  const Entry* entry = lookup(name);
  if (entry == nullptr || entry->getType() != EntryType::kInt) return false;
  value = entry->getIntValue();
  return true;
}

bool SimplyTypedMap::getUnsignedVariable(const std::string& name, std::uint32_t& value) const {
  const Entry* entry = lookup(name);
  if (entry == nullptr || entry->getType() != EntryType::kUnsigned) return false;
  value = entry->getUnsignedValue();
  return true;
}

bool SimplyTypedMap::hasVariable(const std::string& name) const { return lookup(name) != nullptr; }

void SimplyTypedMap::setStringVariable(const std::string& name, const std::string& value) {
  put(Entry::makeString(name, value));
}

void SimplyTypedMap::setIntVariable(const std::string& name, std::int32_t value) {
  put(Entry::makeInt(name, value));
}

void SimplyTypedMap::setUnsignedVariable(const std::string& name, std::uint32_t value) {
  put(Entry::makeUnsigned(name, value));
}

}  // namespace vopa::print2
