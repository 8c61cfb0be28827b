#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/data/IXURabeDaten.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"

// The re-numbering of a block for print: the occurrences of a container with an index field are
// numbered by the rank of their index value, so that each lands on its place of the printed form,
// and every value gets the root index its field's metadata maps it to.
namespace vopa::ixu2 {

// One container whose occurrences are numbered by an index field.
struct IndexInfo {
  // "PfadName" of the container's first index field.
  std::string indexFieldPath;
  // Number of "/" in indexFieldPath.
  std::uint64_t indexFieldDepth = 0;
  // Number of "/" in the container's path.
  std::uint64_t containerDepth = 0;
  // Rank of each listed value of an enumeration index field, from 1 (its place on the form);
  // empty for index fields of other types.
  std::map<std::string, std::int32_t> ranks;
  // The index field's "SValue"; "" when unset.
  std::string defaultValue;
  // Rank of each occurrence of the container, keyed by its indices down to the container. No two
  // occurrences share a rank, so re-numbering never folds two of them into one.
  std::map<std::vector<std::int32_t>, std::int32_t> occurrenceRanks;
  // The smallest rank that rankOf may hand to an occurrence without a place of its own.
  std::int32_t nextFreeRank = 1;

  // The occurrence's rank. One not ranked yet takes the listed rank of its index value when no
  // other occurrence holds it, else the next free rank after every listed one.
  std::int32_t rankOf(const std::vector<std::int32_t>& occurrence, const std::string& wert);
  // Gives the occurrence the rank; false when another occurrence holds it.
  bool claim(const std::vector<std::int32_t>& occurrence, std::int32_t rank);

 private:
  std::set<std::int32_t> usedRanks_;
};

// Index infos by container path; a path is entered once, the first entry stays.
using IndexTable = std::map<std::string, IndexInfo>;

// Fills the table from the metadata's container tree, depth first, parents before children.
// Containers the metadata cannot resolve are logged at level 4 and skipped. Throws
// exception::VopaException 610001001 (after a level-4 line) when a value of a "Zahl" index field
// is no unsigned number; the block is not changed.
void buildIndexTable(const IXUDaten& block, const kalvorrules_54_0::IMetaDatenartVZApp& metadata,
                     IndexTable& table);

// Adds the entry of the container of that path and descends into its sub-containers.
void addContainerIndexInfo(const IXUDaten& block, const std::string& containerPath,
                           const kalvorrules_54_0::IMetaDatenartVZApp& metadata, IndexTable& table);

// Adds the index field's default value to every occurrence that has no index value.
void fillIndexDefaults(IXUDaten& block, const IndexTable& table);

// The block's values and RABE data under their re-numbered identifiers; every value of the block
// is among them. Ranks of occurrences met first here (no index value, or a default) are added to
// the table. With kept given, an identifier that shares its name keeps sharing it, and its
// indices where they stay; new indices go into kept, which must then outlive newWerte.
void renumberForPrint(const IXUDaten& block, IXUDaten::Werte& newWerte, IXURabeDaten& newRabeDaten,
                      IndexTable& table, const kalvorrules_54_0::IMetaDatenartVZApp& metadata,
                      IdentifierNames* kept = nullptr);

// The whole re-numbering, written back into the block; a block without indexed containers stays
// as it is. Throws like buildIndexTable, before anything is changed, and std::out_of_range when a
// field's "HierarchyLevel4UsbMapping" lies beyond its indices.
void reindexForPrint(IXUDaten& block, const kalvorrules_54_0::IMetaDatenartVZApp& metadata);

}  // namespace vopa::ixu2
