/*
 * Bundles what a date format check needs, so that a test passes just a format and a value and then
 * reads the findings. The constructor turns key and text pairs into display information and
 * options; check() wires these members into the arguments and runs the format. Findings gather in
 * one sink that is not emptied between calls, so count() is a running total and lastKey() and
 * lastText() describe the newest finding.
 */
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
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/FormatCheckArgs.h"
#include "kalvorrules/formats/IFormatDefinition.h"
#include "tests/kalvorrules/core/fakes/FakeMetaDataValidierung.h"

namespace kalvorrules_54_0::testing {

// Checks of one date field occurrence in a dataset whose base year is 2024.
class DatumCheckRun {
 public:
  // options_ receives the address of information_, and members are initialised in declaration
  // order, so information_ has to stay declared above options_.
  explicit DatumCheckRun(const std::vector<std::pair<std::string, std::string>>& entries = {})
      : information_(build(entries)), options_('.', &information_, 2024) {
    metadata_.basisjahr = 2024;
  }

  std::int32_t check(const IFormatDefinition& format, const std::string& value) {
    FormatCheckArgs args;
    args.value = value;
    args.identifier = &identifier_;
    args.sink = &sink_;
    args.options = &options_;
    args.data = &data_;
    return format.check(args, &metadata_);
  }

  std::size_t count() const { return sink_.getErgebnisse().size(); }
  // Without a finding the result is an empty string, which avoids calling back() on an empty list.
  std::string lastKey() const {
    return count() ? sink_.getErgebnisse().back().regelSchluessel : "";
  }
  // The last finding's text with the field's path put back as "<fieldName>".
  std::string lastText() const {
    return count() ? replaceAll(sink_.getErgebnisse().back().text, data_.getPfad(identifier_),
                                "<fieldName>")
                   : "";
  }
  const DarstellungsOptionen& options() const { return options_; }
  fakes::FakeMetaDataValidierung& metadata() { return metadata_; }

 private:
  static DarstellungsInformation build(
      const std::vector<std::pair<std::string, std::string>>& entries) {
    DarstellungsInformation information;
    for (const auto& [key, value] : entries) information.add(key, value);
    return information;
  }

  DarstellungsInformation information_;
  DarstellungsOptionen options_;
  fakes::FakeMetaDataValidierung metadata_;
  RtExternalIdentifier identifier_{"/Anmeldung/Datum", {1, 1}, 1};
  ErgebnisFacade sink_;
  DatenImpl data_;
};

}  // namespace kalvorrules_54_0::testing
