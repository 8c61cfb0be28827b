#pragma once

#include <string>
#include <string_view>

namespace vopa::util::xml {

// The value of a raw text range: the five predefined entities (letters in any case) and
// character references replaced, CDATA sections unwrapped to their literal text, comments
// copied as they stand. Throws XmlResultSet::ParseException for a reference it cannot decode.
std::string decodeEntities(std::string_view raw);

// Removes every "<!--" ... "-->" in place; an unterminated comment drops the rest.
void stripXmlComments(std::string& text);

}  // namespace vopa::util::xml
