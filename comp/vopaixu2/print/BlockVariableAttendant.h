#pragma once

#include <string>
#include <vector>

#include "host/print2/FormatContext.h"
#include "host/print2/IteratorAttendant.h"
#include "util/Regex.h"

namespace vopa::print2 {

// The attendant that fills the placeholders of a block's free text ("block.text"):
// "$" name ".Wert$" with a field's display value and "$#" name "$" with the current index of a
// repeated group. A block announced with such a text is filled at the next data field.
class BlockVariableAttendant : public IteratorAttendant {
 public:
  BlockVariableAttendant();
  ~BlockVariableAttendant() override;

  // Fills every pending block text, last announced first; the field itself is not read.
  void fillFieldContext(FormatState& state, FormatContext* context, DataFieldPtr field) override;
  // Keeps the context when its block text holds a placeholder.
  void contextCreated(FormatContextPtr context) override;

  // The contexts announced and not yet filled.
  const std::vector<FormatContextPtr>& getPendingContexts() const { return pending_; }

 private:
  void fillValues(FormatState& state, FormatContext& context, plugin2::iface::IPrintDaten& daten,
                  std::string& text) const;
  void fillIndexes(FormatState& state, FormatContext& context, plugin2::iface::IPrintDaten& daten,
                   std::string& text) const;

  std::vector<FormatContextPtr> pending_;
  util::Regex triggerPattern_;
  util::Regex valuePattern_;
  util::Regex indexPattern_;
};

}  // namespace vopa::print2
