#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kalvorrules/base/DarstellungsInformation.h"
#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/ErgebnisFacade.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FormatCheckArgs.h"
#include "kalvorrules/formats/IFormatDefinition.h"

namespace kalvorrules_54_0::testing {

// Display information from (key, value) pairs.
inline DarstellungsInformation information(
    const std::vector<std::pair<std::string, std::string>>& entries) {
  DarstellungsInformation result;
  for (const auto& [key, value] : entries) result.add(key, value);
  return result;
}

// One case of convert: the value in one direction under given options.
struct ConvertRow {
  const DarstellungsOptionen* options;
  bool toDisplay;
  const char* value;
  const char* expected;
};

// Whether text is the catalogue text of runtime formal error id with its placeholders filled:
// the literal pieces between the placeholders occur in text in their order.
inline bool isTextOf(std::int32_t id, const std::string& text) {
  std::string katalog = getFehlertext(id);
  for (const char* feld : {"$Feld.Wert$", "$Feld$"}) {
    for (std::size_t at = katalog.find(feld); at != std::string::npos; at = katalog.find(feld)) {
      katalog.replace(at, std::string(feld).size(), "$<>$");
    }
  }
  std::size_t from = 0;
  std::size_t at = 0;
  while (from < katalog.size()) {
    const std::size_t open = katalog.find('<', from);
    const std::string piece = katalog.substr(from, open - from);
    at = text.find(piece, at);
    if (at == std::string::npos) return false;
    at += piece.size();
    if (open == std::string::npos) break;
    from = katalog.find('>', open);
    from = from == std::string::npos ? katalog.size() : from + 1;
  }
  return true;
}

// One field occurrence with its sink, data and display options, as the formal check builds them.
class FormatCheckRun {
 public:
  explicit FormatCheckRun(const DarstellungsInformation& info = {}, char dezimalTrenner = '.')
      : options(dezimalTrenner, &info, 2024) {}

  // Checks value against format; suppressReport as the run parameters would set it.
  std::int32_t check(const IFormatDefinition& format, std::string value,
                     bool suppressReport = false) {
    FormatCheckArgs args;
    args.value = std::move(value);
    args.identifier = &identifier;
    args.sink = &sink;
    args.suppressReport = suppressReport;
    args.options = &options;
    args.data = &data;
    return format.check(args, nullptr);
  }

  std::size_t count() const { return sink.getErgebnisse().size(); }
  // Key and text of the last recorded finding; empty texts when there is none.
  std::string lastKey() const { return count() ? sink.getErgebnisse().back().regelSchluessel : ""; }
  std::string lastText() const { return count() ? sink.getErgebnisse().back().text : ""; }
  std::string path() const { return data.getPfad(identifier); }

  RtExternalIdentifier identifier{"/Anmeldung/Betrag", {1, 2}, 1};
  ErgebnisFacade sink;
  DatenImpl data;
  DarstellungsOptionen options;
};

}  // namespace kalvorrules_54_0::testing
