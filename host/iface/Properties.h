#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vopa::plugin2::iface {

// Key-sorted texts that accompany a service registration.
using PropertyMap = std::map<std::string, std::string>;

// An ordered list of key/value texts (a dataset's property list); a look-up takes the first pair
// of a key.
using PropertyList = std::vector<std::pair<std::string, std::string>>;

// Ordered (name, value) pairs, e.g. the index values of the containers around a reported field.
using NameValueList = std::vector<std::pair<std::string, std::string>>;

}  // namespace vopa::plugin2::iface
