#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/iface/INutzdatenblockTh12.h"
#include "host/iface/IPrintDatenIterator.h"
#include "host/iface/IPrintIdentifier.h"
#include "host/iface/IPrintParameters.h"
#include "host/iface/IRequestFlags.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The print engine's view of one block for one print call. Made and owned by the plug-in; the
// engine reads it while the print call runs.
class VOPA_PLUGIN2_IFACE_API IPrintDaten {
 public:
  virtual ~IPrintDaten() = default;

  // The block's value of the occurrence; "" when it has none.
  virtual std::string getWert(const IPrintIdentifier& identifier) const = 0;
  // Iterator over all values in identifier order; the caller owns it.
  virtual std::unique_ptr<IPrintDatenIterator> createIterator() const = 0;
  // The indexed path of the occurrence.
  virtual std::string getPfad(const IPrintIdentifier& identifier) const = 0;
  // Second text of the field's Sachbereich/Kennzahl entry: its descriptive text, the Sachbereich.
  virtual std::string getSbKzText(const IPrintIdentifier& identifier) const = 0;
  // The field's "Feldtyp".
  virtual std::string getFeldtyp(const IPrintIdentifier& identifier) const = 0;
  // First text of the field's Sachbereich/Kennzahl entry: its code, the Kennzahl.
  virtual std::string getSbKz(const IPrintIdentifier& identifier) const = 0;
  // The display text of a stored enumeration value of a field.
  virtual std::string getOberflaechenwert(const std::string& feldname,
                                          const std::string& wert) const = 0;
  // The field's "Sonderdruck".
  virtual std::string getSonderdruck(const IPrintIdentifier& identifier) const = 0;
  // The field's "Format"; "" when unset.
  virtual std::string getFormat(const IPrintIdentifier& identifier) const = 0;
  // The field's decimal places; -1 when unset, 0 without metadata.
  virtual int getNachkommastellen(const IPrintIdentifier& identifier) const = 0;
  // The RABE reference id of the occurrence; "" when none.
  virtual std::string getReferenzId(const IPrintIdentifier& identifier) const = 0;
  virtual bool queryA() const = 0;
  virtual bool queryB() const = 0;
  // Whether fields are named by their paths.
  virtual bool isB77DV() const = 0;
  // Whether the block carries RABE reference ids.
  virtual bool hasReferenzIds() const = 0;
  // The request of the print call; owned by the transfer.
  virtual const IRequestFlags* getRequest() const = 0;
  // The host's print value handed through; may be null.
  virtual IPrintParameters* getPrintParameters() const = 0;
  // The block's header view.
  virtual INutzdatenblockTh12* getNutzdatenblock() const = 0;
  // An iterator from the field's first occurrence; false when the block lacks it.
  virtual bool createFieldIterator(const std::string& feldpfad,
                                   std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
  // Whether the block holds the field's first occurrence.
  virtual bool hasField(const std::string& feldpfad) const = 0;
  // The field's path for a unique name or path; false when the metadata does not know it.
  virtual bool getPfadName(const std::string& name, std::string& pfad) const = 0;
  // Position of the block in the print run, from 0.
  virtual int getBlockIndex() const = 0;
  // Number of blocks printed in the run.
  virtual int getBlockCount() const = 0;
  // File name of the block's PDF.
  virtual std::string getPdfName() const = 0;
  // Switches the Sachbereich/Kennzahl answers off (true) or on.
  virtual void setSuppressSbKz(bool suppress) = 0;
  // The value of a uniquely named field.
  virtual std::string getEindeutigenWert(const std::string& name) const = 0;
};

}  // namespace vopa::plugin2::iface
