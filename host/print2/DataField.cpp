/*
 * Turns one value of a print block into a field object for the print engine. makeDataField asks
 * the block for everything it knows about an identifier, collects it in a DataFieldValues and
 * mirrors most of it as named properties of a new DataItem. The resulting DataItemDataField holds
 * both, so a value can be read through the getters or by walking the item's properties with a
 * PropertyIterator.
 */
#include "host/print2/DataField.h"

#include <utility>

#include "host/print2/DataItemSetVOPAData2.h"

namespace vopa::print2 {

namespace {

const std::string& orEmpty(const std::optional<std::string>& text) {
  // Static because the getters return a reference, which has to stay valid after the call when the
  // optional holds nothing.
  static const std::string empty;
  return text ? *text : empty;
}

// Maps the block's empty answer to "absent", so that makeDataField leaves the property out instead
// of setting an empty one.
std::optional<std::string> unlessEmpty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// Characters of a UTF-8 text: every byte that does not continue a sequence.
std::uint32_t countCharacters(const std::string& text) {
  std::uint32_t count = 0;
  for (const unsigned char byte : text) {
    // Continuation bytes have the form 10xxxxxx. "Bär" has the bytes 42 C3 A4 72; A4 is skipped,
    // which gives 3.
    if ((byte & 0xC0U) != 0x80U) ++count;
  }
  return count;
}

constexpr std::int32_t kNoRootIndex = -2;

}  // namespace

DataField::DataField(DataFieldValues values) : values_(std::move(values)) {}
DataField::~DataField() = default;

const std::string& DataField::getSachbereich() const { return orEmpty(values_.sachbereich); }
const std::string& DataField::getKennzahl() const { return orEmpty(values_.kennzahl); }

void DataField::dump(std::ostream& out) const {
  out << "DataField(" << values_.kennung << "=" << values_.wert << ")";
}

PropertyIterator::PropertyIterator(const EntryMap& properties)
    : current_(properties.getEntries().begin()), end_(properties.getEntries().end()) {}

// Call only while an entry remains, as the end is not tested here. The reference is taken before
// the step and refers to the entry itself, not to the iterator.
const Entry& PropertyIterator::next() {
  const Entry& entry = *current_->second;
  ++current_;
  return entry;
}

DataItem::DataItem(std::string identification) : identification_(std::move(identification)) {}
DataItem::~DataItem() = default;

// The iterator holds positions inside properties_, so it must not outlive this item.
std::unique_ptr<PropertyIterator> DataItem::createPropertyIterator() const {
  return std::make_unique<PropertyIterator>(properties_);
}

DataItemDataField::DataItemDataField(DataFieldValues values, DataItemPtr item)
    : DataField(std::move(values)), item_(std::move(item)) {}
DataItemDataField::~DataItemDataField() = default;

DataItemDataFieldPtr makeDataField(const plugin2::iface::IPrintDaten& daten,
                                   const plugin2::iface::IPrintIdentifier& id,
                                   const std::string& wert) {
  using Names = DataItemSetVOPAData2;
  DataFieldValues values;
  values.kennung = id.getName();
  values.wert = wert;
  // The SbKz entry pairs the Kennzahl (its code) with the Sachbereich (its text).
  values.sachbereich = unlessEmpty(daten.getSbKzText(id));
  values.kennzahl = unlessEmpty(daten.getSbKz(id));
  // Without a root occurrence the optional stays unset and the property is omitted below.
  if (id.getRootIndex() != kNoRootIndex) values.untersachbereich = id.getRootIndex();
  // An empty id, or a block without such ids, leaves the field unmarked and without the property.
  const std::string referenzId = daten.hasReferenzIds() ? daten.getReferenzId(id) : "";
  values.rabeMarkiert = !referenzId.empty();
  values.feldformat = daten.getFeldtyp(id);
  values.zahlformat = daten.getFormat(id);
  values.datumsformat = values.zahlformat;
  values.vordefinierterTyp = values.feldformat;
  values.nachkommastellen = daten.getNachkommastellen(id);

  DataItemPtr item(new DataItem(daten.getPfad(id)));
  SimplyTypedMap& properties = item->getProperties();
  properties.setStringVariable(Names::getPropertyFeldkennung(), values.kennung);
  properties.setStringVariable(Names::getPropertyWert(), wert);
  properties.setUnsignedVariable(Names::getPropertyWertlaenge(), countCharacters(wert));
  const auto& indizes = id.getIndizes();
  // One property per path level, numbered from 0: indices {1, 3} give suffix "0" the value 1 and
  // suffix "1" the value 3.
  for (std::size_t level = 0; level < indizes.size(); ++level) {
    properties.setIntVariable(Names::getPropertyIndex() + std::to_string(level), indizes[level]);
  }
  if (values.untersachbereich) {
    properties.setIntVariable(Names::getPropertyUntersachbereich(), *values.untersachbereich);
  }
  if (values.sachbereich) {
    properties.setStringVariable(Names::getPropertySachbereich(), *values.sachbereich);
  }
  if (values.kennzahl) {
    properties.setStringVariable(Names::getPropertyKennzahl(), *values.kennzahl);
  }
  // Unlike the optional ones above, these properties are set even when their text is empty.
  properties.setStringVariable(Names::getPropertySonderdruck(), daten.getSonderdruck(id));
  properties.setStringVariable(Names::getPropertyFormat(), values.zahlformat);
  properties.setIntVariable(Names::getPropertyAnzahlnachkommastellen(), values.nachkommastellen);
  properties.setStringVariable(Names::getPropertyFeldformat(), values.feldformat);
  if (values.rabeMarkiert) {
    properties.setStringVariable(Names::getPropertyReferenzId(), referenzId);
  }
  // values is moved from here, so every property that reads it has to be set before this line.
  return DataItemDataFieldPtr(new DataItemDataField(std::move(values), std::move(item)));
}

}  // namespace vopa::print2
