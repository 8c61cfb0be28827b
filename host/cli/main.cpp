#include <csignal>
#include <iostream>
#include <string>
#include <vector>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include "host/cli/InputFile.h"
#include "host/cli/LindmoorHost.h"
#include "host/cli/StandardOutput.h"
#include "host/print2/PendingRemoval.h"

namespace {

// A print stopped by the user or the system leaves neither the hidden file it was writing nor
// the --out levels it made; the process then ends as the signal would have ended it.
void removeWhatThePrintMadeAndStop(int signal) {
  vopa::print2::removePendingOnSignal();
  ::raise(signal);  // the handler is reset and the signal not blocked: this ends the process
}

void stopCleanlyOn(int signal) {
  struct sigaction action {};
  action.sa_handler = &removeWhatThePrintMadeAndStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  // A signal ignored when the host was started (nohup) stays ignored, and one that has a
  // handler already (a sanitizer's) keeps it.
  struct sigaction before {};
  if (::sigaction(signal, nullptr, &before) != 0 || (before.sa_flags & SA_SIGINFO) != 0 ||
      before.sa_handler != SIG_DFL) {
    return;
  }
  ::sigaction(signal, &action, nullptr);
}

// The host owns the one Xerces initialisation of the process; the plug-in uses it.
class XercesScope {
 public:
  XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
  ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }
  XercesScope(const XercesScope&) = delete;
  XercesScope& operator=(const XercesScope&) = delete;
};

int runHost(const std::vector<std::string>& arguments) {
  try {
    XercesScope xerces;
    return vopa::hostcli::runLindmoorHost(arguments, std::cout, std::cerr);
  } catch (const xercesc::XMLException&) {
    std::cerr << "lindmoor-host: cannot initialise the XML parser\n";
    return vopa::hostcli::kExitFailure;
  }
}

}  // namespace

int main(int argc, char** argv) {
  vopa::hostcli::holdClosedStandardDescriptors();
  // Beyond a file size limit a write fails with EFBIG, which the host reports and cleans up
  // after, instead of ending the process in the middle of a PDF.
  std::signal(SIGXFSZ, SIG_IGN);
  for (const int signal : vopa::print2::endingSignals()) stopCleanlyOn(signal);
  // Whatever the process writes to std::cout goes through the one buffer that knows whether it
  // arrived: a script is told the run failed when its output did not reach it.
  vopa::hostcli::StandardOutput output;
  std::streambuf* const original = std::cout.rdbuf(&output);
  const int status = runHost(std::vector<std::string>(argv + 1, argv + argc));
  std::cout.flush();
  std::cout.rdbuf(original);
  if (output.error() != 0) {
    std::cerr << "lindmoor-host: cannot write standard output: "
              << vopa::hostcli::systemReason(output.error()) << "\n";
    return vopa::hostcli::kExitFailure;
  }
  return status;
}
