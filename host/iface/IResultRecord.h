#pragma once

#include <string>

#include "host/iface/Properties.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// One rule result as the host keeps it. Made by IResultList::createRecord; the caller owns it.
class VOPA_PLUGIN2_IFACE_API IResultRecord {
 public:
  virtual ~IResultRecord() = default;

  virtual void setNutzdatenTicket(const std::string& ticket) = 0;
  // The field: its name, or its indexed path.
  virtual void setFeld(const std::string& feld) = 0;
  virtual void setLetzterIndex(const std::string& index) = 0;
  virtual void setErsterIndex(const std::string& index) = 0;
  // The root occurrence, when there is one.
  virtual void setUsb(const std::string& usb) = 0;
  virtual void setPrivateKennnummer(const std::string& kennnummer) = 0;
  // The form line number of the field.
  virtual void setVordruckZeilennummer(const std::string& zeile) = 0;
  // Index values of the containers around the field.
  virtual void setContainerIndexWerte(const NameValueList& werte) = 0;
  virtual void setRegelpfad(const std::string& regelpfad) = 0;
  virtual void setRegelId(const std::string& regelId) = 0;
  // The message.
  virtual void setText(const std::string& text) = 0;

  virtual const std::string& getNutzdatenTicket() const = 0;
  virtual const std::string& getFeld() const = 0;
  virtual const std::string& getLetzterIndex() const = 0;
  virtual const std::string& getErsterIndex() const = 0;
  virtual const std::string& getUsb() const = 0;
  virtual const std::string& getPrivateKennnummer() const = 0;
  virtual const std::string& getVordruckZeilennummer() const = 0;
  virtual const NameValueList& getContainerIndexWerte() const = 0;
  virtual const std::string& getRegelpfad() const = 0;
  virtual const std::string& getRegelId() const = 0;
  virtual const std::string& getText() const = 0;
};

}  // namespace vopa::plugin2::iface
