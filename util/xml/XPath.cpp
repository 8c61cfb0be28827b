#include "util/xml/XPath.h"

#include <algorithm>
#include <string>

#include "util/Conversion.h"

namespace vopa::util::xml {

namespace {

bool stepsAgree(const XPathStep& request, const XPathStep& current) {
  if (request.kind != current.kind || request.name != current.name) return false;
  return request.position == -1 || current.position == -1 || request.position == current.position;
}

}  // namespace

XPathSteps parseXPath(std::string_view text) {
  XPathSteps steps;
  if (text.empty() || text == "/") return steps;
  std::size_t start = text.front() == '/' ? 1 : 0;
  while (start <= text.size()) {
    const std::size_t slash = text.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? text.size() : slash;
    const std::string_view token = text.substr(start, end - start);
    if (!token.empty()) {
      steps.push_back(parseXPathStep(token));
    } else if (end < text.size()) {
      steps.push_back(XPathStep{{}, -1, XPATH_DESCENDANT});
    }
    // A single trailing "/" leaves an empty last token, which adds nothing.
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return steps;
}

XPathStep parseXPathStep(std::string_view token) {
  if (!token.empty() && token.front() == '@') {
    return XPathStep{std::string(token.substr(1)), -1, XPATH_ATTRIBUTE};
  }
  const std::size_t open = token.find('[');
  const std::size_t close = open == std::string_view::npos ? open : token.find(']', open);
  if (close == std::string_view::npos) return XPathStep{std::string(token), -1, XPATH_ELEMENT};
  const std::string index(token.substr(open + 1, close - open - 1));
  return XPathStep{std::string(token.substr(0, open)), toInt(index), XPATH_ELEMENT};
}

std::string formatXPath(const XPathSteps& steps) {
  std::string text;
  for (const XPathStep& step : steps) {
    switch (step.kind) {
      case XPATH_ATTRIBUTE:
        text += "/@" + step.name;
        break;
      case XPATH_DESCENDANT:
        text += "//";
        break;
      default:
        text += "/" + step.name;
        if (step.position != -1) text += "[" + toString(step.position) + "]";
    }
  }
  return text;
}

int matchXPath(const XPathSteps& request, const XPathSteps& current) {
  // Without descendant steps a match is a step-by-step prefix test; a scan that keeps the whole
  // element path asks this for every element against every request, so it must not allocate, and it looks at no more of
  // the current path than the request is long: a step of the current path beyond that only
  // makes the match a descent, whatever its kind.
  const auto isDescendant = [](const XPathStep& step) { return step.kind == XPATH_DESCENDANT; };
  const std::size_t compared = std::min(request.size(), current.size());
  if (std::none_of(request.begin(), request.end(), isDescendant) &&
      std::none_of(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(compared),
                   isDescendant)) {
    if (current.size() < request.size()) return XPATH_NO_MATCH;
    for (std::size_t i = 0; i < request.size(); ++i) {
      if (!stepsAgree(request[i], current[i])) return XPATH_NO_MATCH;
    }
    return current.size() == request.size() ? XPATH_FULL_MATCH : XPATH_DESCEND;
  }
  // M(i, j) over request step i and current step j, filled column by column from the end, so a
  // descendant step costs no recursion however deep the document is.
  const std::size_t n = request.size();
  std::vector<int> next(n + 1, XPATH_NO_MATCH);  // column j + 1
  std::vector<int> column(n + 1);
  next[n] = XPATH_FULL_MATCH;  // both lists used up
  for (std::size_t j = current.size(); j-- > 0;) {
    column[n] = XPATH_DESCEND;
    for (std::size_t i = n; i-- > 0;) {
      if (request[i].kind == XPATH_DESCENDANT || current[j].kind == XPATH_DESCENDANT) {
        column[i] = std::max({next[i], next[i + 1], column[i + 1]});
      } else {
        column[i] = stepsAgree(request[i], current[j]) ? next[i + 1] : XPATH_NO_MATCH;
      }
    }
    std::swap(next, column);
  }
  return next[0];
}

}  // namespace vopa::util::xml
