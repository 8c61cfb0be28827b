#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/ErgebnisFacade.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/base/ZeichenBereich.h"
#include "kalvorrules/core/CheckCommand.h"
#include "kalvorrules/core/ValidationParameters.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "tests/kalvorrules/core/fakes/FakeFormatDefinition.h"
#include "tests/kalvorrules/core/fakes/FakeMetaDataValidierung.h"
#include "tests/kalvorrules/core/fakes/FakeValidatorIntern.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace kalvorrules_54_0::testing {

// A dataset for the formal check, with the allowed characters of every real dataset:
//   /F             top-level container, does not repeat
//   /F/Text        Text_1, a free text whose format accepts everything
//   /F/Z/Betrag    Betrag_1, up to 5 groups /F/Z of up to 3 rows
//   /F/Test        TestId_1, whose format answers a test-id finding
//   /F/Falsch      Falsch_1, whose format answers a finding
//   /F/Frei        Frei_1, free text exempt from the check
//   /U/Feld        UFeld_1, on a form with up to 3 USBs
struct FormalCheckFixture {
  fakes::FakeMetaDataValidierung metadata;
  fakes::FakeFormatDefinition textFormat{1, 0};
  fakes::FakeFormatDefinition testIdFormat{1, 2};
  fakes::FakeFormatDefinition failingFormat{1, 1};
  FormatDefinitionString uncheckedFormat{FormatStringDef{-1, 4, 1, 4, "", "", false, true}};
  fakes::FakeValidatorIntern regeln;
  fakes::RecordingLogger log;
  ValidationParameters parameters;
  DatenImpl daten;
  ErgebnisFacade ergebnis;

  FormalCheckFixture() {
    testIdFormat.findingKey = "testIDNummer";
    failingFormat.findingKey = "stringZuLang";
    metadata.setErlaubteZeichen(kErlaubteZeichenbereiche.data(),
                                kErlaubteZeichenbereiche.data() + kErlaubteZeichenbereiche.size());
    metadata.hModell = false;
    metadata.addContainer("/F", {1});
    metadata.addContainer("/F/Z", {1, 5});
    metadata.addContainer("/U", {1});
    metadata.addFeld("/F/Text", "Text_1", {1, 1}).format = &textFormat;
    metadata.addFeld("/F/Z/Betrag", "Betrag_1", {1, 5, 3}).format = &textFormat;
    metadata.addFeld("/F/Test", "TestId_1", {1, 1}).format = &testIdFormat;
    metadata.addFeld("/F/Falsch", "Falsch_1", {1, 1}).format = &failingFormat;
    metadata.addFeld("/F/Frei", "Frei_1", {1, 1}).format = &uncheckedFormat;
    auto& usb = metadata.addFeld("/U/Feld", "UFeld_1", {1, 1});
    usb.format = &textFormat;
    usb.maxUsb = 3;
  }

  void add(const std::string& name, std::vector<int> indices, const std::string& value,
           int root = -2) {
    daten.addWert(RtExternalIdentifier(name, std::move(indices), root), value);
  }

  // A command over the block, formally checked.
  std::unique_ptr<CheckCommand> check() {
    auto command = std::make_unique<CheckCommand>(regeln, parameters, metadata, &log);
    command->getDataContext().setDaten(&daten);
    command->runFormalCheck(ergebnis);
    return command;
  }

  // The keys of the filed results, in order.
  std::vector<std::string> filedKeys() const {
    std::vector<std::string> keys;
    for (const ErgebnisEintrag& e : ergebnis.getErgebnisse()) keys.push_back(e.regelSchluessel);
    return keys;
  }
};

}  // namespace kalvorrules_54_0::testing
