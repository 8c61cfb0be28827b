#pragma once

#include <string>

#include "comp/vopaixu2/data/IXUErklDaten.h"
#include "comp/vopaixu2/data/IXUIdentifier.h"

namespace vopa::ixu2 {

// A declaration block read from qXML: the Vorsatz values under "/Vorsatz/...", plain indexed
// paths, and the tax number taken from the Ordnungsbegriff unless OrdNrArt is "S".
class IXUEErklDaten final : public IXUErklDaten {
 public:
  IXUEErklDaten();
  IXUEErklDaten(const IXUEErklDaten&) = default;
  ~IXUEErklDaten() override;

  // formatIndexPfad of the identifier alone.
  std::string getPfad(const kalvorrules_54_0::IIdentifier& identifier) const override;
  // A level-2 line naming the kind of block, then the lines of IXUDaten::dump.
  void dump() const override;
  // "/Vorsatz/StNr" when "/Vorsatz/OrdNrArt" is exactly "S", else "/Vorsatz/Ordnungsbegriff".
  std::string getStNr() const override;

 private:
  IXUIdentifier ordnungsbegriff_;
};

}  // namespace vopa::ixu2
