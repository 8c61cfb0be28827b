#pragma once

#include <string>
#include <vector>

namespace vopa::hostsim::testing {

// A small transfer document of the given DatenArt with one Nutzdatenblock per ticket.
inline std::string transferText(const std::string& datenart,
                                const std::vector<std::string>& tickets) {
  std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Kalvor><TransferHeader version=\"11\">"
      "<DatenArt>" +
      datenart + "</DatenArt></TransferHeader><DatenTeil>";
  for (const std::string& ticket : tickets) {
    document += "<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>" + ticket +
                "</NutzdatenTicket></NutzdatenHeader><Nutzdaten/></Nutzdatenblock>";
  }
  return document + "</DatenTeil></Kalvor>\n";
}

}  // namespace vopa::hostsim::testing
