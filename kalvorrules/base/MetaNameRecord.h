#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "util/platform/Types.h"

namespace kalvorrules_54_0 {

class IFormatDefinition;
class IMetaDataValidierung;

// What a run asks the metadata about one defined field or container for every value, answered
// at once, so that one lookup serves them all. Each member holds what the facade operation of
// the same name answers for the record's name; a null pointer (or an empty unique name) where
// that operation throws, so that the caller asks the operation itself for its error. Pointers
// refer into the metadata and live as long as it does.
struct MetaNameRecord {
  // The name the record answers for, and hashBytes of it: a value stored under the name borrows
  // both instead of copying and hashing the name.
  std::string name;
  std::uint64_t nameHash = 0;
  std::string uniqueName;
  bool hasUniqueName = false;
  const std::string* pfadName = nullptr;
  const std::vector<vopa::Long>* maxIndices = nullptr;
  const IFormatDefinition* formatDefinition = nullptr;
  int maxUSB = -2;
  bool feldDefiniert = false;
  bool containerDefiniert = false;
  bool metaFeldEindeutig = false;
  bool indexField = false;
  // The paths of the index fields an occurrence of the name counts for: those of its container
  // (itself for a container, else the one above its path) and of every container above that.
  std::set<std::string> indexFieldPaths;
  bool hasIndexFieldPaths = false;
  // The records of the unique name and of the path, where there are such names; their own links
  // are not followed.
  const MetaNameRecord* ofUniqueName = nullptr;
  const MetaNameRecord* ofPfadName = nullptr;
};

// The paths of the index fields of the container and of every container above it; "" has none.
// Throws what getIndexFields throws for a path on the way that is no container.
std::set<std::string> indexFieldPathsUpFrom(const IMetaDataValidierung& metadata,
                                            const std::string& containerPath);

// The record of the name from the facade's own operations, without the links. A facade whose
// operations throw exactly where its own predicates (isFeldDefiniert, isContainerDefiniert,
// isMetaFeldEindeutig) say the name is none of theirs may pass predicatesDecide: the operations
// known to throw are then not called, with the same record and without the cost of the throws.
MetaNameRecord resolveMetaNameRecord(const IMetaDataValidierung& metadata, const std::string& name,
                                     bool predicatesDecide = false);

}  // namespace kalvorrules_54_0
