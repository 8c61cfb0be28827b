/*
 * Keeps the values in a map keyed by RtExternalIdentifier, so lookup, insertion and iteration
 * share one order. The iterator holds a pointer to its DatenImpl and fetches values back through
 * getWert. getPfad works from the identifier alone and does not look at the stored values.
 */
#include "kalvorrules/base/DatenImpl.h"

#include <locale>
#include <sstream>
#include <vector>

#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {
namespace {

// Writes entry i of the indices, or nothing when there is none.
void writeIndex(std::ostream& out, const std::vector<int>& indices, std::size_t i) {
  if (i < indices.size()) out << indices[i];
}

}  // namespace

std::string DatenImpl::getWert(const IIdentifier& identifier) const {
  // An absent identifier and a stored empty text give the same result.
  auto it = werte_.find(RtExternalIdentifier(identifier));
  return it == werte_.end() ? std::string() : it->second;
}

void DatenImpl::addWert(const IIdentifier& identifier, std::string wert) {
  werte_.try_emplace(RtExternalIdentifier(identifier), std::move(wert));
}

std::unique_ptr<IDatenIterator> DatenImpl::createIterator() const {
  return std::make_unique<DatenIteratorImpl>(werte_.begin(), werte_.end(), *this);
}

// Name A/B/C with root index 1 and indices 1, 2, 3 gives /[1]/A[1]/B[2]/C[3]. With indices 1, 2
// the middle part stays open and the last part takes the last index: /[1]/A[1]/B[]/C[2]. A root
// index of -2 leaves the first brackets empty.
std::string DatenImpl::getPfad(const IIdentifier& identifier) const {
  std::vector<std::string> parts;
  split(identifier.getName(), '/', parts);
  if (parts.empty()) parts.emplace_back();
  const std::vector<int>& ix = identifier.getIndizes();
  const std::size_t n = parts.size();

  std::ostringstream out;
  // The classic locale keeps digit grouping out of the indices.
  out.imbue(std::locale::classic());
  out << "/[";
  if (identifier.getRootIndex() != -2) out << identifier.getRootIndex();
  out << "]/" << parts[0] << '[';
  writeIndex(out, ix, 0);
  out << ']';
  if (n == 1) return out.str();

  out << '/';
  for (std::size_t i = 1; i + 1 < n; ++i) {
    out << parts[i] << '[';
    if (ix.size() == n) writeIndex(out, ix, i);
    out << "]/";
  }
  out << parts[n - 1] << '[';
  if (!ix.empty()) writeIndex(out, ix, ix.size() - 1);
  out << ']';
  return out.str();
}

DatenIteratorImpl::DatenIteratorImpl(DatenImpl::Werte::const_iterator begin,
                                     DatenImpl::Werte::const_iterator end, const DatenImpl& daten)
    : current_(begin), end_(end), daten_(&daten) {}

}  // namespace kalvorrules_54_0
