#pragma once

#include <memory>
#include <string>

#include "host/iface/IResultRecord.h"
#include "host/iface/Properties.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The host's collection of the rule results of one process request. Owned by the host.
class VOPA_PLUGIN2_IFACE_API IResultList {
 public:
  virtual ~IResultList() = default;

  // A new empty record; the caller owns it.
  virtual std::unique_ptr<IResultRecord> createRecord() const = 0;
  // Keeps a copy of the record as an error; true when kept.
  virtual bool addFehler(const IResultRecord& record) = 0;
  // Keeps a copy of the record as a hint; true when kept.
  virtual bool addHinweis(const IResultRecord& record) = 0;
  // Keeps an error made of the given values (the record's fields in setter order).
  virtual bool addEintrag(const std::string& ticket, const std::string& feld,
                          const std::string& letzterIndex, const std::string& ersterIndex,
                          const std::string& usb, const NameValueList& containerIndexWerte,
                          const std::string& privateKennnummer,
                          const std::string& vordruckZeilennummer, const std::string& regelpfad,
                          const std::string& regelId, const std::string& text) = 0;
  // Notes the Ordnungsbegriff of a new registration for the block of a ticket.
  virtual void setOrdnungsbegriff(const std::string& ordnungsbegriff,
                                  const std::string& ticket) = 0;
};

}  // namespace vopa::plugin2::iface
