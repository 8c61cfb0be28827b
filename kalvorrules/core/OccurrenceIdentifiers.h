#pragma once

#include <cstddef>
#include <string>

#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/base/SemanticIndexSpec.h"
#include "kalvorrules/core/LayerSpec.h"

namespace kalvorrules_54_0 {

// Levels a fixed reference may have, root included, to be resolved on the stack.
constexpr std::size_t kMaxPlainLevels = 16;

class FieldReference;
class IterationState;

// The index a layer contributes at level position p (-1 for the root layer): -4 for -6, the
// state's index at p + 1 for -1, else the layer's start. Throws std::invalid_argument when the
// state lacks that index.
int layerIndex(const LayerSpec& layer, const IterationState& state, int position);

// The occurrence of the named field at the state: root index from position 0, the other indices
// with the first -6 as -4; the IterationSpec, or when it is empty and a -6 was replaced, the
// state's key. Throws std::invalid_argument (from subVector) for a state without indices.
RtInternalIdentifier identifierOfOccurrence(const std::string& name, const IterationState& state,
                                            const std::string& text,
                                            const SemanticIndexSpec& semanticIndex);
// The same into out, reusing its buffers.
void identifierOfOccurrence(const std::string& name, const IterationState& state,
                            const std::string& text, const SemanticIndexSpec& semanticIndex,
                            RtInternalIdentifier& out);
// The same with empty text and spec: the occurrence a rule reports.
RtInternalIdentifier identifierOfOccurrence(const std::string& name, const IterationState& state);

// The one occurrence a single-valued reference denotes under the state (its parent with the
// parent flag). Throws std::invalid_argument "Internal error: the method must not be called for
// repeatable templates!" for a range layer below the root, and when the state lacks an index.
RtInternalIdentifier identifierOfReference(const FieldReference& reference,
                                           const IterationState& state);

// The one occurrence of a reference without range, filter, key template or key level, into out,
// exactly as a walk over its IterationSpec under the state would yield it; false (out untouched)
// for any other reference and for a state that lacks an index, which the caller then walks.
bool identifierOfSingleOccurrence(const FieldReference& reference, const IterationState& state,
                                  RtInternalIdentifier& out);
// identifierOfReference into out, reusing its buffers, for a reference without parent flag,
// range, filter or key template whose indices hold no -4 or -6; false (out untouched) otherwise.
bool identifierOfPlainReference(const FieldReference& reference, const IterationState& state,
                                RtInternalIdentifier& out);
// The same occurrence as a view of the reference's name and of indices (root first), which must
// outlive it; false (out untouched) where identifierOfPlainReference answers false.
bool viewOfPlainReference(const FieldReference& reference, const IterationState& state,
                          int (&indices)[kMaxPlainLevels], OccurrenceView& out);

}  // namespace kalvorrules_54_0
