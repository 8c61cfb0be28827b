#pragma once

#include <map>
#include <string>

namespace kalvorrules_54_0 {

class IDaten;
class ILogger;
class IRabeDaten;
class XMLWriterModus;

// Writes the values of one block back as Nutzdaten text in the order of the metadata; one per
// dataset, owned by the dataset metadata and shared by all threads.
class IXMLWriter {
 public:
  virtual ~IXMLWriter() = default;

  // The block's QXML text. daten and modus must not be null; zusatzDaten and rabe may be.
  virtual std::string write(const IDaten* daten,
                            const std::map<std::string, std::string>* zusatzDaten,
                            const IRabeDaten* rabe, const XMLWriterModus* modus,
                            ILogger* logger) const = 0;
};

}  // namespace kalvorrules_54_0
