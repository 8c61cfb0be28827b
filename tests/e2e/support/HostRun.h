#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vopa::e2e {

// One result record of a process run, as lindmoor-host prints it.
struct Finding {
  std::string art;  // "Fehler" or "Hinweis"
  std::string feld;
  std::string regelId;
  std::string text;

  bool operator==(const Finding&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Finding& finding);

// What one run of lindmoor-host printed, its failure line included, and its exit status.
struct HostRun {
  int status = -1;
  std::string output;
};

// Runs the lindmoor-host executable over the built plug-in with the given arguments; its log
// lines are silenced.
HostRun runHost(const std::vector<std::string>& arguments);

// A process run taken apart: the codes of the read and the process step ("0 VOPA_OK"), the
// ticket and content of every result record in the order the host list received them.
struct ProcessRun {
  HostRun host;
  std::string readCode;
  std::string processCode;
  std::vector<std::string> tickets;
  std::vector<Finding> findings;
};

// lindmoor-host [options] process <transfer file>.
ProcessRun processTransfer(const std::string& path, const std::vector<std::string>& options = {});

// The path of a bundled example of a dataset (its lower-case name), e.g. "gueltig.xml".
std::string examplePath(const std::string& name, const std::string& dataset = "kttanmeldunghh_3");

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

// A file below the test's temporary folder, removed with the object.
class TempFile final {
 public:
  TempFile(const std::string& name, const std::string& content);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace vopa::e2e
