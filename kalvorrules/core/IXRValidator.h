#pragma once

#include <boost/any.hpp>
#include <map>
#include <string>

#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/base/ILogger.h"
#include "kalvorrules/core/IApplikationsBed.h"
#include "kalvorrules/core/ValidationParameters.h"

namespace kalvorrules_54_0 {

class IMetaDatenartVZApp;

// The validator of one dataset. The plug-in holds one per dataset for the life of the process;
// its rule set and metadata are built once, under a once-only guard, and shared by all threads.
class IXRValidator {
 public:
  virtual ~IXRValidator() = default;

  // One validation run of the block; findings go into the sink. Everything the run throws is
  // logged and then rethrown. Conditions, sink and logger are borrowed for the call.
  virtual void checkAll(IDaten* daten,
                        const std::map<std::string, IApplikationsBed*>& applikationsBedingungen,
                        IErgebnis* ergebnis, const ValidationParameters& parameter,
                        ILogger* logger) = 0;

  // The dataset's metadata, owned by the validator.
  virtual const IMetaDatenartVZApp* getMetaDatenartVZApp() = 0;

  // A fixed dataset property by key ("Datenart", "Version", ...).
  virtual boost::any getProperty(const std::string& key) const = 0;
};

}  // namespace kalvorrules_54_0
