#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vopa::ixu2::testing {

// The inflated bytes of a zlib stream, or nothing unless the stream is exactly compressedSize
// bytes long and inflates to exactly inflatedSize bytes.
std::optional<std::string> inflateExactly(const unsigned char* data, std::uint32_t compressedSize,
                                          std::uint32_t inflatedSize);

// Schema texts by URI, as a validating parser gets them from its resolver.
using SchemaTexts = std::map<std::string, std::string>;

// Loads the schema at uri and everything it includes or imports from the given texts with
// Xerces and full schema checking; answers every warning and error (empty when it is sound).
std::vector<std::string> loadSchema(const SchemaTexts& schemas, const std::string& uri);

// Loads the schema at uri as above, then validates the document against it; answers every
// warning and error of both steps.
std::vector<std::string> validateWithSchema(const SchemaTexts& schemas, const std::string& uri,
                                            const std::string& document);

// A header schema standing in for the host's own ones that the envelope schemas include: the two
// header types with open content, in the transfer namespace.
std::string hostHeaderStandIn();

}  // namespace vopa::ixu2::testing
