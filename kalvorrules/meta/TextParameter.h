#pragma once

#include <boost/any.hpp>
#include <string>
#include <vector>

namespace kalvorrules_54_0 {

// The single text parameter of a metadata lookup. Throws std::runtime_error with anzahlFehler
// unless exactly one parameter is given, with typFehler when it is not a std::string.
const std::string& requireTextParameter(const std::vector<boost::any>& parameter,
                                        const char* anzahlFehler, const char* typFehler);

}  // namespace kalvorrules_54_0
