/*
 * Keeps the transformations in the order they were added, and the index returned then is the key
 * by which the parse reports where each replacement went. Entries are only ever appended, so an
 * index stays valid.
 */
#include "util/xml/TransformationRegistry.h"

namespace vopa::util::xml {

namespace {

// Gives lookups that find nothing a reference that outlives the call.
const TransformationRegistry::Positions kNoPositions;

}  // namespace

TransformationRegistry::TransformationRegistry() = default;
TransformationRegistry::~TransformationRegistry() = default;

std::size_t TransformationRegistry::addTransformation(std::string path, std::string text) {
  // The entry keeps a plain pointer to the function, so it is held by unique_ptr: its address
  // stays the same when the vector grows.
  ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(std::move(text)));
  return addTransformation(std::move(path), *ownedFunctions_.back());
}

std::size_t TransformationRegistry::addTransformation(std::string path,
                                                      ITransformationFunction& function) {
  entries_.push_back(Entry{std::move(path), &function, {}});
  return entries_.size() - 1;
}

void TransformationRegistry::addPosition(std::size_t index, std::size_t offset,
                                         std::size_t length) {
  if (index < entries_.size()) entries_[index].positions.emplace_back(offset, length);
}

const TransformationRegistry::Positions& TransformationRegistry::getPositions(
    const std::string& path) const {
  for (const Entry& entry : entries_) {
    if (entry.path == path) return entry.positions;
  }
  return kNoPositions;
}

const TransformationRegistry::Positions& TransformationRegistry::getPositions(
    std::size_t index) const {
  return index < entries_.size() ? entries_[index].positions : kNoPositions;
}

}  // namespace vopa::util::xml
