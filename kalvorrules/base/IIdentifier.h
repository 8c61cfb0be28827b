#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kalvorrules_54_0 {

// One occurrence of a field or container: its path, one index per level below the root and the
// index of the root occurrence. The data's view of an occurrence; data sets, result sinks and
// print read occurrences through it.
class IIdentifier {
 public:
  virtual ~IIdentifier() = default;

  // The field or container path, e.g. "/Anmeldung_der_KTT/AnZr/Jahr".
  virtual const std::string& getName() const = 0;

  // One occurrence index per level of the path below the root, counted from 1.
  virtual const std::vector<int>& getIndizes() const = 0;

  // The index of the root occurrence; -2 when there is none.
  virtual int getRootIndex() const = 0;

  // A new copy of the same class; the caller owns it.
  virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

}  // namespace kalvorrules_54_0
