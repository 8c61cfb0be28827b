#include "kalvorrules/base/ITableCache.h"

#include <zlib.h>

#include <sstream>
#include <stdexcept>

#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {
namespace {

std::vector<std::string> splitTrimmed(const std::string& line) {
  std::vector<std::string> parts;
  split(line, ';', parts);
  for (std::string& part : parts) part = trim(part);
  return parts;
}

std::string inflate(const TabellenDef& def) {
  // A negative stated size cannot be met; an empty buffer lets zlib say so.
  std::string text(def.uncompressedSize > 0 ? static_cast<std::size_t>(def.uncompressedSize) : 0,
                   '\0');
  uLongf length = static_cast<uLongf>(text.size());
  const int rc = uncompress(reinterpret_cast<Bytef*>(text.data()), &length, def.data,
                            static_cast<uLong>(def.compressedSize));
  if (rc != Z_OK || length != static_cast<uLongf>(def.uncompressedSize)) {
    std::ostringstream message;
    message.imbue(std::locale::classic());
    message << rc << " != Z_OK || " << length << " != static_cast<uLongf>(" << def.uncompressedSize
            << ")";
    throw std::runtime_error(message.str());
  }
  return text;
}

}  // namespace

Tabelle parseCsvTabelle(const std::string& name, const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> columns = splitTrimmed(line);
  Tabelle tabelle;
  for (const std::string& column : columns) tabelle[column];
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = splitTrimmed(line);
    if (cells.size() != columns.size()) {
      throw std::runtime_error("Erroneous csv-file " + name + " values " + line +
                               " do not correspond to header size " +
                               std::to_string(columns.size()));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) tabelle[columns[i]].push_back(cells[i]);
  }
  return tabelle;
}

ITableCache::ITableCache(const TabellenDef* tabellen) {
  for (const TabellenDef* def = tabellen; def != nullptr && def->data != nullptr; ++def) {
    Tabelle tabelle = parseCsvTabelle(def->name, inflate(*def));
    tabellen_.emplace(def->name, std::move(tabelle));
  }
}

const Tabelle& ITableCache::getTabelle(const std::string& name) const {
  const auto it = tabellen_.find(name);
  if (it == tabellen_.end()) throw std::out_of_range("invalid map<K, T> key");
  return it->second;
}

}  // namespace kalvorrules_54_0
