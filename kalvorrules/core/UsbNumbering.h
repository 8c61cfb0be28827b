#pragma once

#include <map>
#include <set>
#include <string>

namespace kalvorrules_54_0 {

class IMetaDataValidierung;
class RtInternalIdentifier;

// Maps the delivered root occurrences of sub-forms (USBs) to dense internal numbers 1, 2, 3, …
// in order of appearance, and back. With USB index fields the external number is the value of
// the USB index field, else the root position itself. Belongs to one run's data context.
class UsbNumbering final {
 public:
  // The metadata must outlive the numbering.
  explicit UsbNumbering(const IMetaDataValidierung& metadata);
  UsbNumbering(const UsbNumbering&) = delete;
  UsbNumbering& operator=(const UsbNumbering&) = delete;

  // Notes the value of an occurrence on a USB form the first time it is collected. With USB index
  // fields only the index fields count; the text must then be a decimal number, else
  // boost::bad_lexical_cast. A USB value given twice for one key sets the conflict.
  void noteUsbValue(const RtInternalIdentifier& identifier, const std::string& internalText);

  // The internal USB number for the identifier's first index; 0, -2 and fields on no USB form
  // keep theirs. A USB occurrence without USB value (with USB index fields) sets the conflict.
  int toInternal(const RtInternalIdentifier& identifier);

  // The external number of the identifier's (internal) first index; 0 and -2 stay, 1 when none.
  int toExternal(const RtInternalIdentifier& identifier) const;

  // The external number of an internal one as decimal text; "0" when unknown.
  std::string externalText(int internalNumber) const;

  // Copies of the identifiers with their internal USB number as first index, into target.
  void renumber(const std::set<RtInternalIdentifier>& identifiers,
                std::set<RtInternalIdentifier>& target);

  // Internal number → external number, as the built-ins read it.
  const std::map<int, int>& getExternalOfInternal() const { return externalOfInternal_; }

  // The number of distinct external numbers handed an internal one.
  int distinctExternalCount() const { return static_cast<int>(internalOfExternal_.size()); }

  bool hasUsbIndexFields() const { return hasUsbIndexFields_; }
  // Some USB was given twice or not at all; the USB-dependent rules are then skipped.
  bool hasConflict() const { return conflict_; }

 private:
  // The first element of the field's path; with USB index fields followed by "$" and the first
  // entry of the index vector (1 for 0 when zeroAsOne).
  std::string keyOf(const RtInternalIdentifier& identifier, bool zeroAsOne) const;
  void bind(const std::string& key, int internalNumber, int position);
  int newNumber(int external, bool record);

  std::map<std::string, std::map<int, int>> positionOfInternal_;
  std::map<std::string, std::map<int, int>> internalOfPosition_;
  std::map<int, int> externalOfInternal_;
  std::map<int, int> internalOfExternal_;
  int count_ = 0;
  bool hasUsbIndexFields_;
  bool conflict_ = false;
  const IMetaDataValidierung* metadata_;
};

}  // namespace kalvorrules_54_0
