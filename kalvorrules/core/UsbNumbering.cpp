/*
 * Hands out running internal numbers for sub-forms and keeps two pairs of opposite maps: external
 * with internal number, and, per key, position with internal number. noteUsbValue fills them from
 * collected values; toInternal looks numbers up and hands out a new one when it finds none.
 * toExternal and externalText only read. The conflict flag, once set, is not cleared here.
 */
#include "kalvorrules/core/UsbNumbering.h"

#include <algorithm>
#include <boost/lexical_cast.hpp>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/PathHelpers.h"
#include "kalvorrules/base/RtInternalIdentifier.h"

namespace kalvorrules_54_0 {

UsbNumbering::UsbNumbering(const IMetaDataValidierung& metadata)
    : hasUsbIndexFields_(!metadata.getUSBIndexFelder().empty()), metadata_(&metadata) {}

std::string UsbNumbering::keyOf(const RtInternalIdentifier& identifier, bool zeroAsOne) const {
  std::string key = firstPathElement(metadata_->getPfadName(identifier.getName()));
  if (!hasUsbIndexFields_) return key;
  const std::vector<int>& indices = identifier.getIndices();
  // Occurrences at different first indexes get separate keys, so a path element P with index 2
  // gives P$2.
  int first = indices.empty() ? 0 : indices.front();
  if (zeroAsOne && first == 0) first = 1;
  return key + "$" + std::to_string(first);
}

void UsbNumbering::bind(const std::string& key, int internalNumber, int position) {
  // Both directions are written together, so a lookup by position and one by internal number
  // agree; an earlier entry for the same number or position is overwritten.
  positionOfInternal_[key][internalNumber] = position;
  internalOfPosition_[key][position] = internalNumber;
}

int UsbNumbering::newNumber(int external, bool record) {
  const int n = ++count_;
  // Without record the number is used up but has no external one: externalText gives "0" for it
  // and distinctExternalCount leaves it out.
  if (record) {
    internalOfExternal_[external] = n;
    externalOfInternal_[n] = external;
  }
  return n;
}

void UsbNumbering::noteUsbValue(const RtInternalIdentifier& identifier,
                                const std::string& internalText) {
  const int a = identifier.getFirstIndex();
  if (!hasUsbIndexFields_) {
    const std::string key = keyOf(identifier, false);
    auto known = internalOfExternal_.find(a);
    // Root positions 3 and then 7 become internal 1 and 2; position 3 met again, even under
    // another key, keeps 1.
    const int n = known != internalOfExternal_.end() ? known->second : newNumber(a, true);
    bind(key, n, a);
    return;
  }
  const std::vector<std::string>& usbFields = metadata_->getUSBIndexFelder();
  if (std::find(usbFields.begin(), usbFields.end(), identifier.getName()) == usbFields.end()) {
    return;
  }
  const std::string key = keyOf(identifier, false);
  const int u = boost::lexical_cast<int>(internalText);
  auto known = internalOfExternal_.find(u);
  if (known != internalOfExternal_.end()) {
    auto bound = positionOfInternal_.find(key);
    // The same USB value may appear under different keys, where it shares one internal number.
    // Only a second appearance under the same key is a conflict, and the first binding then stays.
    if (bound != positionOfInternal_.end() && bound->second.count(known->second)) {
      conflict_ = true;
      return;
    }
  }
  const int n = known != internalOfExternal_.end() ? known->second : newNumber(u, true);
  bind(key, n, a);
}

int UsbNumbering::toInternal(const RtInternalIdentifier& identifier) {
  const int a = identifier.getFirstIndex();
  if (a == 0 || a == -2 || metadata_->getMaxUSB(identifier.getName()) == -2) return a;
  const std::string key = keyOf(identifier, true);
  int n = 0;
  bool found = false;
  if (hasUsbIndexFields_) {
    auto byKey = internalOfPosition_.find(key);
    if (byKey != internalOfPosition_.end()) {
      auto it = byKey->second.find(a);
      if (it != byKey->second.end()) n = it->second, found = true;
    }
  } else if (auto it = internalOfExternal_.find(a); it != internalOfExternal_.end()) {
    n = it->second;
    found = true;
  }
  if (!found) {
    // With index fields a is a position and not a USB value, so the new number is not recorded as
    // an external one.
    if (hasUsbIndexFields_) conflict_ = true;
    n = newNumber(a, !hasUsbIndexFields_);
  }
  auto& positions = internalOfPosition_[key];
  // Binding the position makes a repeated call return the same number instead of handing out
  // another. A position that is already bound keeps its binding.
  if (!positions.count(a)) bind(key, n, a);
  return n;
}

int UsbNumbering::toExternal(const RtInternalIdentifier& identifier) const {
  const int n = identifier.getFirstIndex();
  if (n == 0 || n == -2) return n;
  if (hasUsbIndexFields_) {
    auto byKey = positionOfInternal_.find(keyOf(identifier, true));
    if (byKey == positionOfInternal_.end()) return 1;
    auto it = byKey->second.find(n);
    return it == byKey->second.end() ? 1 : it->second;
  }
  auto it = externalOfInternal_.find(n);
  return it == externalOfInternal_.end() ? 1 : it->second;
}

std::string UsbNumbering::externalText(int internalNumber) const {
  auto it = externalOfInternal_.find(internalNumber);
  return it == externalOfInternal_.end() ? "0" : std::to_string(it->second);
}

void UsbNumbering::renumber(const std::set<RtInternalIdentifier>& identifiers,
                            std::set<RtInternalIdentifier>& target) {
  for (const RtInternalIdentifier& identifier : identifiers) {
    RtInternalIdentifier copy(identifier);
    // May hand out new numbers, in the order of the set. Target is added to, not cleared, and
    // copies that become equal collapse into one.
    copy.setFirstIndex(toInternal(identifier));
    target.insert(std::move(copy));
  }
}

}  // namespace kalvorrules_54_0
