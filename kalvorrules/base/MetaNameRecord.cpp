/*
 * Asks the metadata facade once for what a run needs to know about one name and packs the answers
 * into a record. The operations that may throw are tried one at a time, and a caught
 * std::exception leaves that member at its default. The path found for the name then decides where
 * the walk over the containers starts that collects the index field paths.
 */
#include "kalvorrules/base/MetaNameRecord.h"

#include <boost/any.hpp>
#include <exception>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/IdentifierHash.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/PathHelpers.h"

namespace kalvorrules_54_0 {

std::set<std::string> indexFieldPathsUpFrom(const IMetaDataValidierung& metadata,
                                            const std::string& containerPath) {
  if (containerPath.empty()) return {};
  const std::string parent = parentPath(containerPath);
  // The parent is resolved first, so for "/A/B" getIndexFields is asked for "/A" and then for
  // "/A/B". A text without "/" is its own parent, and the comparison ends the recursion there.
  std::set<std::string> paths =
      parent == containerPath ? std::set<std::string>() : indexFieldPathsUpFrom(metadata, parent);
  if (const auto* fields = metadata.getIndexFields(containerPath)) {
    for (const IMetaFeld* field : *fields) {
      // The pointer form of any_cast yields null instead of throwing when the value is not a
      // std::string; such a field is left out.
      const auto* pfad = boost::any_cast<std::string>(&field->getWert(MetaFeldKeys::KEY_PfadName));
      if (pfad != nullptr) paths.insert(*pfad);
    }
  }
  return paths;
}

namespace {

// Whether every non-empty path from the container up is a container: where one is not,
// indexFieldPathsUpFrom throws.
bool containersUpFrom(const IMetaDataValidierung& metadata, const std::string& containerPath) {
  for (std::string path = containerPath; !path.empty();) {
    if (!metadata.isContainerDefiniert(path)) return false;
    std::string parent = parentPath(path);
    if (parent == path) break;
    path = std::move(parent);
  }
  return true;
}

}  // namespace

MetaNameRecord resolveMetaNameRecord(const IMetaDataValidierung& metadata, const std::string& name,
                                     bool predicatesDecide) {
  MetaNameRecord record;
  record.name = name;
  record.nameHash = hashBytes(name);
  record.feldDefiniert = metadata.isFeldDefiniert(name);
  record.containerDefiniert = metadata.isContainerDefiniert(name);
  record.metaFeldEindeutig = metadata.isMetaFeldEindeutig(name);
  // With predicatesDecide, a defined field that is neither unique nor a container is asked for its
  // unique name, but not for its path or maximum indices.
  const bool mayHaveUniqueName =
      !predicatesDecide || record.feldDefiniert || record.containerDefiniert;
  const bool mayHavePfadName =
      !predicatesDecide || record.metaFeldEindeutig || record.containerDefiniert;
  const bool mayHaveMaxIndices = !predicatesDecide || record.metaFeldEindeutig;
  if (mayHaveUniqueName) {
    try {
      record.uniqueName = metadata.getUniqueName(name);
      // Set after the assignment, so a throw leaves the flag false.
      record.hasUniqueName = true;
    } catch (const std::exception&) {
    }
  }
  if (mayHavePfadName) {
    try {
      record.pfadName = &metadata.getPfadName(name);
    } catch (const std::exception&) {
    }
  }
  if (mayHaveMaxIndices) {
    try {
      record.maxIndices = &metadata.getMaxIndices(name);
    } catch (const std::exception&) {
    }
  }
  record.formatDefinition = metadata.getFormatDefinition(name);
  record.maxUSB = metadata.getMaxUSB(name);
  record.indexField = metadata.isIndexField(name);
  if (record.pfadName != nullptr) {
    const std::string& pfad = *record.pfadName;
    // "/A/f" starts at "/A" unless it is a container itself. For a field "/f" the start is "",
    // which gives an empty set with hasIndexFieldPaths true.
    const std::string start = metadata.isContainerDefiniert(pfad) ? pfad : parentPath(pfad);
    if (!predicatesDecide || containersUpFrom(metadata, start)) {
      try {
        record.indexFieldPaths = indexFieldPathsUpFrom(metadata, start);
        record.hasIndexFieldPaths = true;
      } catch (const std::exception&) {
      }
    }
  }
  return record;
}

}  // namespace kalvorrules_54_0
