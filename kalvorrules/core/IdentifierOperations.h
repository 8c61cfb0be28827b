#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "kalvorrules/base/IIdentifier.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/base/RtInternalIdentifier.h"

namespace kalvorrules_54_0 {

class IMetaDataValidierung;

// The internal identifier of a delivered occurrence: the unique name of its path, its indices
// and root index. Throws what the metadata throws for an undefined path.
RtInternalIdentifier internalFromExternal(const IIdentifier& identifier,
                                          const IMetaDataValidierung& metadata);

// The enclosing container occurrence of the identifier whose field has the path pfad: the text
// before the last "/", the first n - 1 of its n indices (at least one). None for a top-level
// path or a path without "/".
std::optional<RtInternalIdentifier> parentIdentifier(const RtInternalIdentifier& identifier,
                                                     const std::string& pfad);
// As parentIdentifier, written into parent, which must be another object than identifier; name
// is scratch space. Reuses the buffers of both, so a walk up allocates nothing once warmed up.
// False, parent unchanged, when there is no enclosing container.
bool parentIdentifierInto(const RtInternalIdentifier& identifier, const std::string& pfad,
                          std::string& name, RtInternalIdentifier& parent);

// a with its 0 indices (and 0 first index) filled from b; none when b has fewer indices than a
// or a non-zero index of a conflicts with a non-zero one of b.
std::optional<RtInternalIdentifier> completeIdentifier(const RtInternalIdentifier& a,
                                                       const RtInternalIdentifier& b);

// The pattern's zeros stand for any occurrence; names and numbers of indices must agree.
bool matchesPattern(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier);

// As matchesPattern, but a pattern index 1 also matches an index 0 at a level that does not
// repeat (maximum 1 for the pattern's field).
bool matchesPatternWithMaxima(const RtExternalIdentifier& pattern,
                              const RtInternalIdentifier& identifier,
                              const IMetaDataValidierung& metadata);

// Same length n, start < n, and equal from start to the end.
bool indicesEqualFrom(const std::vector<int>& a, const std::vector<int>& b, std::size_t start);

// "1,2,3" as indices; a piece that is no unsigned 32-bit number throws boost::bad_lexical_cast.
std::vector<int> commaListToIndices(const std::string& text);

// Entry level of the field's maximum indices; throws std::out_of_range outside the list.
int maxIndexAt(const IMetaDataValidierung& metadata, const std::string& feldName, int level);

}  // namespace kalvorrules_54_0
