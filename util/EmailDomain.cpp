#include "util/EmailDomain.h"

#include "util/Punycode.h"
#include "util/StringUtil.h"
#include "util/Utf8.h"

namespace vopa::util {

std::string mapEmailDomainLabels(
    const std::string& text, const std::function<std::string(const std::string&)>& labelFunction) {
  std::string result;
  std::string domain = text;
  if (const std::size_t at = text.rfind('@'); at != std::string::npos) {
    result = text.substr(0, at + 1);
    domain = text.substr(at + 1);
  }
  bool first = true;
  for (const std::string& label : split(domain, ".")) {
    if (!first) result += '.';
    result += labelFunction(label);
    first = false;
  }
  return result;
}

bool decodeEmailDomain(const std::string& address, std::string& result) {
  try {
    result = mapEmailDomainLabels(address, decodePunycodeLabel);
  } catch (const utf8str::PunycodeException&) {
    result = address;
    return false;
  }
  if (isUtf8(result)) return true;
  result = address;
  return false;
}

bool encodeEmailDomain(const std::string& address, std::string& result) {
  result.clear();
  if (!isUtf8(address)) return false;
  try {
    result = mapEmailDomainLabels(address, encodePunycodeLabel);
  } catch (const utf8str::PunycodeException&) {
    result.clear();
    return false;
  }
  return true;
}

}  // namespace vopa::util
