/*
 * Looks up the field identifiers once at construction, so that computing the Ordnungsbegriff needs
 * only value reads on the block and changes nothing in the object.
 */
#include "lindmoor/LindmoorOrdnungsmerkmal.h"

#include <stdexcept>

#include "comp/vopaixu2/data/FeldIdentifier.h"
#include "comp/vopaixu2/data/MetaLookup.h"
#include "kalvorrules/base/MetaKeys.h"

namespace vopa::lindmoor {
namespace {

ixu2::IXUIdentifier steuernummerIdentifier(const kalvorrules_54_0::IMetaDatenartVZApp& metadata) {
  // The one dataset whose "Steuernummer" is not unique by name.
  const bool vgnAnzeigeHH =
      ixu2::getWertText(metadata, kalvorrules_54_0::MetaDatenartKeys::KEY_Datenart) ==
      "VGNAnzeigeHH";
  // A std::runtime_error from the first lookup, by path or by name, leads to "StNr". An error from
  // that second lookup is not caught here and ends the constructor.
  try {
    return ixu2::createFeldIdentifier(
        vgnAnzeigeHH ? "/VGNAnzeigeHH/VGNAnzeigeHH_StNr/Steuernummer" : "Steuernummer", metadata);
  } catch (const std::runtime_error&) {
    return ixu2::createFeldIdentifier("StNr", metadata);
  }
}

}  // namespace

LindmoorOrdnungsmerkmal::LindmoorOrdnungsmerkmal(
    const kalvorrules_54_0::IMetaDatenartVZApp& metadata)
    : finanzamt_(ixu2::createFeldIdentifier("Finanzamt", metadata)),
      testFa_(ixu2::createFeldIdentifier("TestFA", metadata)),
      steuernummer_(steuernummerIdentifier(metadata)) {}

std::string LindmoorOrdnungsmerkmal::computeOrdnungsbegriff(
    const plugin2::iface::IRequestFlags& /*flags*/, const ixu2::IXUDaten& block,
    const ixu2::ProcessingContext& /*context*/) const {
  // A filled tax number ends the work with an empty text. Otherwise an empty Finanzamt with TestFA
  // "9999" gives "9999", and two empty fields give "".
  if (!block.getWert(steuernummer_).empty()) return {};
  std::string finanzamt = block.getWert(finanzamt_);
  return finanzamt.empty() ? block.getWert(testFa_) : finanzamt;
}

}  // namespace vopa::lindmoor
