#pragma once

#include <string>
#include <vector>

namespace kalvorrules_54_0 {

class ILogger;
struct QXMLModelError;
struct QXMLReadTargets;

// Reads the Nutzdaten text of one block into field values; one per dataset, owned by the
// dataset metadata and shared by all threads.
class IXMLReader {
 public:
  virtual ~IXMLReader() = default;

  // Adds the block's values and control values to targets and appends model errors to errors
  // (never cleared). logger and errors must not be null.
  virtual void read(const std::string& nutzdaten, QXMLReadTargets* targets, ILogger* logger,
                    std::vector<QXMLModelError>* errors) const = 0;
};

}  // namespace kalvorrules_54_0
