/*
 * Checks the metadata once at construction and the arguments at each call, then hands the work to
 * a QXMLWriterInternal made for that call. Calls share only the metadata pointer; whatever changes
 * during a write lives in that object.
 */
#include "kalvorrules/qxml/QXMLWriter.h"

#include <boost/any.hpp>
#include <stdexcept>

#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/qxml/QXMLWriterInternal.h"
#include "kalvorrules/qxml/XMLWriterModus.h"

namespace kalvorrules_54_0 {

QXMLWriter::QXMLWriter(const IMetaDatenartVZApp* metadata) : metadata_(metadata) {
  if (!boost::any_cast<bool>(metadata->getWert(MetaDatenartKeys::KEY_B77DV))) {
    throw std::invalid_argument("The given IMetaDatenartVZApp must not correspond to an H model.");
  }
}

// daten and modus must not be null, as both are dereferenced here; rabe may be null and is tested
// where it is used. An empty zusatzDaten passes like a null one.
std::string QXMLWriter::write(const IDaten* daten,
                              const std::map<std::string, std::string>* zusatzDaten,
                              const IRabeDaten* rabe, const XMLWriterModus* modus, ILogger*) const {
  if (zusatzDaten != nullptr && !zusatzDaten->empty()) {
    throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
  }
  if (!modus->vorsatz.empty()) {
    throw std::invalid_argument(
        "The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
  }
  QXMLWriterInternal internal(metadata_);
  return internal.write(*daten, rabe, *modus);
}

}  // namespace kalvorrules_54_0
