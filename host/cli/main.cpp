#include <iostream>
#include <string>
#include <vector>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include "host/cli/LindmoorHost.h"

namespace {

// The host owns the one Xerces initialisation of the process; the plug-in uses it.
class XercesScope {
 public:
  XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
  ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }
  XercesScope(const XercesScope&) = delete;
  XercesScope& operator=(const XercesScope&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    XercesScope xerces;
    return vopa::hostcli::runLindmoorHost(std::vector<std::string>(argv + 1, argv + argc),
                                          std::cout, std::cerr);
  } catch (const xercesc::XMLException&) {
    std::cerr << "lindmoor-host: cannot initialise the XML parser\n";
    return vopa::hostcli::kExitFailure;
  }
}
