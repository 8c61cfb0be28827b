#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace vopa::hostcli {

// Bad command-line input; the message says what is wrong.
class UsageError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Command {
  kHelp,
  kRegistration,
  kRead,
  kProcess,
  kPrint,
  kTransform,
  kSelectList,
  kSchema
};

// What the command line asks for.
struct HostOptions {
  Command command = Command::kRegistration;
  std::string argument;  // transfer file, Feldkennung or schema URI
  std::string pluginPath;
  bool pluginNamed = false;  // by --plugin, not the default
  std::string dataset;
  std::string settingsFile;
  std::vector<std::string> settingOverrides;  // key=value
  bool hinweiseGewuenscht = true;
  bool fehlerGewuenscht = true;
  bool testfall = false;
  bool vorschau = false;              // print: a preview
  std::string outputDirectory = ".";  // print: where the PDFs go
  std::string pdfName;                // print: a file name in --out; "" the transfer's stem
  bool pdfNachTicket = false;         // print: each PDF named after its block's ticket
  std::string fusstext;               // print, transform: the footer of printed pages
  int mode = 11;
  int logLevel = 3;
};

// Parses the arguments after the program name; throws UsageError. The plug-in path defaults to
// the given fallback.
HostOptions parseHostOptions(const std::vector<std::string>& arguments,
                             const std::string& defaultPluginPath);

// The help text.
const char* usageText();

}  // namespace vopa::hostcli
