#pragma once

#include <map>
#include <string>
#include <vector>

#include "kalvorrules/base/TabellenDef.h"

namespace kalvorrules_54_0 {

// A table: column name to the column's cells in line order.
using Tabelle = std::map<std::string, std::vector<std::string>>;

// Parses a CSV text: the first line names the columns, every further non-empty line holds one
// cell per column; names and cells are split at ";" and trimmed, nothing is quoted. Columns of
// the same name share one list. Throws std::runtime_error "Erroneous csv-file …" for a line
// whose number of cells differs from the header's.
Tabelle parseCsvTabelle(const std::string& name, const std::string& text);

// The tables of the table-backed enumerations of a dataset, inflated and parsed once when built
// and read-only afterwards. Whoever supplies it keeps it alive longer than the dataset metadata.
class ITableCache {
 public:
  // Builds every table of the array up to its null-data record; of two tables with the same
  // name the first counts. Throws std::runtime_error for data that do not inflate to their
  // stated size and for malformed CSV.
  explicit ITableCache(const TabellenDef* tabellen);
  ITableCache(const ITableCache&) = delete;
  ITableCache& operator=(const ITableCache&) = delete;
  virtual ~ITableCache() = default;

  // Throws std::out_of_range "invalid map<K, T> key" for a name the cache lacks.
  const Tabelle& getTabelle(const std::string& name) const;

 private:
  std::map<std::string, Tabelle> tabellen_;
};

}  // namespace kalvorrules_54_0
