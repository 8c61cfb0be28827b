/*
 * Owns the blocks through unique_ptr, so a reference from at stays valid when append makes the
 * vector grow. Blocks must not be null, because at and dump dereference them unchecked.
 */
#include "comp/vopaixu2/data/IXUNutzdatenListe.h"

#include <stdexcept>
#include <string>

#include "comp/vopaixu2/frame/Logger.h"
#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

IXUNutzdatenListe::~IXUNutzdatenListe() = default;

void IXUNutzdatenListe::dump() const {
  writeLog(plugin2::iface::kLogInfo, "IXUNutzdatenListe  Nutzdatenliste mit " +
                                         std::to_string(blocks_.size()) + " Nutzdatensaetzen");
  // With progress logging off, the blocks are not visited at all, so their own info lines are left
  // out too. Without a logger the loop still runs.
  if (const auto* logger = getLogger();
      logger != nullptr && !logger->isEnabled(plugin2::iface::kLogProgress)) {
    return;
  }
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    writeLog(plugin2::iface::kLogProgress,
             "IXUNutzdatenListe  - " + std::to_string(i + 1) + ". Nutzdatensatz:");
    blocks_[i]->dump();
  }
}

void IXUNutzdatenListe::append(std::unique_ptr<IXUDaten> block) {
  blocks_.push_back(std::move(block));
}

IXUDaten& IXUNutzdatenListe::at(std::size_t i) {
  // With three blocks, 2 is the last valid index and 3 throws; dump numbers the same blocks 1 to
  // 3.
  if (i >= blocks_.size()) throw std::out_of_range("invalid vector subscript");
  return *blocks_[i];
}

const IXUDaten& IXUNutzdatenListe::at(std::size_t i) const {
  if (i >= blocks_.size()) throw std::out_of_range("invalid vector subscript");
  return *blocks_[i];
}

}  // namespace vopa::ixu2
