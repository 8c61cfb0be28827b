#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/print2/PendingRemoval.h"
#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// The levels of a folder that were missing and that this object made, as mkdir -p makes them
// ("a/./b", "a/../b" too). A level that is there in any form, a link that leads nowhere too, is
// neither made nor removed. Unless kept, the levels made are removed again when the object
// goes, innermost first and only while empty, so that nothing another print put there is lost;
// a signal that stops the process removes them the same way (removePendingOnSignal). While the
// object lives the folder is held: no other run's MadeFolders removes it, and its descriptor is
// the folder the run checked, which the PDFs go into whatever then stands at its path.
class VOPA_PRINT2_API MadeFolders final {
 public:
  // folder: as the user wrote it, "" the working one.
  explicit MadeFolders(const std::string& folder);
  ~MadeFolders();
  MadeFolders(const MadeFolders&) = delete;
  MadeFolders& operator=(const MadeFolders&) = delete;

  // Something went into the folder: the levels made stay, as mkdir -p leaves them.
  void keep();

  // The level that could not be made and the errno of the failure; "" and 0 when none failed.
  const std::string& failedLevel() const { return failedLevel_; }
  int error() const { return error_; }

  // The folder as this object opened and holds it, -1 when it could not; owned by the object.
  int descriptor() const { return held_; }

 private:
  void makeMissing(const std::string& folder);

  std::string folder_;
  std::vector<std::string> made_;           // outermost first
  std::unique_ptr<PendingLevels> pending_;  // the levels made, for a signal
  std::string failedLevel_;
  int error_ = 0;
  int held_ = -1;  // the folder, under a shared lock while the object lives
};

}  // namespace vopa::print2
