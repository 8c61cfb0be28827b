#pragma once

#include <boost/intrusive_ptr.hpp>
#include <cstdint>
#include <map>
#include <string>

#include "host/print2/BaseObject.h"
#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// The type of an entry's value; the numbers are those the data-item properties report.
enum class EntryType : std::int32_t {
  kString = 1,
  kInt = 2,
  kUnsigned = 3,
};

// One named value of a variable store or a data item: a text, a signed or an unsigned 32-bit
// number. Immutable; a store replaces the whole entry to change a value.
class VOPA_PRINT2_API Entry final : public BaseObject {
 public:
  static boost::intrusive_ptr<Entry> makeString(std::string name, std::string value);
  static boost::intrusive_ptr<Entry> makeInt(std::string name, std::int32_t value);
  static boost::intrusive_ptr<Entry> makeUnsigned(std::string name, std::uint32_t value);

  const std::string& getName() const { return name_; }
  EntryType getType() const { return type_; }
  // The value of the entry's own type; the other two accessors answer "" or 0.
  const std::string& getStringValue() const { return stringValue_; }
  std::int32_t getIntValue() const { return intValue_; }
  std::uint32_t getUnsignedValue() const { return unsignedValue_; }
  // The value as text, numbers in decimal.
  std::string getValueText() const;

  void dump(std::ostream& out) const override;

 private:
  Entry(std::string name, EntryType type);

  std::string name_;
  EntryType type_;
  std::string stringValue_;
  std::int32_t intValue_ = 0;
  std::uint32_t unsignedValue_ = 0;
};

using EntryPtr = boost::intrusive_ptr<Entry>;

// A map from entry name to entry, ordered by name (byte order). Every entry is kept under its
// own name; putting an entry replaces the one of the same name.
class VOPA_PRINT2_API EntryMap : public BaseObject {
 public:
  using Entries = std::map<std::string, EntryPtr>;

  EntryMap();
  ~EntryMap() override;

  // Puts entry under its name, replacing an entry of that name; null is ignored.
  void put(const EntryPtr& entry);
  // The same for a raw entry, which the map then holds by its reference count.
  void put(Entry* entry);
  // The entry of that name in this map, owned by the map; null when none.
  const Entry* get(const std::string& name) const;
  bool contains(const std::string& name) const;
  // Removes the entry of that name; false when there was none.
  bool remove(const std::string& name);
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // The entries in name order.
  const Entries& getEntries() const { return entries_; }

 private:
  Entries entries_;
};

using EntryMapPtr = boost::intrusive_ptr<EntryMap>;

}  // namespace vopa::print2
