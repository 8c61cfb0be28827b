#pragma once

#include <map>
#include <string>

#include "kalvorrules/qxml/IXMLWriter.h"

namespace kalvorrules_54_0 {

class IMetaDatenartVZApp;

// The writer of a dataset's Nutzdaten: nests and orders the values of a block as the metadata
// models them. Keeps no state between calls, so one writer serves concurrent calls.
class QXMLWriter final : public IXMLWriter {
 public:
  // metadata must outlive the writer. Throws std::invalid_argument for the metadata of an H
  // model ("B77DV" false).
  explicit QXMLWriter(const IMetaDatenartVZApp* metadata);

  // Throws std::invalid_argument for additional data, a prefix, a value outside the metadata and
  // repetitions not numbered 1..n; the metadata's any-cast errors pass through. logger is unused.
  std::string write(const IDaten* daten, const std::map<std::string, std::string>* zusatzDaten,
                    const IRabeDaten* rabe, const XMLWriterModus* modus,
                    ILogger* logger) const override;

 private:
  const IMetaDatenartVZApp* metadata_;
};

}  // namespace kalvorrules_54_0
