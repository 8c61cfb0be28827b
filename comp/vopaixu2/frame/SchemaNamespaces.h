#pragma once

#include <string_view>

namespace vopa::ixu2 {

// Target namespaces of the embedded schemas. A dataset's metadata names the same URIs as its
// "DVLNamespace" and "AnhaengeNamespace".
inline constexpr std::string_view kTransferNamespace =
    "http://www.lindmoor.example/kalvorxml/schema/v11";
inline constexpr std::string_view kAnhaengeNamespace =
    "http://www.lindmoor.example/kalvor/anhaenge/simple/v3";

}  // namespace vopa::ixu2
