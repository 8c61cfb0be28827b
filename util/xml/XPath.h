#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vopa::util::xml {

enum XPathKind : int { XPATH_ELEMENT = 0, XPATH_ATTRIBUTE = 1, XPATH_DESCENDANT = 2 };

// One step of a request path or of the path of the element being parsed.
struct XPathStep {
  std::string name;            // local name; empty for a descendant step
  std::int64_t position = -1;  // 1-based among same-named siblings; -1 is any position
  int kind = XPATH_ELEMENT;

  friend bool operator==(const XPathStep&, const XPathStep&) = default;
};

// The empty list stands for the document.
using XPathSteps = std::vector<XPathStep>;

enum XPathMatch : int { XPATH_NO_MATCH = 0, XPATH_DESCEND = 1, XPATH_FULL_MATCH = 2 };

// "/a/b" and "a/b" give the same steps; "//" inside gives a descendant step. A position that is
// no integer throws the conversion error of toInt.
XPathSteps parseXPath(std::string_view text);
XPathStep parseXPathStep(std::string_view token);
// Not the inverse of parseXPath for descendant steps.
std::string formatXPath(const XPathSteps& steps);
// XPATH_DESCEND when `current` lies below a match of `request`, XPATH_FULL_MATCH when it matches.
int matchXPath(const XPathSteps& request, const XPathSteps& current);

}  // namespace vopa::util::xml
