/*
 * Helpers that convert, shorten, merge and match occurrence identifiers, each made of a name, a
 * list of indices and a root index. In merging and in patterns an index of 0 means open, so it
 * gives way to or accepts a concrete number. Failure to merge or to find a parent is reported
 * through the return value, whereas bad index text and a bad level throw.
 */
#include "kalvorrules/core/IdentifierOperations.h"

#include <boost/lexical_cast.hpp>
#include <cstdint>
#include <stdexcept>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {

RtInternalIdentifier internalFromExternal(const IIdentifier& identifier,
                                          const IMetaDataValidierung& metadata) {
  // Only the name is translated by the metadata; indices and root index are taken over as they
  // are.
  return RtInternalIdentifier(metadata.getUniqueName(identifier.getName()), identifier.getIndizes(),
                              identifier.getRootIndex());
}

std::optional<RtInternalIdentifier> parentIdentifier(const RtInternalIdentifier& identifier,
                                                     const std::string& pfad) {
  RtInternalIdentifier parent({}, {}, 0);
  std::string name;
  if (!parentIdentifierInto(identifier, pfad, name, parent)) return std::nullopt;
  return parent;
}

// Writes into the caller's name and parent, which stay untouched when false is returned: for a
// path without a slash or with its only slash in front.
bool parentIdentifierInto(const RtInternalIdentifier& identifier, const std::string& pfad,
                          std::string& name, RtInternalIdentifier& parent) {
  static const std::string noText;
  const std::size_t slash = pfad.rfind('/');
  if (slash == std::string::npos || slash == 0) return false;
  name.assign(pfad, 0, slash);
  const std::vector<int>& indices = identifier.getIndices();
  // The last index goes with the last path segment, but a sole index is kept: "/A/B/C" with {2,3}
  // gives "/A/B" with {2}, and {2} alone stays {2}.
  const std::size_t keep = indices.size() > 1 ? indices.size() - 1 : indices.size();
  parent.assign(name, indices.data(), indices.data() + keep, identifier.getFirstIndex(), noText,
                SemanticIndexSpec::none());
  return true;
}

// Fills the open indices of a from b: {1,0} and {1,4,2} give {1,4}. Further indices of b are
// ignored, fewer than a has or two different non-zero numbers give nullopt. Names are not
// compared; name, text and semantic index come from a.
std::optional<RtInternalIdentifier> completeIdentifier(const RtInternalIdentifier& a,
                                                       const RtInternalIdentifier& b) {
  const std::vector<int>& ai = a.getIndices();
  const std::vector<int>& bi = b.getIndices();
  if (bi.size() < ai.size()) return std::nullopt;

  int root = a.getFirstIndex();
  if (root != b.getFirstIndex()) {
    // Roots may differ only if one of them is 0; the other then wins.
    if (root != 0 && b.getFirstIndex() != 0) return std::nullopt;
    if (root == 0) root = b.getFirstIndex();
  }
  std::vector<int> merged = ai;
  for (std::size_t i = 0; i < ai.size(); ++i) {
    if (ai[i] != bi[i] && bi[i] != 0) {
      if (ai[i] != 0) return std::nullopt;
      merged[i] = bi[i];
    }
  }
  return RtInternalIdentifier(a.getName(), std::move(merged), root, a.getText(),
                              a.getSemanticIndex());
}

// The wildcard works on the pattern's side only: {1,0} matches {1,7}, but {1,7} does not match
// {1,0}.
bool matchesPattern(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier) {
  if (pattern.getRootIndex() != 0 && pattern.getRootIndex() != identifier.getFirstIndex()) {
    return false;
  }
  if (pattern.getName() != identifier.getName()) return false;
  const std::vector<int>& p = pattern.getIndizes();
  const std::vector<int>& i = identifier.getIndices();
  if (p.size() != i.size()) return false;
  for (std::size_t k = 0; k < p.size(); ++k) {
    if (p[k] != 0 && p[k] != i[k]) return false;
  }
  return true;
}

bool matchesPatternWithMaxima(const RtExternalIdentifier& pattern,
                              const RtInternalIdentifier& identifier,
                              const IMetaDataValidierung& metadata) {
  if (pattern.getName() != identifier.getName()) return false;
  const std::vector<int>& p = pattern.getIndizes();
  const std::vector<int>& i = identifier.getIndices();
  if (p.size() != i.size()) return false;
  if (pattern.getRootIndex() != 0 && pattern.getRootIndex() != identifier.getFirstIndex()) {
    return false;
  }
  for (std::size_t k = 0; k < p.size(); ++k) {
    if (p[k] == 0 || p[k] == i[k]) continue;
    // Where the metadata allows at most 1 at this level, an open index in the identifier can mean
    // nothing else, so a pattern's 1 accepts it. A level beyond the listed maxima counts as a
    // mismatch.
    if (p[k] == 1 && i[k] == 0) {
      const std::vector<vopa::Long>& maxima = metadata.getMaxIndices(pattern.getName());
      if (k < maxima.size() && maxima[k] == 1) continue;
    }
    return false;
  }
  return true;
}

bool indicesEqualFrom(const std::vector<int>& a, const std::vector<int>& b, std::size_t start) {
  // A start at or past the end gives false, even for two equal or empty lists, so true means at
  // least one index was compared.
  if (a.size() != b.size() || start >= a.size()) return false;
  for (std::size_t i = start; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

std::vector<int> commaListToIndices(const std::string& text) {
  std::vector<std::string> pieces;
  split(text, ',', pieces);
  std::vector<int> indices;
  indices.reserve(pieces.size());
  for (const std::string& piece : pieces) {
    // A piece that is no number, such as "x", makes lexical_cast throw bad_lexical_cast, and no
    // partial list is returned.
    indices.push_back(static_cast<int>(boost::lexical_cast<std::uint32_t>(piece)));
  }
  return indices;
}

int maxIndexAt(const IMetaDataValidierung& metadata, const std::string& feldName, int level) {
  const std::vector<vopa::Long>& maxima = metadata.getMaxIndices(feldName);
  // Levels count from 0. The negative test comes first because the cast to size_t would turn -1
  // into a huge number.
  if (level < 0 || static_cast<std::size_t>(level) >= maxima.size()) {
    throw std::out_of_range("invalid vector subscript");
  }
  return maxima[static_cast<std::size_t>(level)];
}

}  // namespace kalvorrules_54_0
