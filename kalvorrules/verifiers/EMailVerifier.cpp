#include "kalvorrules/verifiers/EMailVerifier.h"

#include "kalvorrules/base/Regex.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "kalvorrules/verifiers/TopLevelDomainText.h"

namespace kalvorrules_54_0 {

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

// Capture 1 is the first label of the domain, capture 2 the last one after a dot.
const Regex& adressMuster() {
  static const Regex muster(
      "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)"
      "(?:\\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*");
  return muster;
}

// The set is built while the library loads; the list text is constant-initialised before it.
[[maybe_unused]] const bool kTopLevelDomainsBuilt = !getTopLevelDomains().empty();

}  // namespace

std::set<std::string> buildTopLevelDomains(std::string_view text) {
  std::set<std::string> domains;
  std::size_t start = text.find('\n');
  while (start != std::string_view::npos) {
    ++start;
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end - start);
    // The list comes in order, so each domain goes at the end without a search.
    if (!line.empty()) {
      domains.emplace_hint(domains.end(), toUpper(std::string(line)));
    }
    start = end;
  }
  return domains;
}

const std::set<std::string>& getTopLevelDomains() {
  static const std::set<std::string> domains = buildTopLevelDomains(kTopLevelDomainText);
  return domains;
}

const EMailVerifier& EMailVerifier::getInstance() {
  static const EMailVerifier verifier;
  return verifier;
}

std::int32_t EMailVerifier::verify(const std::string& value,
                                   const IDefdatenSteuernummer* /*definitions*/) const {
  RegexMatcher matcher(value, adressMuster());
  if (!matcher.matches()) {
    return Ids::EMAIL_UNGUELTIG;
  }
  std::string label = matcher.group(2);
  if (label.empty()) {
    label = matcher.group(1);
  }
  return getTopLevelDomains().contains(toUpper(label)) ? Ids::KEIN_FEHLER : Ids::EMAIL_UNGUELTIG;
}

ConversionResult EMailVerifier::toIntern(const std::string& value,
                                         const IDefdatenSteuernummer* /*definitions*/) const {
  return {value, ""};
}

ConversionResult EMailVerifier::toDisplay(const std::string& value,
                                          const IDefdatenSteuernummer* /*definitions*/) const {
  return {value, ""};
}

}  // namespace kalvorrules_54_0
