#pragma once

#include <boost/intrusive_ptr.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/iface/IPrintDaten.h"
#include "host/iface/IPrintIdentifier.h"
#include "host/print2/BaseObject.h"
#include "host/print2/EntryMap.h"
#include "host/print2/Print2Api.h"
#include "host/print2/SimplyTypedMap.h"

namespace vopa::print2 {

// What the engine knows of one field occurrence when it hands it to a print class.
struct DataFieldValues {
  std::string kennung{};                           // the field's id: its path
  std::string wert{};                              // the stored value
  std::optional<std::string> sachbereich{};        // none: the field has no Sachbereich
  std::optional<std::string> kennzahl{};           // none: the field has no Kennzahl
  std::optional<std::int32_t> mzi{};               // none: not in a multi-line section
  std::optional<std::int32_t> untersachbereich{};  // none: no Untersachbereich (root index -2)
  bool rabeMarkiert = false;                       // the occurrence carries a RABE reference id
  std::string feldformat{};                        // format name: "Zahl", "Datum", "EMail", ...
  std::string zahlformat{};                        // number format: "ha/a/m", "JJJJ", ...
  std::int32_t nachkommastellen = -1;              // decimal places; -1 when unset
  std::string datumsformat{};                      // date format: "MM", "TTMM", "JJJJMMTT", ...
  std::string vordefinierterTyp{};                 // predefined type: "EMail", "Steuernummer"
};

// One data field of the block as the print classes see it. Immutable.
class VOPA_PRINT2_API DataField : public BaseObject {
 public:
  explicit DataField(DataFieldValues values);
  ~DataField() override;

  const std::string& getKennung() const { return values_.kennung; }
  const std::string& getWert() const { return values_.wert; }
  bool hasSachbereich() const { return values_.sachbereich.has_value(); }
  // The Sachbereich; "" when the field has none.
  const std::string& getSachbereich() const;
  bool hasKennzahl() const { return values_.kennzahl.has_value(); }
  // The Kennzahl; "" when the field has none.
  const std::string& getKennzahl() const;
  bool hasMzi() const { return values_.mzi.has_value(); }
  // The Mzi number; 0 when the field has none.
  std::int32_t getMzi() const { return values_.mzi.value_or(0); }
  bool hasUntersachbereich() const { return values_.untersachbereich.has_value(); }
  // The Untersachbereich number; 0 when the field has none.
  std::int32_t getUntersachbereich() const { return values_.untersachbereich.value_or(0); }
  bool isRabeMarkiert() const { return values_.rabeMarkiert; }
  const std::string& getFeldformat() const { return values_.feldformat; }
  const std::string& getZahlformat() const { return values_.zahlformat; }
  std::int32_t getNachkommastellen() const { return values_.nachkommastellen; }
  const std::string& getDatumsformat() const { return values_.datumsformat; }
  const std::string& getVordefinierterTyp() const { return values_.vordefinierterTyp; }

  void dump(std::ostream& out) const override;

 private:
  DataFieldValues values_;
};

using DataFieldPtr = boost::intrusive_ptr<DataField>;

// Walks the properties of a data item in name order: while hasNext, take next.
class VOPA_PRINT2_API PropertyIterator final {
 public:
  explicit PropertyIterator(const EntryMap& properties);

  bool hasNext() const { return current_ != end_; }
  // The current property, then moves on; call only while hasNext. Owned by the data item.
  const Entry& next();

 private:
  EntryMap::Entries::const_iterator current_;
  EntryMap::Entries::const_iterator end_;
};

// The named, typed properties of one field (the names of DataItemSetVOPAData2).
class VOPA_PRINT2_API DataItem final : public BaseObject {
 public:
  // identification: the text that names the item in messages.
  explicit DataItem(std::string identification);
  ~DataItem() override;

  const std::string& getIdentification() const { return identification_; }
  SimplyTypedMap& getProperties() { return properties_; }
  const SimplyTypedMap& getProperties() const { return properties_; }
  // The property of that name, owned by the item; null when none.
  const Entry* getProperty(const std::string& name) const { return properties_.get(name); }
  // A new iterator over the properties; the caller owns it. It must not outlive the item.
  std::unique_ptr<PropertyIterator> createPropertyIterator() const;

 private:
  std::string identification_;
  SimplyTypedMap properties_;
};

using DataItemPtr = boost::intrusive_ptr<DataItem>;

// A data field with the data item its properties come from.
class VOPA_PRINT2_API DataItemDataField final : public DataField {
 public:
  // item may be null (a field without properties).
  DataItemDataField(DataFieldValues values, DataItemPtr item);
  ~DataItemDataField() override;

  // The field's data item; null when it has none.
  DataItem* getDataItem() const { return item_.get(); }

 private:
  DataItemPtr item_;
};

using DataItemDataFieldPtr = boost::intrusive_ptr<DataItemDataField>;

// The data field of one value of a block: values and properties from what daten answers for
// the occurrence (see docs/ARCHITECTURE.md for the mapping).
VOPA_PRINT2_API DataItemDataFieldPtr makeDataField(const plugin2::iface::IPrintDaten& daten,
                                                   const plugin2::iface::IPrintIdentifier& id,
                                                   const std::string& wert);

}  // namespace vopa::print2
