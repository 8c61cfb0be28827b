#pragma once

#include <string>

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The host value that a print request carries; the plug-in passes it through unchanged to its
// printable views and print classes. Owned by the host.
class VOPA_PLUGIN2_IFACE_API IPrintParameters {
 public:
  virtual ~IPrintParameters() = default;

  // The 13-digit tax number in its state's display form; 0 on success.
  virtual int convertSteuernummer(const std::string& steuernummer, std::string& anzeige) const = 0;
  // The name lines of a tax office (the other three texts are address lines); 0 on success.
  virtual int lookupFinanzamt(const std::string& finanzamtNr, std::string& name1,
                              std::string& name2, std::string& strasse, std::string& plz,
                              std::string& ort, bool mitAdresse) const = 0;
  // An Einheitswert file number in the form of a notice; 0 on success.
  virtual int convertToBescheidEWAz(const std::string& aktenzeichen,
                                    std::string& bescheidform) const = 0;
};

}  // namespace vopa::plugin2::iface
