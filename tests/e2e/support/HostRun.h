#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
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
  std::string errors;  // standard error, where the run keeps it apart from the output
};

// Runs the lindmoor-host executable over the built plug-in with the given arguments; its log
// lines are silenced.
HostRun runHost(const std::vector<std::string>& arguments);

// runHost with standard output alone, for a document the host writes there: the error stream
// is dropped, as a sanitizer's report at the end of the run would follow the document.
HostRun runHostForDocument(const std::vector<std::string>& arguments);

// Where the standard output of a run goes: to the test, to /dev/full, or nowhere, closed.
enum class OutputTo { kTest, kFullDevice, kClosed };

// How a run is started beyond its arguments.
struct HostStart {
  OutputTo output = OutputTo::kTest;
  // As the user nobody when the tests run as root, for whom no folder's mode refuses a file.
  bool withoutRoot = false;
  std::string workingFolder;  // "" the test's own
  int fileSizeLimit = 0;      // the shell's ulimit -f for the run, in its blocks; 0 none
  // LINDMOOR_PLUGIN of the run, which then names the plug-in instead of --plugin; "" unset.
  std::string pluginVariable;
  std::string umask;    // the shell's umask for the run, "" the runner's
  std::string wrapper;  // a command line the host runs under (strace …), "" none
};

// runHost with standard output in `output` and standard error in `errors`, each alone.
HostRun runHostApart(const std::vector<std::string>& arguments, const HostStart& start = {});

// runHostApart under strace, which writes every write call of the run into `traceFile`.
// Whether strace is there is for the caller to ask.
HostRun runHostTracingWrites(const std::string& traceFile,
                             const std::vector<std::string>& arguments);

// Whether a run withoutRoot can start the built host on the bundled examples: nobody may lack
// the right to read the build or the source tree.
bool canRunWithoutRoot();

// Runs the host executable at `host` as a user starts it: without --plugin, and with
// LINDMOOR_PLUGIN set to `pluginVariable`, or unset (and the loader's LD_LIBRARY_PATH with it)
// when that is empty; log lines silenced.
HostRun runHostAsUser(const std::string& host, const std::string& pluginVariable,
                      const std::vector<std::string>& arguments);

// runHostAsUser without LINDMOOR_PLUGIN, standard error apart, and in it the loader's report of
// every library it looked for and where it found it (LD_DEBUG=libs).
HostRun runHostWithLoaderReport(const std::string& host, const std::vector<std::string>& arguments);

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

// One golden run of a bundled example: the request flags, the ticket every finding carries, the
// process step's code, the exit status and the exact findings in the host list's order.
struct GoldenRun {
  const char* beispiel;
  std::vector<std::string> options;
  const char* ticket;
  const char* processCode;
  int status;
  std::vector<Finding> findings;
};

// Processes the example of examples/<folder>/ and expects the read step to pass and everything
// the row states.
void expectGoldenRun(const std::string& folder, const GoldenRun& row);

// The path of a bundled example of the first dataset, e.g. "gueltig.xml".
std::string examplePath(const std::string& name);
// The path of a bundled example of the dataset in examples/<folder>/ ("uenstanmeldungbe_3").
std::string examplePath(const std::string& folder, const std::string& name);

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

// A folder of the test's own, empty at first, removed with the object. `mode`, where given, is
// set on it whatever the umask leaves: a test of what other users may open needs a folder they
// can enter.
class TempFolder final {
 public:
  explicit TempFolder(const std::string& name,
                      std::optional<std::filesystem::perms> mode = std::nullopt);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Every entry below the folder, links not followed, as paths relative to it, sorted.
std::vector<std::string> entriesBelow(const std::filesystem::path& folder);

}  // namespace vopa::e2e
