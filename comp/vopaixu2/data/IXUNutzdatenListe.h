#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "host/iface/INutzdaten.h"

namespace vopa::ixu2 {

// The blocks of one transfer in reading order. Once handed to the host's transfer object, the
// transfer object owns the list and destroys it with its blocks.
class IXUNutzdatenListe final : public plugin2::iface::INutzdaten {
 public:
  IXUNutzdatenListe() = default;
  IXUNutzdatenListe(const IXUNutzdatenListe&) = delete;
  IXUNutzdatenListe& operator=(const IXUNutzdatenListe&) = delete;
  ~IXUNutzdatenListe() override;

  // The number of blocks at level 2, then each block's dump at level 1.
  void dump() const override;

  // Takes the block over.
  void append(std::unique_ptr<IXUDaten> block);
  std::size_t size() const { return blocks_.size(); }
  // Block i, counted from 0; throws std::out_of_range "invalid vector subscript" beyond the end.
  IXUDaten& at(std::size_t i);
  const IXUDaten& at(std::size_t i) const;

 private:
  std::vector<std::unique_ptr<IXUDaten>> blocks_;
};

}  // namespace vopa::ixu2
