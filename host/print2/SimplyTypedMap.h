#pragma once

#include <boost/intrusive_ptr.hpp>
#include <cstdint>
#include <string>

#include "host/print2/EntryMap.h"
#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// A variable store of texts, signed and unsigned numbers by name: the fixation and export
// variables of a fixation, a component's configuration, a data item's properties. The three
// types are kept apart: a getter answers only a variable of its own type, and a getter that
// finds none leaves its out value untouched. A setter replaces a variable of any type.
class VOPA_PRINT2_API SimplyTypedMap : public EntryMap {
 public:
  SimplyTypedMap();
  ~SimplyTypedMap() override;

  // True and value set when a text variable of that name exists; else false, value untouched.
  bool getStringVariable(const std::string& name, std::string& value) const;
  // True and value set when a signed variable of that name exists; else false, value untouched.
  bool getIntVariable(const std::string& name, std::int32_t& value) const;
  // True and value set when an unsigned variable of that name exists; else false, untouched.
  bool getUnsignedVariable(const std::string& name, std::uint32_t& value) const;
  // Whether a variable of that name exists, of whatever type.
  bool hasVariable(const std::string& name) const;

  void setStringVariable(const std::string& name, const std::string& value);
  void setIntVariable(const std::string& name, std::int32_t value);
  void setUnsignedVariable(const std::string& name, std::uint32_t value);

 protected:
  // The entry a getter reads; this map's own by default. A store with enclosing stores looks
  // further out.
  virtual const Entry* lookup(const std::string& name) const;
};

using SimplyTypedMapPtr = boost::intrusive_ptr<SimplyTypedMap>;

}  // namespace vopa::print2
