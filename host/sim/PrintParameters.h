#pragma once

#include <string>

#include "host/iface/IDefdaten.h"
#include "host/iface/IPrintParameters.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// The print value the host hands to a print call: the tax number in its state's display form
// from the host's tax-number definitions (the ones the validation reads), and the tax offices
// of the small directory in Finanzaemter.h.
class LINDMOOR_HOSTSIM_API PrintParameters final : public vopa::plugin2::iface::IPrintParameters {
 public:
  // definitions: borrowed, must outlive the parameters.
  explicit PrintParameters(const vopa::plugin2::iface::IDefdaten& definitions);
  ~PrintParameters() override;

  // 13 digits of a known state: prefix, tax-office digits, separator 1, district, separator 2,
  // distinguishing digits, separator 3, check digit ("2243012345679" gives "43/123/45679");
  // 0 on success, 1 (anzeige untouched) for anything else.
  int convertSteuernummer(const std::string& steuernummer, std::string& anzeige) const override;
  // The two name lines of a tax office of the directory; the address lines stay empty, which
  // the directory does not hold. 0 on success, 1 (outputs untouched) for an unknown office.
  int lookupFinanzamt(const std::string& finanzamtNr, std::string& name1, std::string& name2,
                      std::string& strasse, std::string& plz, std::string& ort,
                      bool mitAdresse) const override;
  // Not offered by this host: always 1.
  int convertToBescheidEWAz(const std::string& aktenzeichen,
                            std::string& bescheidform) const override;

 private:
  const vopa::plugin2::iface::IDefdaten& definitions_;
};

}  // namespace vopa::hostsim
