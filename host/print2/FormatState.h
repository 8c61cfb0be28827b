#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/print2/BaseObject.h"
#include "host/print2/FormatContext.h"
#include "host/print2/FormatStateVariables.h"
#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// The variable scopes of the print state.
inline constexpr std::int32_t kScopeGlobal = 1;  // the global variables of the print run
inline constexpr std::int32_t kScopeLocal = 2;   // the local variables of the current context

// The print state of one print run, handed to every print class the engine calls: the global
// variables, the current format context with its local variables, and the services by name
// (the data-set service among them). Made by the engine for one block; not shared by threads.
class VOPA_PRINT2_API FormatState final {
 public:
  using Services = std::map<std::string, BaseObjectPtr>;

  // A state with an empty global store and no current context.
  FormatState();
  FormatState(const FormatState&) = delete;
  FormatState& operator=(const FormatState&) = delete;
  ~FormatState();

  // The store of scope 1 (global) or 2 (the current context's local store), held by the
  // returned pointer; null when the state has none (no global store set, no current context,
  // another scope).
  FormatStateVariablesPtr getVariablesOfScope(std::int32_t scope) const;
  // The same store, borrowed from the state; null as above. Valid while the state keeps the
  // store (the global store, or the current context until the context is closed).
  FormatStateVariables* getScopeVariables(std::int32_t scope) const;
  // Replaces the global store; null leaves the state without one.
  void setGlobalVariables(FormatStateVariablesPtr globals);

  // The context the engine is laying out; null before the first is opened.
  const FormatContextPtr& getCurrentContext() const { return current_; }
  // A new context inside the current one (or an outermost one), which becomes current.
  FormatContextPtr openContext();
  // Makes the enclosing context of the current one current; nothing when there is none.
  void closeContext();
  // Makes context current (null: no context).
  void setCurrentContext(FormatContextPtr context);

  // The service registered under name; null when none.
  BaseObjectPtr getService(const std::string& name) const;
  // Registers service under name, replacing one of that name; null removes it.
  void putService(const std::string& name, BaseObjectPtr service);
  const Services& getServices() const { return services_; }

 private:
  FormatStateVariablesPtr globals_;
  FormatContextPtr current_;
  std::uint32_t lastContextId_ = 0;
  Services services_;
};

}  // namespace vopa::print2
