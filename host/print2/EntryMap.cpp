/*
 * Holds named, typed values in a map sorted by name. The make functions are the way to create an
 * entry: each fixes the type in the private constructor and then fills the one value member that
 * belongs to it. Since entries offer no setters, changing a value means putting a new entry, and
 * holders of the old pointer keep seeing the old value.
 */
#include "host/print2/EntryMap.h"

#include <utility>

namespace vopa::print2 {

Entry::Entry(std::string name, EntryType type) : name_(std::move(name)), type_(type) {}

EntryPtr Entry::makeString(std::string name, std::string value) {
  EntryPtr entry(new Entry(std::move(name), EntryType::kString));
  entry->stringValue_ = std::move(value);
  return entry;
}

EntryPtr Entry::makeInt(std::string name, std::int32_t value) {
  EntryPtr entry(new Entry(std::move(name), EntryType::kInt));
  entry->intValue_ = value;
  return entry;
}

EntryPtr Entry::makeUnsigned(std::string name, std::uint32_t value) {
  EntryPtr entry(new Entry(std::move(name), EntryType::kUnsigned));
  entry->unsignedValue_ = value;
  return entry;
}

std::string Entry::getValueText() const {
  switch (type_) {
    case EntryType::kInt:
      return std::to_string(intValue_);
    case EntryType::kUnsigned:
      return std::to_string(unsignedValue_);
    case EntryType::kString:
      break;
  }
  // Reached for texts, which leave the switch by break. For numbers, makeInt("Mzi", -1) yields
  // "-1" above, and dump prints "Mzi=-1 (type 2)".
  return stringValue_;
}

void Entry::dump(std::ostream& out) const {
  out << name_ << "=" << getValueText() << " (type " << static_cast<std::int32_t>(type_) << ")";
}

EntryMap::EntryMap() = default;
EntryMap::~EntryMap() = default;

void EntryMap::put(const EntryPtr& entry) {
  // The key is taken from the entry itself, so key and name cannot differ.
  if (entry) entries_[entry->getName()] = entry;
}

void EntryMap::put(Entry* entry) { put(EntryPtr(entry)); }

const Entry* EntryMap::get(const std::string& name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.get();
}

bool EntryMap::contains(const std::string& name) const { return entries_.count(name) != 0; }

bool EntryMap::remove(const std::string& name) { return entries_.erase(name) != 0; }

}  // namespace vopa::print2
